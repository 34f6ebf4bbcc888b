/*
 * Builds a tabbed form over the shared defaults, the building and the project's workspace and
 * thermal bridges, and writes the edited values back. Tables pair control names with fields; pages
 * are created from them and controls are later found by object name, so a name must match wherever
 * it appears. cargar fills the form when it is shown and again after a store. guardar checks the
 * number boxes before it stores anything, then compares text snapshots taken before and after to
 * set the "Cambios" and "Calculado" flags. mostrados_ and firmaCargada_ keep what cargar
 * displayed, which is how untouched boxes and unsaved edits are told apart.
 */
#include "TforVentanaOpciones.h"

#include "app/EspacioTrabajo.h"
#include "app/Proyecto.h"
#include "climate/Defectos.h"
#include "common/Cambios.h"
#include "common/Directorios.h"
#include "common/Error.h"
#include "common/Version.h"
#include "common/qt/CajasNumero.h"
#include "common/qt/ControlesEstado.h"
#include "editor2d/nucleo/VistaPuentesTermicos.h"
#include "library/GestorBD.h"
#include "library/Layers.h"
#include "library/Hueco.h"
#include "model/Edificio.h"
#include "model/PuentesTermicos.h"
#include "platform/FicheroTexto.h"
#include "platform/qt/TextoQt.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGroupBox>
#include <QPalette>
#include <QPixmap>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>
#include <tuple>

