/*
 * Builds the space form as two tabs and reports the user's choices to its view. The page builders
 * run first and register their controls by name; the constructor then looks up those names to
 * connect them. Choosing a space kind or a humidity mode calls the view's prepararFormulario,
 * while Aceptar and Cancelar take the route set up by conectarBotones. The view may be set after
 * construction, because each handler tests it when it runs.
 */
#include "TforVentanaEspacio.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "editor2d/nucleo/Vista.h"

TforVentanaEspacio::TforVentanaEspacio(QWidget* padre) : FormularioQt(padre) {
    setWindowTitle(QStringLiteral("Espacio "));
    auto* principal = new QVBoxLayout(this);
    auto* paginas = new QTabWidget;
    paginas->addTab(crearPropiedades(), QStringLiteral("Propiedades  "));
    paginas->addTab(crearIluminacion(), QStringLiteral("Iluminaci\u00f3n  "));
    principal->addWidget(paginas, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(registrar("btnAceptar", new QPushButton(QStringLiteral("Aceptar"))));
    botones->addWidget(registrar("btnCancelar", new QPushButton(QStringLiteral("Cancelar"))));
    principal->addLayout(botones);
    conectarBotones();
    // The combo exists only once crearPropiedades has run, so this lookup has to follow the tabs.
    auto* tipo = qobject_cast<QComboBox*>(control("CB_TipoEspacio"));
    // activated fires when the user picks an entry, not when code changes the index, so setting
    // the combo from prepararFormulario would not call it again.
    connect(tipo, qOverload<int>(&QComboBox::activated), this, [this](int) {
        if (vista) vista->prepararFormulario();
    });
    // clicked, unlike toggled, stays silent when code calls setChecked, and one choice calls the
    // view once, not a second time for the button that went off.
    for (const char* r : {"rbClaseHigro", "rbRitmo", "rbHumedad"})
        connect(qobject_cast<QRadioButton*>(control(r)), &QRadioButton::clicked, this, [this] {
            if (vista) vista->prepararFormulario();
        });
    resize(565, 620);
}

QWidget* TforVentanaEspacio::crearPropiedades() {
    auto* pagina = registrar("tsPropiedades", new QWidget);
    auto* columna = new QVBoxLayout(pagina);
    auto* campos = new QGridLayout;
    int fila = 0;
    // Adds one row and moves `fila` on, so the order of the calls is the order on screen: Nombre
    // takes row 0, the pillars row 4, Volumen row 7. Without a unit the third column stays empty.
    // Some captions and units hold non-ASCII characters, hence fromUtf8.
    const auto linea = [&](const char* etiqueta, QWidget* w, const char* unidad = nullptr) {
        campos->addWidget(new QLabel(QString::fromUtf8(etiqueta)), fila, 0);
        campos->addWidget(w, fila, 1);
        if (unidad) campos->addWidget(new QLabel(QString::fromUtf8(unidad)), fila, 2);
        ++fila;
    };
    auto* nombre = registrar("EdNombre", new QLineEdit);
    nombre->setReadOnly(true);
    nombre->setEnabled(false);   // shown only: greyed, no focus, no typing
    nombre->setToolTip(QStringLiteral("El nombre lo pone el programa al crear el espacio: el de su planta seguido de _E y un "
                                      "n\u00famero (P01_E01, P01_E02...), o el que se teclea entonces si en Opciones, "
                                      "Espacio de Trabajo, la Geometr\u00eda es Manual."));
    linea("Nombre:", nombre);
    linea("Tipo de Espacio:", registrar("CB_TipoEspacio", new QComboBox));
    linea("Tipo de uso:", registrar("cbSpaceConditions", new QComboBox));
    linea("Multiplicador:", registrar("edRepetidor", new QLineEdit));
    linea("N\u00ba de pilares:", registrar("edPilares", new QLineEdit));
    // Only the first entry spells out std::tuple; it fixes the element type to which the other
    // braced entries convert. The measures are disabled, so the user sees them but can't type.
    for (auto [nombreMedida, etiqueta, unidad] : {std::tuple{"edAltura", "Altura:", "m"}, {"edArea", "Area:", "m\u00b2"},
                                                  {"edVolumen", "Volumen:", "m\u00b3"}}) {
        auto* medida = registrar(nombreMedida, new QLineEdit);
        medida->setEnabled(false);
        linea(etiqueta, medida, unidad);
    }
    // The middle column takes the spare width, so captions and units keep their natural size.
    campos->setColumnStretch(1, 1);
    columna->addLayout(campos);
    // Kept out of the layout and hidden, yet registered, so a lookup by name finds them; the page
    // is their parent and deletes them. E_Altura is a separate control from the visible edAltura.
    for (const char* oculto : {"E_Pesado", "edX", "edY", "edZ", "edAzimuth", "E_Altura"})
        registrar(oculto, new QLineEdit(pagina))->hide();
    for (const char* oculto : {"CB_Poligono", "CB_Inicio"}) registrar(oculto, new QComboBox(pagina))->hide();
    columna->addWidget(crearGrupos());
    columna->addStretch(1);
    return pagina;
}

// Radio buttons exclude one another among those with the same parent, so the group boxes decide
// which choices are linked. The three classes sit in gbClase, inside gbCondiciones: picking
// rbClase4 clears rbClase3 but leaves rbRitmo as it is. Moving them straight into gbCondiciones
// would merge both sets into one.
QWidget* TforVentanaEspacio::crearGrupos() {
    auto* contenedor = new QWidget;
    auto* columna = new QVBoxLayout(contenedor);
    columna->setContentsMargins(0, 0, 0, 0);
    auto* radiacion = new QGroupBox(QStringLiteral("Redistribuci\u00f3n interior de la radiaci\u00f3n  "));
    auto* r = new QVBoxLayout(radiacion);
    r->addWidget(registrar("rbPrefijada", new QRadioButton(QStringLiteral("Prefijada (60% al suelo, resto proporcional a las \u00e1reas)"))));
    r->addWidget(registrar("rbAproximada", new QRadioButton(QStringLiteral("Aproximada (a partir de correlaciones)"))));
    r->addWidget(registrar("rbCalculada", new QRadioButton(QStringLiteral("Calculada (m\u00e9todo Backward Ray Tracing)"))));
    // The one choice made here; the humidity modes and classes start with none selected.
    qobject_cast<QRadioButton*>(control("rbPrefijada"))->setChecked(true);
    columna->addWidget(radiacion);

    auto* condiciones = registrar("gbCondiciones", new QGroupBox(QStringLiteral("Condiciones higrom\u00e9ticas interiores ")));
    auto* c = new QGridLayout(condiciones);
    c->addWidget(registrar("rbClaseHigro", new QRadioButton(QStringLiteral("Clase de higrometr\u00eda"))), 0, 0, 1, 3);
    c->addWidget(registrar("rbRitmo", new QRadioButton(QStringLiteral("Ritmo de producci\u00f3n de humedad interior"))), 1, 0, 1, 3);
    c->addWidget(registrar("rbHumedad", new QRadioButton(QStringLiteral("Humedad relativa interior constante "))), 2, 0, 1, 3);
    auto* clase = registrar("gbClase", new QGroupBox(QStringLiteral("Clase de higrometr\u00eda ")));
    auto* k = new QHBoxLayout(clase);
    // Yields rbClase3, rbClase4 and rbClase5.
    for (const char* n : {"3", "4", "5"})
        k->addWidget(registrar((std::string("rbClase") + n).c_str(), new QRadioButton(QStringLiteral("Clase ") + n)));
    c->addWidget(clase, 3, 0, 1, 3);
    c->addWidget(registrar("edRitmo", new QLineEdit), 4, 0);
    c->addWidget(registrar("lbRitmoM", new QLabel(QStringLiteral("kg/h"))), 4, 1);
    c->addWidget(registrar("lbTasa", new QLabel(QStringLiteral("Tasa de renovaci\u00f3n del aire interior"))), 5, 0);
    c->addWidget(registrar("edTasa", new QLineEdit), 5, 1);
    c->addWidget(registrar("lbTasaM", new QLabel(QStringLiteral("1/h"))), 5, 2);
    c->addWidget(registrar("edHumedad", new QLineEdit), 6, 0);
    c->addWidget(registrar("lbHumedadM", new QLabel(QStringLiteral("%"))), 6, 1);
    columna->addWidget(condiciones);

    auto* renovaciones = registrar("gbRenovaciones", new QGroupBox);
    auto* h = new QHBoxLayout(renovaciones);
    h->addWidget(registrar("lbRenovaciones", new QLabel(QStringLiteral("N\u00famero de renovaciones hora requerido"))));
    h->addWidget(registrar("edRenovaciones", new QLineEdit));
    columna->addWidget(renovaciones);
    return contenedor;
}

// Captions and units here are plain labels with no name; only the page and its three boxes can be
// looked up.
QWidget* TforVentanaEspacio::crearIluminacion() {
    auto* pagina = registrar("tsIluminarias", new QWidget);
    auto* campos = new QGridLayout(pagina);
    campos->addWidget(new QLabel(QStringLiteral("Potencia instalada de iluminaci\u00f3n")), 0, 0);
    campos->addWidget(registrar("edPotencia", new QLineEdit), 0, 1);
    campos->addWidget(new QLabel(QStringLiteral("W/m\u00b2")), 0, 2);
    campos->addWidget(new QLabel(QStringLiteral("Valor de eficiencia energ\u00e9tica de la \ninstalaci\u00f3n del edificio objeto (VEEI)")), 1, 0);
    campos->addWidget(registrar("edVEEIObj", new QLineEdit), 1, 1);
    campos->addWidget(new QLabel(QStringLiteral("W/(m\u00b2100 lux)")), 1, 2);
    campos->addWidget(new QLabel(QStringLiteral("VEEI limite seg\u00fan CTE - HE3")), 2, 0);
    campos->addWidget(registrar("edVEEIRef", new QLineEdit), 2, 1);
    campos->addWidget(new QLabel(QStringLiteral("W/(m\u00b2100 lux)")), 2, 2);
    // An empty row takes the spare height, which keeps the fields at the top.
    campos->setRowStretch(3, 1);
    return pagina;
}