namespace {

// Asked for at each use and not kept, so the field lambdas, created once in the constructor, reach
// whatever instance dameInstancia returns when they run.
Defectos& defectos() { return *Defectos::dameInstancia(); }
Edificio& edificio() { return *Edificio::dameInstancia("Edificio"); }

// The switches of the defaults shown as check boxes: control, caption and field.
struct Casilla {
    // The object name given to the check box when its page is built; cargar and guardar find the
    // box by it and use the result without a null check, so an entry must also have a box on some
    // page.
    const char* control;
    const char* caption;
    // A pointer to member, applied as d.*c.campo. The byte is shown as ticked for any value other
    // than 0 and is stored as 0 or 1.
    unsigned char Defectos::*campo;
};
constexpr Casilla kCasillasEspacio[] = {
    {"cbNivelEspacio1", "Mostrar esferas a nivel de Espacio", &Defectos::esferasNivelEspacio},
    {"cbNivelCoronacion1", "Mostrar esferas a nivel de Coronaci\xF3n de Cerramientos", &Defectos::esferasNivelCoronacion},
    {"Triangula", "Triangulaci\xF3n Autom\xE1tica", &Defectos::Triangular},
};
// The page shows the boxes in this order. A literal such as "\xED" "a" is cut in two because a hex
// escape takes in any hex digit that follows: "\xEDa" would be read as one escape too large for a
// char. The same holds for the f after "\xE1". Keep the cut when editing captions.
constexpr Casilla kCasillasInforme[] = {
    {"cbDatosGeneralesD", "Datos Generales", &Defectos::cbDatosGeneralesD},
    {"cbCarConst", "Caracter\xEDsticas Constructivas", &Defectos::cbCarConst},
    {"cbInformeDemanda", "Informe de Demanda", &Defectos::cbInformeDemanda},
    {"cbResEdiD", "Resultados del Edificio", &Defectos::cbResEdiD},
    {"cbResPorEspD", "Demanda por Espacios", &Defectos::cbResPorEspD},
    {"cbResEsp", "Resultados por Espacios", &Defectos::cbResEsp},
    {"cbDesgloseConcept", "Desglose por Conceptos", &Defectos::cbDesgloseConcept},
    {"cbDesgloseCompo", "Desglose por Componentes", &Defectos::cbDesgloseCompo},
    {"cbInformePunta", "Informe de Cargas Punta", &Defectos::cbInformePunta},
    {"cbTPCal", "Tablas de Puntas de Calefacci\xF3n", &Defectos::cbTPCal},
    {"cbEvoCalLoc", "Evoluci\xF3n Horaria Calefacci\xF3n, para Punta en el Local", &Defectos::cbEvoCalLoc},
    {"cbEvoCalBat", "Evoluci\xF3n Horaria de Calefacci\xF3n, Para Punta en la Bater\xED" "a", &Defectos::cbEvoCalBat},
    {"cbTPRef", "Tablas de Puntas de Refrigeraci\xF3n", &Defectos::cbTPRef},
    {"cbEvoRefLoc", "Evoluci\xF3n Horaria de Refrigeraci\xF3n, para Punta en el Local", &Defectos::cbEvoRefLoc},
    {"cbEvoRefBat", "Evoluci\xF3n Horaria de Refrigeraci\xF3n, para Punta en la Bater\xED" "a", &Defectos::cbEvoRefBat},
    // Under "Resultados a Temperatura Constante", with the same captions.
    {"cbTPCalC", "Tablas de Puntas de Calefacci\xF3n", &Defectos::cbTPCalC},
    {"cbEvoCalLocC", "Evoluci\xF3n Horaria Calefacci\xF3n, para Punta en el Local", &Defectos::cbEvoCalLocC},
    {"cbEvoCalBatC", "Evoluci\xF3n Horaria de Calefacci\xF3n, Para Punta en la Bater\xED" "a", &Defectos::cbEvoCalBatC},
    {"cbTPRefC", "Tablas de Puntas de Refrigeraci\xF3n", &Defectos::cbTPRefC},
    {"cbEvoRefLocC", "Evoluci\xF3n Horaria de Refrigeraci\xF3n, para Punta en el Local", &Defectos::cbEvoRefLocC},
    {"cbEvoRefBatC", "Evoluci\xF3n Horaria de Refrigeraci\xF3n, para Punta en la Bater\xED" "a", &Defectos::cbEvoRefBatC},
    {"cbGraficosAd", "Gr\xE1" "ficos Adicionales", &Defectos::cbGraficosAd},
};
// The boxes that actualizarPuntas enables and disables together. Each name must also be in
// kCasillasInforme, since the lookup result is used unchecked; cbGraficosAd is left out and so
// does not depend on "Informe de Cargas Punta".
constexpr const char* kPuntas[] = {"cbTPCal", "cbTPRef", "cbEvoCalLoc", "cbEvoRefLoc", "cbEvoCalBat", "cbEvoRefBat",
                                   "cbTPCalC", "cbTPRefC", "cbEvoCalLocC", "cbEvoRefLocC", "cbEvoCalBatC", "cbEvoRefBatC"};

// The default constructions: combo, caption and field.
struct Construccion {
    const char* control;
    const char* caption;
    // Used for reading only: cargarCombos shows the text through this pointer, while guardar
    // writes through clave, so that ponTexto can refuse a text. Both must lead to the same
    // default, or the combo would show one value and store another.
    std::string Defectos::*campo;
    const char* clave;   // DEFECTOS key
};
const Construccion kConstrucciones[] = {
    {"cbCerramientoPE", "Fachada", &Defectos::PEConstruccionV, "PEConstruccionV"},
    {"cbConstruccionForjado", "Partici\xF3n interior horizontal", &Defectos::PEConstruccionH, "PEConstruccionH"},
    {"cbComposicionCubiertas", "Elementos singulares", &Defectos::CUConstruccion, "CUConstruccion"},
    {"cbConstruccionTerreno", "Muro en contacto con el terreno", &Defectos::TEConstruccion, "TEConstruccion"},
    {"cbMedianeras", "Medianera", &Defectos::MedianerasConstruccion, "MedianerasConstruccion"},
    {"cbParticiones", "Partici\xF3n interior vertical", &Defectos::ParticionesInterioresConstruccion,
     "ParticionesInterioresConstruccion"},
    {"cbForjadosExteriores", "Forjado en contacto con el aire exterior", &Defectos::ForjadosExteriores,
     "ForjadosExteriores"},
    {"cbForjadosTerreno", "Suelo en contacto con el terreno", &Defectos::ForjadosTerreno, "ForjadosTerreno"},
};

// The nine junction kinds of the thermal-bridge page: property prefix and caption.
struct PuenteTipo {
    // Completes the names of the type combo and the picture, "cbPuente" + prefijo and "img" +
    // prefijo. The three number boxes are named in full because their names do not follow from it:
    // CHue goes with edTransCHueco, and UniVer with edUnionV.
    const char* prefijo;
    const char* caption;
    const char* trans;
    const char* longitud;
    const char* efe;
};
// The position in this array is the kind number handed to elegirPuente, and crearPaginaPuentes
// cuts the array into tabs by position. Moving an entry would therefore change both its tab and
// the kind its combo selects.
constexpr PuenteTipo kPuentes[PuentesTermicos::numeroTipos] = {
    {"For", "Encuentro fachada - suelo exterior", "edTransFor", "edLongitudFor", "edEfeFor"},
    {"EsqSal", "Encuentro cubierta - fachada (saliente)", "edTransEsqSal", "edLongitudEsqSal", "edEfeEsqSal"},
    {"EsqEnt", "Encuentro cubierta - fachada (entrante)", "edTransEsqEnt", "edLongitudEsqEnt", "edEfeEsqEnt"},
    {"CEsqSal", "Esquina saliente", "edTransCEsqSal", "edLongitudCEsqSal", "edEfeCEsqSal"},
    {"CEsqEnt", "Esquina entrante", "edTransCEsqEnt", "edLongitudCEsqEnt", "edEfeCEsqEnt"},
    {"CHue", "Hueco ventana", "edTransCHueco", "edLongitudCHueco", "edEfeCHue"},
    {"CPil", "Pilar", "edTransCPilar", "edLongitudCPilar", "edEfeCPil"},
    {"UniVer", "Uni\xF3n vertical enterrada exterior", "edUnionV", "edLongitudUnionV", "edEfeUniVer"},
    {"UniSol", "Uni\xF3n solera pared exterior", "edUnionS", "edLongitudUnionS", "edEfeUniSol"},
};

// A long page scrolls when the window is smaller than it.
QWidget* conDesplazamiento(QWidget* pagina) {
    auto* area = new QScrollArea;
    area->setWidget(pagina);
    // With this set the page follows the width of the area and scrolls only below its minimum
    // size; without it the page would keep its own size however wide the window is.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

TforVentanaOpciones::CampoReal campoDefectos(const char* control, float minimo, float maximo, float defecto,
                                             const char* formato, float Defectos::*campo) {
    // The member pointer is captured by value, so both lambdas remain valid after this function
    // returns. The format is kept as a bare pointer, which is why callers pass literals.
    return {control, minimo, maximo, defecto, formato, [campo] { return defectos().*campo; },
            [campo](float v) { defectos().*campo = v; }};
}

// What the calculation reads of the options: the building's rotation and perimeter
// insulation, whether it stops on failed requirements and the thermal bridges. The rest
// leaves the results as they are: the work plane, 3D aids, defaults of new elements,
// report sections, and which runs the next calculation makes (results made without the
// peak run are known to hold no peaks).
std::string opcionesDelCalculo(Proyecto& proyecto) {
    // The text serves only to be compared with another one made the same way. The line break after
    // each value keeps neighbours apart: "1" followed by "23" must not look like "12" followed by
    // "3".
    std::string texto;
    for (const char* p : {"Building", "Parar c\xE1lculos", "Ancho aislamiento", "Resistencia aislamiento"}) {
        std::string valor;
        edificio().dameTexto(p, valor);
        texto += valor + '\n';
    }
    unsigned char aislamiento = 0;
    edificio().dameBooleano("Aislamiento", aislamiento);
    // to_string turns the byte into a digit, "0" or "1"; appending the unsigned char itself would
    // add a raw byte with that value.
    texto += std::to_string(aislamiento) + '\n';
    return texto + textoEscrito([&proyecto](std::FILE* f) { proyecto.damePuentes().escribir(f); });
}

// Every option the dialog stores, as the project file holds it.
std::string opcionesGuardadas(Proyecto& proyecto) {
    // Begins with the text of the calculation options, so a change that makes results stale also
    // shows up here. guardar relies on this when it looks at the calculation options only after
    // finding a difference in the whole.
    return opcionesDelCalculo(proyecto) + textoEscrito([](std::FILE* f) { defectos().escribir(f); }) +
           textoEscrito([&proyecto](std::FILE* f) { proyecto.dameEspacioTrabajo().escribir(f); });
}

QString formatear(float valor, const char* formato) {
    // An empty format means six significant digits without trailing zeros: 0.76f, which as a
    // double is 0.75999999, comes out as "0.76" and 40 as "40".
    if (!*formato) return QString::number(static_cast<double>(valor));
    // Large enough for any finite float in the formats of this file: the longest has 39 digits
    // before the point, which with a leading space, a sign, the point and two decimals makes 44
    // characters.
    char texto[64];
    std::snprintf(texto, sizeof texto, formato, static_cast<double>(valor));
    return QString::fromLatin1(texto);
}

}  // namespace

// The number boxes: where each value lives, its range and the value for a refused text.
std::vector<TforVentanaOpciones::CampoReal> TforVentanaOpciones::crearCampos() {
    // The lambdas capture the workspace object itself and not a copy, so they are usable only
    // while the project keeps that same object.
    EspacioTrabajo& et = proyecto_.dameEspacioTrabajo();
    // Each entry gives control, minimum, maximum, fallback, display format, reader and writer. For
    // edtAncho that is 10 to 500, with 40 handed over as the value for a refused text. Width and
    // height are written twice, to the workspace and to the defaults. edtInclinacion has a null
    // writer, which marks it as display only: guardar neither checks nor stores it, and its range
    // of 0 to 0 is not used.
    return {
        {"edtAncho", 10, 500, 40, "", [&et] { return et.dameAncho(); },
         [&et](float v) { et.ponAncho(v); defectos().ETAncho = v; }},
        {"edtAlto", 10, 500, 40, "", [&et] { return et.dameAlto(); },
         [&et](float v) { et.ponAlto(v); defectos().ETAlto = v; }},
        {"edtCotaEsp", -500, 500, 0, "", [&et] { return et.dameZ(); }, [&et](float v) { et.ponZ(v); }},
        {"edtReflec", 0, 1, 0.76f, "", [&et] { return et.dameReflectividad(); }, [&et](float v) { et.ponReflectividad(v); }},
        {"edtTransmi", 0, 1, 0.76f, "", [&et] { return et.dameTransmisividad(); },
         [&et](float v) { et.ponTransmisividad(v); }},
        campoDefectos("edtRadio1", 0.1f, 5, 0.5f, "%.2f", &Defectos::Radio),
        campoDefectos("edtRadioSeleccion", 0.01f, 5, 0.5f, " %.2f", &Defectos::RadioSeleccion),
        {"edtInclinacion", 0, 0, 0, "%.2f", [] { return defectos().PEInclinacion; }, nullptr},
        campoDefectos("edtX", -500, 500, 1, "%.2f", &Defectos::VX),
        campoDefectos("edtY", -500, 500, 1, "%.2f", &Defectos::VY),
        campoDefectos("edtAnchura", -500, 500, 1, "%.2f", &Defectos::VAnchura),
        campoDefectos("edtAltura", -500, 500, 1, "%.2f", &Defectos::VAltura),
        campoDefectos("edtRetranqueo", 0, 2, 0.1f, "%.2f", &Defectos::VRetranqueo),
        campoDefectos("edLD", 0, 200, 0, " %.2f", &Defectos::VlongLD),
        campoDefectos("edLA", 0, 200, 0, " %.2f", &Defectos::VlongLA),
        campoDefectos("edLB", 0, 200, 0, " %.2f", &Defectos::VlongLB),
        campoDefectos("edLH", 0, 200, 0, " %.2f", &Defectos::VlongLH),
        campoDefectos("edOD", 0, 200, 0, " %.2f", &Defectos::VlongOD),
        campoDefectos("edOA", 0, 200, 0, " %.2f", &Defectos::VlongOA),
        campoDefectos("edOB", 0, 200, 0, " %.2f", &Defectos::VlongOB),
        campoDefectos("edOW", 0, 200, 0, " %.2f", &Defectos::VlongOW),
        campoDefectos("edAngulo", 0, 360, 90, " %.2f", &Defectos::Vangulo),
        campoDefectos("edRD", 0, 200, 0, " %.2f", &Defectos::VlongRD),
        campoDefectos("edRA", 0, 200, 0, " %.2f", &Defectos::VlongRA),
        campoDefectos("edRB", 0, 200, 0, " %.2f", &Defectos::VlongRB),
        campoDefectos("edRH", 0, 200, 0, " %.2f", &Defectos::VlongRH),
        campoDefectos("edAnchoLama", 0, 100, 0.1f, "%.2f", &Defectos::LAMAS_WIDTH),
        campoDefectos("edDistanciaLama", 0, 100, 0.1f, "%.2f", &Defectos::LAMAS_DISTANCE),
        campoDefectos("edAnguloLama", -180, 180, 45, "%.2f", &Defectos::LAMAS_ANGLE),
        campoDefectos("edTransmisividadLama", 0, 1, 0.1f, "%.2f", &Defectos::LAMAS_TRANSMISIVITY),
        campoDefectos("edReflectividadLama", 0, 1, 0.1f, "%.2f", &Defectos::LAMAS_REFLECTIVITY),
    };
}

TforVentanaOpciones::TforVentanaOpciones(Proyecto& proyecto, const Directorios& carpetas, QWidget* padre)
    : QWidget(padre), proyecto_(proyecto), carpetas_(carpetas) {
    setObjectName("forVentanaOpciones");
    setWindowTitle("Opciones y Valores por Defecto");
    // Must come before the first cargar, which walks this list and expects each control in it to
    // exist on one of the pages created below.
    campos_ = crearCampos();
    g_ = new QTabWidget(this);
    g_->setObjectName("g");
    g_->addTab(crearPaginaEspacio(), "Espacio de Trabajo");
    g_->addTab(crearPaginaCalculos(), aUnicode("C\xE1lculos"));
    g_->addTab(conDesplazamiento(crearPaginaInforme()), "Informe");
    g_->addTab(crearPaginaConstruccion(), aUnicode("Construcci\xF3n"));
    // The demand edition's pages.
    const bool demanda = dameVersion().dameCodigoVersion() == 1;
    // The pages are hidden and not left out: their controls must exist for cargar and guardar in
    // each edition, and a hidden tab keeps its index, so the construction page is still number 3
    // in the tests on currentIndex.
    g_->setTabVisible(1, demanda);
    g_->setTabVisible(2, demanda);
    // Connected only now because pcConstruccion_ and the button that actualizarBotonValores shows
    // or hides are created by crearPaginaConstruccion. Adding the first tab already changes the
    // current index, and a slot called then would meet pointers not yet set. The explicit call
    // after the loop sets the initial state instead.
    for (QTabWidget* paginas : {g_, pcConstruccion_}) {
        connect(paginas, &QTabWidget::currentChanged, this, &TforVentanaOpciones::actualizarBotonValores);
        connect(paginas, &QTabWidget::currentChanged, this, &TforVentanaOpciones::avisarSinZona);
    }
    actualizarBotonValores();
    auto* btnAceptar = new QPushButton("Aceptar", this);
    btnAceptar->setObjectName("btnAceptar");
    auto* btnSiguiente = new QPushButton("Siguiente", this);
    btnSiguiente->setObjectName("btnSiguiente");
    connect(btnAceptar, &QPushButton::clicked, this, &TforVentanaOpciones::aceptar);
    connect(btnSiguiente, &QPushButton::clicked, this, &TforVentanaOpciones::seguir);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(btnAceptar);
    botones->addWidget(btnSiguiente);
    auto* capas = new QVBoxLayout(this);
    capas->addWidget(g_, 1);
    capas->addLayout(botones);
}

QLineEdit* TforVentanaOpciones::anadirNumero(QFormLayout& capas, const char* control, const char* etiqueta) {
    auto* e = new QLineEdit(this);
    e->setObjectName(control);
    // The colon is dropped wherever it stands: "Ancho: (m)" becomes "Ancho (m)" and "X:" becomes
    // "X". guardar reads this name back for its range check, so a new caption also changes the
    // wording of the message.
    e->setAccessibleName(aUnicode(etiqueta).remove(QLatin1Char(':')).trimmed());   // the field a message names
    capas.addRow(aUnicode(etiqueta), e);
    return e;
}

QCheckBox* TforVentanaOpciones::anadirCasilla(QLayout& capas, const char* control, const char* caption) {
    // The window is only the first parent; the control moves to the page once its layout is
    // attached to one. Until then it already has an owner, and findChild, which searches at any
    // depth, finds it under the window before and after the move.
    auto* c = new QCheckBox(aUnicode(caption), this);
    c->setObjectName(control);
    capas.addWidget(c);
    return c;
}

QWidget* TforVentanaOpciones::crearPaginaEspacio() {
    auto* pagina = new QWidget(this);
    auto* capas = new QFormLayout(pagina);
    const std::pair<const char*, const char*> numeros[] = {
        {"edtAncho", "Ancho: (m)"}, {"edtAlto", "Alto: (m)"}, {"edtCotaEsp", "Cota: (m)"},
        {"edtReflec", "Reflectividad:"}, {"edtTransmi", "Transmisividad:"},
        {"edtRadio1", "Radio de Esferas (m)"}, {"edtRadioSeleccion", "Radio (m)"},
        {"edtInclinacion", "Inclinaci\xF3n cerramientos (grad.)"},
    };
    for (const auto& [control, etiqueta] : numeros) anadirNumero(*capas, control, etiqueta);
    anadirNumero(*capas, "edtBuildingAz", "Azimut:");
    auto* color = new QHBoxLayout;
    auto* cuadro = new QPushButton(this);
    cuadro->setObjectName("CuadroColor");
    // A flat button does not paint its background unless auto fill is on, so this pair of settings
    // is what lets the palette colour set by pintarCuadroColor show as a plain swatch.
    cuadro->setFlat(true);
    cuadro->setAutoFillBackground(true);
    cuadro->setFixedSize(60, 22);
    auto* puntos = new QPushButton("...", this);
    puntos->setObjectName("SpeedButton1");
    puntos->setFixedWidth(30);
    connect(cuadro, &QPushButton::clicked, this, &TforVentanaOpciones::CuadroColorClick);
    connect(puntos, &QPushButton::clicked, this, &TforVentanaOpciones::CuadroColorClick);
    color->addWidget(cuadro);
    color->addWidget(puntos);
    color->addStretch();
    capas->addRow("Color:", color);
    pintarCuadroColor();
    const std::pair<const char*, const char*> geometria[] = {{"rbAutomatico", "Autom\xE1tico"}, {"rbManual", "Manual"}};
    const std::pair<const char*, const char*> proyeccion[] = {{"rbConica", "Proyecci\xF3n C\xF3nica"},
                                                              {"rbParalela", "Proyecci\xF3n Paralela"}};
    // The arrays decay to pointers here, and that is why the comparison with geometria further
    // down can tell the first group, which gets the caption, from the second.
    for (const auto* grupo : {geometria, proyeccion}) {
        auto* caja = new QGroupBox(this);
        auto* radios = new QHBoxLayout(caja);
        for (int i = 0; i < 2; ++i) {
            // The group box is the parent on purpose: radio buttons exclude each other among
            // siblings, so with one box per pair the geometry choice and the projection choice
            // stay independent.
            auto* r = new QRadioButton(aUnicode(grupo[i].second), caja);
            r->setObjectName(grupo[i].first);
            radios->addWidget(r);
        }
        capas->addRow(grupo == geometria ? aUnicode("Geometr\xED" "a:") : QString(), caja);
    }
    // The 3D view starts in perspective.
    findChild<QRadioButton*>("rbConica")->setChecked(true);
    // Goes with the null writer of this field in crearCampos; a typed value would have nowhere to
    // go.
    findChild<QLineEdit*>("edtInclinacion")->setReadOnly(true);
    auto* casillas = new QVBoxLayout;
    for (const Casilla& c : kCasillasEspacio) anadirCasilla(*casillas, c.control, c.caption);
    // These two are not in kCasillasEspacio, so cargar and guardar deal with them by name.
    anadirCasilla(*casillas, "cbMarcarCub", "Marcar elementos seleccionados (cubiertas)");
    anadirCasilla(*casillas, "cbMarcar3D", "Marcar elementos seleccionados (3D)");
    capas->addRow(casillas);
    // Only the regulation check lets the calculation stop at the minimum requirements.
    auto* lbCalculo = new QLabel(aUnicode("Opciones de c\xE1lculo"), this);
    // The label and the frame are named because mostrarOpcionesCalculo shows or hides them
    // together by these names.
    lbCalculo->setObjectName("lbOpcionesCalculo");
    auto* pnCalculo = new QFrame(this);
    pnCalculo->setObjectName("pnOpcionesCalculo");
    pnCalculo->setFrameShape(QFrame::StyledPanel);
    auto* capasCalculo = new QVBoxLayout(pnCalculo);
    anadirCasilla(*capasCalculo, "cbContinuarCalculos",
                  "Continuar c\xE1lculos aunque no se cumplan los requisitos m\xEDnimos.");
    capas->addRow(lbCalculo);
    capas->addRow(pnCalculo);
    return pagina;
}

QWidget* TforVentanaOpciones::crearPaginaCalculos() {
    auto* pagina = new QWidget(this);
    auto* capas = new QVBoxLayout(pagina);
    QCheckBox* demanda = anadirCasilla(*capas, "cbDemanda", "Demanda");
    QCheckBox* punta = anadirCasilla(*capas, "cbPunta", "Carga Punta");
    capas->addStretch();
    // "Demanda" cannot be cleared; "Carga Punta" needs it.
    connect(demanda, &QCheckBox::clicked, demanda, [demanda] { demanda->setChecked(true); });
    // setChecked does not emit clicked, so neither handler sets itself off, and cargar can show
    // the stored values without passing through these rules. Ticking the peak load also ticks the
    // demand; clearing it leaves the demand alone.
    connect(punta, &QCheckBox::clicked, this, [demanda, punta] {
        if (punta->isChecked()) demanda->setChecked(true);
    });
    return pagina;
}

QWidget* TforVentanaOpciones::crearPaginaInforme() {
    auto* pagina = new QWidget(this);
    auto* capas = new QVBoxLayout(pagina);
    for (const Casilla& c : kCasillasInforme) {
        // Converted to std::string so that the characters are compared and not two addresses. The
        // heading goes in just before the first box of the constant-temperature group, so cbTPCalC
        // must stay first in that group of the table.
        if (c.control == std::string("cbTPCalC")) {
            auto* constante = new QLabel("Resultados a Temperatura Constante", this);
            constante->setObjectName("lbTemperaturaConstante");
            capas->addWidget(constante);
        }
        anadirCasilla(*capas, c.control, c.caption);
    }
    capas->addStretch();
    // cbResEsp is here as well because the two breakdown boxes depend on it. These connections
    // react to the user's clicks and not to setChecked, which is why cargar calls both update
    // methods itself after ticking the boxes.
    for (const char* n : {"cbInformeDemanda", "cbResEsp"})
        connect(findChild<QCheckBox*>(n), &QCheckBox::clicked, this, &TforVentanaOpciones::actualizarInformes);
    connect(findChild<QCheckBox*>("cbInformePunta"), &QCheckBox::clicked, this, &TforVentanaOpciones::actualizarPuntas);
    return pagina;
}

QWidget* TforVentanaOpciones::crearPaginaConstruccion() {
    // Also kept in the member, which the constructor and the page tests need. The order of the
    // three addTab calls below matters: index 2 is taken to be the thermal bridges elsewhere.
    auto* pcConstruccion = pcConstruccion_ = new QTabWidget(this);
    pcConstruccion->setObjectName("pcConstruccion");
    auto* cerramientos = new QWidget(this);
    auto* capas = new QFormLayout(cerramientos);
    for (const Construccion& c : kConstrucciones) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(c.control);
        // Editable so that a stored name can be shown and kept even when the library list does not
        // hold it.
        combo->setEditable(true);
        capas->addRow(aUnicode(c.caption), combo);
    }
    QCheckBox* aislamiento = anadirCasilla(*capas, "cbAislamiento", "Aislamiento perimetral");
    anadirNumero(*capas, "edD", "D (m)");
    anadirNumero(*capas, "edRaA", "Ra (m\xB2K/W)");
    // toggled, unlike clicked, also follows setChecked, but only when the state really changes.
    // Loading an uninsulated building into a box already clear emits nothing, so cargar sets the
    // enabled state of both boxes once more.
    connect(aislamiento, &QCheckBox::toggled, this, [this](bool activo) {
        findChild<QLineEdit*>("edD")->setEnabled(activo);
        findChild<QLineEdit*>("edRaA")->setEnabled(activo);
    });
    pcConstruccion->addTab(cerramientos, "Cerramientos y particiones interiores");

    auto* hueco = new QWidget(this);
    auto* capasHueco = new QFormLayout(hueco);
    auto* tipo = new QComboBox(this);
    tipo->setObjectName("cbTipoVentana");
    tipo->setEditable(true);
    capasHueco->addRow(aUnicode("Composici\xF3n tipo hueco"), tipo);
    const std::pair<const char*, const char*> numeros[] = {
        {"edtX", "X:"}, {"edtY", "Posici\xF3n Y respecto al suelo"}, {"edtAnchura", "Anchura del hueco"},
        {"edtAltura", "Altura del hueco"}, {"edtRetranqueo", "Retranqueo"},
        {"edLD", "Saliente Lateral Izquierdo D"}, {"edLA", "Saliente Lateral Izquierdo A"},
        {"edLB", "Saliente Lateral Izquierdo B"}, {"edLH", "Saliente Lateral Izquierdo H"},
        {"edOD", "Voladizo D"}, {"edOA", "Voladizo A"}, {"edOB", "Voladizo B"}, {"edOW", "Voladizo W"},
        {"edAngulo", "\xC1ngulo:"},
        {"edRD", "Saliente Lateral Derecho D"}, {"edRA", "Saliente Lateral Derecho A"},
        {"edRB", "Saliente Lateral Derecho B"}, {"edRH", "Saliente Lateral Derecho H"},
        {"edAnchoLama", "Ancho (L)"}, {"edDistanciaLama", "Distancia (D)"}, {"edAnguloLama", "\xC1ngulo"},
        {"edTransmisividadLama", "Transmisividad"}, {"edReflectividadLama", "Reflectividad"},
    };
    for (const auto& [control, etiqueta] : numeros) anadirNumero(*capasHueco, control, etiqueta);
    auto* lamas = new QHBoxLayout;
    for (const char* n : {"rbNinguno", "rbHorizontal", "rbVertical"}) {
        // n + 2 skips the "rb" of the name, so "rbHorizontal" is captioned "Horizontal". The three
        // buttons become siblings on the page of the opening and exclude each other there.
        auto* r = new QRadioButton(QString::fromLatin1(n + 2), this);
        r->setObjectName(n);
        lamas->addWidget(r);
        connect(r, &QRadioButton::clicked, this, &TforVentanaOpciones::mostrarImagenLamas);
    }
    imagenLamas_ = new QLabel(this);
    imagenLamas_->setObjectName("imagen");
    imagenLamas_->setFixedSize(160, 120);
    imagenLamas_->setScaledContents(true);
    imagenLamas_->setFrameShape(QFrame::StyledPanel);
    lamas->addWidget(imagenLamas_);
    capasHueco->addRow("Tipo de lama  ", lamas);
    pcConstruccion->addTab(conDesplazamiento(hueco), "Hueco");
    pcConstruccion->addTab(crearPaginaPuentes(), aUnicode("Puentes t\xE9rmicos"));
    return pcConstruccion;
}

// The nine junction kinds on three tabs ("Forjados " 0-2, "Cerramiento vertical   " 3-6,
// "Contacto terreno" 7-8), each with its library type, Y, f and picture. The length boxes
// are filled and read by the view but never shown; kind 7 is not shown at all.
QWidget* TforVentanaOpciones::crearPaginaPuentes() {
    auto* pagina = new QWidget(this);
    auto* capas = new QVBoxLayout(pagina);
    auto* pestanas = new QTabWidget(this);
    pestanas->setObjectName("pcPuentes");
    capas->addWidget(pestanas, 1);
    // The number is the first kind after the tab, not its last one: 3, 7 and 9 give the ranges 0
    // to 2, 3 to 6 and 7 to 8, with primero carrying each end over as the next start.
    const std::pair<const char*, int> grupos[] = {{"Forjados ", 3}, {"Cerramiento vertical   ", 7}, {"Contacto terreno", 9}};
    int primero = 0;
    for (const auto& [titulo, final] : grupos) {
        auto* hoja = new QWidget(this);
        auto* rejilla = new QGridLayout(hoja);
        int columna = 1;
        for (const QString& cabecera : {QStringLiteral("Nombre"), QStringLiteral("\u03a8 (W/(mK))"), QStringLiteral("f")})
            rejilla->addWidget(new QLabel(cabecera, this), 0, columna++);
        for (int i = primero; i < final; ++i) {
            const PuenteTipo& t = kPuentes[i];
            // The widgets of the hidden kind are still created under their names, because guardar
            // looks up the Y and f boxes of each entry in kPuentes.
            const bool visible = i != 7;
            // Row 0 holds the headings, so a kind goes to row i - primero + 1: kind 4, on the tab
            // that starts at 3, lands in row 2. Column 0 is the caption, 1 the combo, 2 and 3 the
            // numbers and 4 the picture.
            auto anadir = [&](QWidget* w, int col) {
                w->setVisible(visible);
                rejilla->addWidget(w, i - primero + 1, col);
            };
            anadir(new QLabel(aUnicode(t.caption), this), 0);
            auto* combo = new QComboBox(this);
            combo->setObjectName(QString("cbPuente") + t.prefijo);
            combo->setEditable(true);
            anadir(combo, 1);
            // The order fixes the columns: j + 2 puts Y in column 2 and f in column 3, under their
            // headings. The length comes last because it takes no cell, so skipping it leaves no
            // gap.
            const char* cajas[] = {t.trans, t.efe, t.longitud};
            for (int j = 0; j < 3; ++j) {
                auto* e = new QLineEdit(this);
                e->setObjectName(cajas[j]);
                if (cajas[j] == t.longitud) {
                    e->setReadOnly(true);
                    e->setEnabled(false);
                    e->hide();
                    continue;
                }
                e->setMaximumWidth(90);
                anadir(e, j + 2);
            }
            auto* dibujo = new QLabel(this);
            dibujo->setObjectName(QString("img") + t.prefijo);
            dibujo->setFixedSize(120, 90);
            dibujo->setScaledContents(true);
            dibujo->setFrameShape(QFrame::StyledPanel);
            anadir(dibujo, 4);
            // activated is emitted for a choice made by the user and not when code fills the
            // combo, so loading the page does not select a kind. The view pointer is tested at the
            // time of the choice, since the page is built and usable without a view.
            connect(combo, QOverload<int>::of(&QComboBox::activated), this, [this, i] {
                if (vistaPuentes_) vistaPuentes_->elegirPuente(i);
            });
        }
        // The empty row below the last kind takes the spare height, so the rows stay together at
        // the top: row 4 on the first tab, which has kinds in rows 1 to 3.
        rejilla->setRowStretch(final - primero + 1, 1);
        rejilla->setColumnStretch(1, 1);
        pestanas->addTab(hoja, aUnicode(titulo));
        primero = final;
    }
    btnValoresPorDefecto_ = new QPushButton("Valores por defecto", this);
    btnValoresPorDefecto_->setObjectName("btnValoresPorDefecto");
    capas->addWidget(btnValoresPorDefecto_, 0, Qt::AlignRight);
    connect(btnValoresPorDefecto_, &QPushButton::clicked, this, [this] {
        if (!vistaPuentes_) return;
        vistaPuentes_->asignarPorZona();
        vistaPuentes_->mostrar();
    });
    return pagina;
}

// The slat picture of the ticked slat type: none, "Horizontal.jpg" or "Vertical.jpg"; a file
// that cannot be read leaves the frame empty.
void TforVentanaOpciones::mostrarImagenLamas() {
    const char* fichero = findChild<QRadioButton*>("rbHorizontal")->isChecked() ? "Horizontal.jpg"
                          : findChild<QRadioButton*>("rbVertical")->isChecked() ? "Vertical.jpg"
                                                                                 : nullptr;
    QPixmap dibujo;
    if (fichero) dibujo.load(aUnicode(dameDirectorios()->dameRutaLIB(fichero)));
    imagenLamas_->setPixmap(dibujo);
}

// "Valores por defecto" only while the thermal bridges show.
void TforVentanaOpciones::actualizarBotonValores() {
    // 3 and 2 are the positions in which the constructor and crearPaginaConstruccion add these
    // tabs. avisarSinZona repeats the same test, so a new or moved tab means changing both.
    const bool puentes = g_->currentIndex() == 3 && pcConstruccion_->currentIndex() == 2;
    btnValoresPorDefecto_->setVisible(puentes);
}

void TforVentanaOpciones::pintarCuadroColor() {
    auto* cuadro = findChild<QPushButton*>("CuadroColor");
    QPalette paleta = cuadro->palette();
    paleta.setColor(QPalette::Button, color_);
    cuadro->setPalette(paleta);
}

void TforVentanaOpciones::CuadroColorClick() {
    // A chooser set in elegirColor_ takes the place of the standard dialog. A cancelled dialog
    // returns an invalid colour, which leaves color_ as it was; the signal is emitted in that case
    // too, with the old colour. It goes out at once and does not wait for "Aceptar".
    const QColor elegido = elegirColor_ ? elegirColor_(color_) : QColorDialog::getColor(color_, this);
    if (elegido.isValid()) color_ = elegido;
    pintarCuadroColor();
    emit colorEspacioTrabajo(color_);
}

void TforVentanaOpciones::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    // The form is filled again at each show, so it displays the values held by the model at that
    // moment and not those of an earlier visit.
    cargar();
    avisarSinZona();
}

// Without a climatic zone the thermal-bridge page offers no library types: the user is
// told when that page shows, once until a zone is chosen; the other pages are left alone.
void TforVentanaOpciones::avisarSinZona() {
    // Having a zone rearms the notice, so losing the zone later is reported again. This runs on
    // tab changes and on showing, and it is at those moments that the zone is looked at.
    if (!VistaPuentesTermicos::edificioSinZona()) {
        avisadoSinZona_ = false;
        return;
    }
    if (avisadoSinZona_ || !isVisible() || g_->currentIndex() != 3 || pcConstruccion_->currentIndex() != 2) return;
    // Set before the message and not after it, so that a tab change or show event handled while
    // the message is open does not raise a second one.
    avisadoSinZona_ = true;
    dameError()->mostrar(59);
}

void TforVentanaOpciones::mostrar(const char* control, const QString& texto) {
    findChild<QLineEdit*>(control)->setText(texto);
    // Remembered exactly as displayed, including the leading space that a format such as " %.2f"
    // gives, so that tecleado compares like with like.
    mostrados_[QString::fromLatin1(control)] = texto;
}

bool TforVentanaOpciones::tecleado(const char* control) const {
    const auto i = mostrados_.find(QString::fromLatin1(control));
    // Keeps the rounding of the display out of the stored data. A radius of 0.333 is shown as
    // "0.33"; if the box still reads "0.33", guardar skips it and 0.333 survives. A control with
    // no remembered text counts as typed.
    return i == mostrados_.end() || findChild<QLineEdit*>(control)->text() != i->second;
}

void TforVentanaOpciones::cargar() {
    Defectos& d = defectos();
    for (const CampoReal& c : campos_) mostrar(c.control, formatear(c.leer(), c.formato));
    // The building's own rotation, not a copy that a read project never sets.
    float azimut = 0;
    edificio().dameReal("Building", azimut);
    // One decimal is shown, so a rotation of 12.34 reads "12.3"; it keeps its second decimal as
    // long as the text is not changed.
    mostrar("edtBuildingAz", formatear(azimut, "%.1f"));
    for (const Casilla& c : kCasillasEspacio) findChild<QCheckBox*>(c.control)->setChecked(d.*c.campo != 0);
    for (const Casilla& c : kCasillasInforme) findChild<QCheckBox*>(c.control)->setChecked(d.*c.campo != 0);
    findChild<QCheckBox*>("cbMarcarCub")->setChecked(d.MarcarCub != 0);
    findChild<QCheckBox*>("cbMarcar3D")->setChecked(d.Marcar3D != 0);
    // The button to be on is the one that gets ticked, which clears its sibling; clearing the
    // ticked button of an exclusive pair would have no effect.
    findChild<QRadioButton*>(d.nombresAutomaticos ? "rbAutomatico" : "rbManual")->setChecked(true);
    findChild<QCheckBox*>("cbDemanda")->setChecked(d.calDemanda != 0);
    findChild<QCheckBox*>("cbPunta")->setChecked(d.calPunta != 0);
    mostrarOpcionesCalculo();
    unsigned char aislamiento = 0;
    edificio().dameBooleano("Aislamiento", aislamiento);
    findChild<QCheckBox*>("cbAislamiento")->setChecked(aislamiento != 0);
    for (const char* p : {"edD", "edRaA"}) {
        std::string texto;
        edificio().dameTexto(p == std::string("edD") ? "Ancho aislamiento" : "Resistencia aislamiento", texto);
        mostrar(p, aUnicode(texto));
        findChild<QLineEdit*>(p)->setEnabled(aislamiento != 0);
    }
    const std::string lamas = d.POSITION_LAMAS;
    // A stored text other than these two exact words, an empty one included, shows as no slats,
    // and the next successful guardar then writes "Ninguno".
    findChild<QRadioButton*>(lamas == "Horizontal" ? "rbHorizontal" : lamas == "Vertical" ? "rbVertical" : "rbNinguno")
        ->setChecked(true);
    mostrarImagenLamas();
    cargarCombos();
    if (vistaPuentes_) {
        vistaPuentes_->ponAvisoSinZona(false);
        // The view is handed the page's form before it is asked to display, and this is repeated
        // at each load. Without a view the thermal-bridge controls are simply left as they are.
        vistaPuentes_->ponFormulario(&paginaPuentes_);
        vistaPuentes_->mostrar();
    }
    actualizarInformes();
    actualizarPuntas();
    // Taken last, when the boxes, combos and thermal bridges are filled. Taken any earlier, the
    // rest of the loading would itself look like an edit by the user.
    firmaCargada_ = firmaControles();
}

// Joins the state of the controls into one text. It holds values and not a history, so an edit
// that is typed and then undone gives the loaded text again. Buttons that cannot be checked are
// left out, as is the colour, which is not held in any of these controls.
QString TforVentanaOpciones::firmaControles() const {
    QStringList partes;
    for (const QLineEdit* caja : findChildren<QLineEdit*>()) partes << caja->text();
    for (const QComboBox* lista : findChildren<QComboBox*>()) partes << lista->currentText();
    for (const QAbstractButton* boton : findChildren<QAbstractButton*>())
        if (boton->isCheckable()) partes << (boton->isChecked() ? "1" : "0");
    return partes.join(QChar('\n'));
}

bool TforVentanaOpciones::hayCambiosSinGuardar() const {
    // Before the first cargar the signature is a null string, and the form then counts as
    // unchanged.
    return !firmaCargada_.isNull() && firmaControles() != firmaCargada_;
}

// The regulation check shows whether calculations go on when the minimum requirements
// fail; the demand and energy-rating editions always go on and hide the choice.
void TforVentanaOpciones::mostrarOpcionesCalculo() {
    auto* continuar = findChild<QCheckBox*>("cbContinuarCalculos");
    const unsigned char edicion = dameVersion().dameCodigoVersion();
    if (edicion == 0) {
        std::string parar;
        edificio().dameTexto("Parar c\xE1lculos", parar);
        // The stored text says whether to stop and the box says whether to go on, so the sense is
        // inverted: "NO" ticks the box, and anything else, an empty text included, leaves it
        // clear.
        continuar->setChecked(parar == "NO");
    } else if (edicion == 1 || edicion == 4) {
        continuar->setChecked(true);
    } else {
        // In the remaining editions the box keeps its state and its visibility. The state is still
        // noted, so that guardar finds no difference and does not write the setting unless the
        // user changes the box.
        continuar->setProperty("mostrado", continuar->isChecked());
        return;
    }
    // As shown: the stop setting is stored only when the user changed it.
    continuar->setProperty("mostrado", continuar->isChecked());
    for (const char* n : {"lbOpcionesCalculo", "pnOpcionesCalculo"}) findChild<QWidget*>(n)->setVisible(edicion == 0);
}

void TforVentanaOpciones::cargarCombos() {
    Defectos& d = defectos();
    GestorBD& libreria = proyecto_.dameLibreria();
    for (const Construccion& c : kConstrucciones) {
        auto* combo = findChild<QComboBox*>(c.control);
        if (libreria.dameCerramientos()) rellenarCombo(*combo, *libreria.dameCerramientos(), d.*c.campo, clBlack);
        // Written after the list is filled, so the box ends up showing the stored name whether or
        // not the library offers it, and also when there is no library list to fill it from.
        combo->setEditText(aUnicode(d.*c.campo));
    }
    auto* tipo = findChild<QComboBox*>("cbTipoVentana");
    if (libreria.dameHuecos()) rellenarCombo(*tipo, *libreria.dameHuecos(), d.VTipo, clBlack);
    tipo->setEditText(aUnicode(d.VTipo));
}

bool TforVentanaOpciones::aceptar() {
    // A refused form emits nothing and returns false, so the caller can keep the window open. On
    // success the window is not closed here; that is left to whoever receives the signal.
    if (!guardar()) return false;
    emit aceptada();
    return true;
}

void TforVentanaOpciones::seguir() {
    if (guardar()) emit siguiente();
}

bool TforVentanaOpciones::guardar() {
    // Nothing is stored while a number box holds what is no number of its field.
    std::vector<std::pair<QLineEdit*, CampoNumero>> cajas;
    // The list is gathered first and checked in one go, so a bad value in a later box cannot leave
    // earlier ones already stored. Fields without a writer are left out of it.
    for (const CampoReal& c : campos_) {
        auto* caja = findChild<QLineEdit*>(c.control);
        if (c.poner) cajas.push_back({caja, CampoNumero(desdeUnicode(caja->accessibleName()), c.minimo, c.maximo)});
    }
    // The building's own boxes, with the ranges its properties take.
    const std::tuple<const char*, double, double> cajasEdificio[] = {
        {"edtBuildingAz", 0, 360}, {"edD", 0, 3}, {"edRaA", 0, 10}};
    // These boxes are not in campos_, since their values are handed to the building as text; their
    // ranges are therefore given here. The rotation takes 0 to 360, the D box 0 to 3 and the Ra
    // box 0 to 10.
    for (const auto& [control, minimo, maximo] : cajasEdificio) {
        auto* caja = findChild<QLineEdit*>(control);
        cajas.push_back({caja, CampoNumero(desdeUnicode(caja->accessibleName()), minimo, maximo)});
    }
    // The thermal bridges' Y and f: their ranges are the model's.
    for (const PuenteTipo& t : kPuentes) {
        // These boxes are created without an accessible name, so the message names them by
        // quantity and junction caption.
        const std::string tipo = t.caption;
        cajas.push_back({findChild<QLineEdit*>(t.trans), CampoNumero("Y (" + tipo + ")")});
        cajas.push_back({findChild<QLineEdit*>(t.efe), CampoNumero("f (" + tipo + ")")});
    }
    if (!comprobarCajasNumero(cajas)) return false;
    Cambios& cambios = dameCambios();
    // The flags and both snapshots must be taken before the first store below. Whatever the
    // setters do to the flags in between can then be put back when nothing has really changed.
    const unsigned char cambiadoAntes = cambios.dameCambio("Cambios"), calculadoAntes = cambios.dameCambio("Calculado");
    const std::string calculoAntes = opcionesDelCalculo(proyecto_), todoAntes = opcionesGuardadas(proyecto_);
    Defectos& d = defectos();
    const float radioAntes = d.Radio;
    for (const CampoReal& c : campos_) {
        // Only a text that differs from the one displayed is converted, so accepting the dialog
        // does not round the untouched values to the decimals shown.
        if (!c.poner || !tecleado(c.control)) continue;
        const std::string texto = desdeUnicode(findChild<QLineEdit*>(c.control)->text());
        c.poner(d.leerRealConRango(texto, c.minimo, c.maximo, c.defecto));
        d.limpiarErrorEntrada();
    }
    if (tecleado("edtBuildingAz"))
        edificio().ponTexto("Building", desdeUnicode(findChild<QLineEdit*>("edtBuildingAz")->text()));
    // Read back from the building and not from the box, so the copy in the defaults takes the
    // value the building really holds: 12.34 where the untouched box shows "12.3".
    float rotacion = 0;
    edificio().dameReal("Building", rotacion);
    d.azimutEdificio = rotacion;
    for (const Casilla& c : kCasillasEspacio) d.*c.campo = findChild<QCheckBox*>(c.control)->isChecked();
    for (const Casilla& c : kCasillasInforme) d.*c.campo = findChild<QCheckBox*>(c.control)->isChecked();
    d.MarcarCub = findChild<QCheckBox*>("cbMarcarCub")->isChecked();
    d.Marcar3D = findChild<QCheckBox*>("cbMarcar3D")->isChecked();
    d.nombresAutomaticos = findChild<QRadioButton*>("rbAutomatico")->isChecked();
    // Sent at each successful store, whether or not the choice changed.
    emit proyeccionCambiada(findChild<QRadioButton*>("rbConica")->isChecked());
    d.calDemanda = findChild<QCheckBox*>("cbDemanda")->isChecked();
    d.calPunta = findChild<QCheckBox*>("cbPunta")->isChecked();
    // The hidden box of the demand and rating editions, ticked, never rewrites the stored
    // setting: those editions apply their rule when they calculate.
    auto* casilla = findChild<QCheckBox*>("cbContinuarCalculos");
    const bool continuar = casilla->isChecked();
    // Compared with the state noted when the box was filled, so the stored text is rewritten only
    // after a real change. The sense is inverted again: a ticked box, meaning go on, is stored as
    // "NO".
    if (continuar != casilla->property("mostrado").toBool()) edificio().ponTexto("Parar c\xE1lculos", continuar ? "NO" : "YES");
    edificio().ponBooleano("Aislamiento", findChild<QCheckBox*>("cbAislamiento")->isChecked());
    // Independent of the insulation box: clearing it only disables these two texts, and the values
    // stay with the building for when it is ticked again.
    if (tecleado("edD")) edificio().ponTexto("Ancho aislamiento", desdeUnicode(findChild<QLineEdit*>("edD")->text()));
    if (tecleado("edRaA"))
        edificio().ponTexto("Resistencia aislamiento", desdeUnicode(findChild<QLineEdit*>("edRaA")->text()));
    // Stored as typed; a text that would break the record is refused by the defaults.
    for (const Construccion& c : kConstrucciones) d.ponTexto(c.clave, desdeUnicode(findChild<QComboBox*>(c.control)->currentText()));
    d.ponTexto("VTipo", desdeUnicode(findChild<QComboBox*>("cbTipoVentana")->currentText()));
    d.POSITION_LAMAS = findChild<QRadioButton*>("rbHorizontal")->isChecked() ? "Horizontal"
                       : findChild<QRadioButton*>("rbVertical")->isChecked() ? "Vertical"
                                                                               : "Ninguno";
    // Has to come before the comparison below, because the thermal bridges are part of both
    // snapshots and a change accepted later would go unnoticed.
    if (vistaPuentes_) vistaPuentes_->aceptar();
    // A changed option is work to save; only one the calculation reads makes the results
    // stale (accepting the dialog unchanged used to throw them away).
    if (opcionesGuardadas(proyecto_) != todoAntes) {
        // Three outcomes. With no difference, both flags go back to their earlier values. With a
        // difference that the calculation does not read, there is work to save but the results
        // keep their standing. With a difference in the calculation text, a new rotation for
        // instance, "Calculado" is left as the stores made it. It is put back after "Cambios" is
        // set, so that setting the one cannot disturb the other.
        cambios.ponBooleano("Cambios", 1);
        if (opcionesDelCalculo(proyecto_) == calculoAntes) cambios.ponBooleano("Calculado", calculadoAntes);
    } else {
        cambios.ponBooleano("Cambios", cambiadoAntes);
        cambios.ponBooleano("Calculado", calculadoAntes);
    }
    // Shows the values as they were really stored, so a typed "0.5" reads "0.50" again, and renews
    // the remembered texts and the signature; without this the form would go on reporting unsaved
    // changes.
    cargar();
    // Compared with a small tolerance because both are floats, so that only a radius that differs
    // by more than 0.0001 is announced: going from 0.5 to 0.51 is, storing 0.5 again is not.
    if (std::fabs(d.Radio - radioAntes) > 0.0001f) emit radioCambiado(d.Radio);
    return true;
}

void TforVentanaOpciones::actualizarInformes() {
    // Only the enabled state changes; a disabled box keeps its tick, and guardar stores that tick
    // as it stands. The breakdown boxes need both ticks: with the demand report cleared they are
    // disabled even though "Resultados por Espacios" may still be ticked.
    const bool demanda = findChild<QCheckBox*>("cbInformeDemanda")->isChecked();
    for (const char* n : {"cbResEdiD", "cbResPorEspD", "cbResEsp"}) findChild<QCheckBox*>(n)->setEnabled(demanda);
    const bool desglose = demanda && findChild<QCheckBox*>("cbResEsp")->isChecked();
    for (const char* n : {"cbDesgloseConcept", "cbDesgloseCompo"}) findChild<QCheckBox*>(n)->setEnabled(desglose);
}

void TforVentanaOpciones::actualizarPuntas() {
    const bool puntas = findChild<QCheckBox*>("cbInformePunta")->isChecked();
    // As with the demand boxes, the ticks survive being disabled, so ticking the peak report again
    // brings back the earlier selection.
    for (const char* n : kPuntas) findChild<QCheckBox*>(n)->setEnabled(puntas);
}
