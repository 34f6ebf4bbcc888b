/*
 * Builds the building's description form and moves data between its boxes, the project's
 * Descripcion, the Edificio instance and the shared Ciudad, whose current locality gives latitude,
 * altitude and zone. mostrarDatosEdificio fills the boxes and keeps a signature of them. aceptar
 * checks the boxes, marks the project changed if the signature differs, stores the description,
 * shows it again, stores the building and passes a new zone to the thermal bridges. Picking a zone
 * refills the locality list, and picking a locality selects its zone. The edition's code decides
 * which groups are visible and which use types are offered.
 */
#include "TforVentanaDescripcion.h"

#include "app/Proyecto.h"
#include "climate/Ciudad.h"
#include "climate/Descripcion.h"
#include "common/Cambios.h"
#include "common/Version.h"
#include "common/qt/CajasNumero.h"
#include "common/qt/ControlesEstado.h"
#include "model/Edificio.h"
#include "editor2d/nucleo/VistaPuentesTermicos.h"
#include "model/PuentesTermicos.h"
#include "platform/PuertoUI.h"
#include "platform/qt/TextoQt.h"
#include "usage/bdCondicionOperacion.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cstdio>

namespace {

Edificio& edificio() { return *Edificio::dameInstancia("Edificio"); }

// The leading dashes sort before letters and digits, so llenar puts these entries first and a
// refilled combo starts on them.
constexpr const char* kTodas = "-- Todas --";
constexpr const char* kSeleccionar = "-- Seleccionar --";

// The description's eight texts: property and edit box.
struct TextoDescripcion {
    const char* propiedad;
    // Becomes the box's object name, by which findChild gets it back. ponerComunidad repeats
    // "edComunidad" as a literal: renamed only here, its findChild would return null.
    const char* control;
    const char* etiqueta;
};
// The order counts: crearControles puts the first four in the project's group and the last four in
// the author's. "Tel\xE9" "fono" is split because f is a hexadecimal digit and would be read as
// part of the escape.
constexpr TextoDescripcion kTextos[] = {
    {"NombreProyecto", "edNombre", "Nombre del proyecto:"}, {"Comunidad", "edComunidad", "Comunidad:"},
    {"Localidad", "edLocalidad", "Localidad:"},             {"Direccion", "edDireccion", "Direcci\xF3n:"},
    {"Autor", "edAutor", "Nombre:"},                        {"AutorCalificacion", "edAutorCali", "Empresa o Instituci\xF3n:"},
    {"Emilio", "edEmilio", "E-mail:"},                      {"Telefono", "medTelefono", "Tel\xE9" "fono:"},
};

// Two decimals, so 40.4 gives "40.40"; a text over 31 characters would be cut, not overrun the
// buffer.
QString numero(float valor) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.2f", static_cast<double>(valor));
    return QString::fromLatin1(texto);
}

// The list is a copy, so sorting leaves the caller's order alone. Sorting is by byte value. After
// clear(), the first item added becomes the current one, which callers rely on when they read
// currentText next.
void llenar(QComboBox& combo, std::vector<std::string> lista) {
    std::sort(lista.begin(), lista.end());
    combo.clear();
    for (const std::string& t : lista) combo.addItem(aUnicode(t));
}

}  // namespace

TforVentanaDescripcion::TforVentanaDescripcion(Proyecto& proyecto, QWidget* padre) : QWidget(padre), proyecto_(proyecto) {
    setObjectName("forVentanaDescripcion");
    setWindowTitle(aUnicode("Descripci\xF3n"));
    crearControles();
    std::vector<std::string> zonas;
    Ciudad::dameInstancia()->listarProvinciasOZonas("Zonas", zonas);
    zonas.push_back(kTodas);
    llenar(*cbZonas_, zonas);
    // Filling the combo from code emits no activated, so the locality list is filled by a direct
    // call.
    cbZonasChange();
    // activated comes only from the user's own pick. That keeps setCurrentIndex in the methods
    // below from calling back into them, and keeps ponerComunidad from replacing a stored
    // community while a project is being shown.
    connect(cbZonas_, QOverload<int>::of(&QComboBox::activated), this, [this] {
        cbZonasChange();
        ponerComunidad();
    });
    connect(CBLocalidad_, QOverload<int>::of(&QComboBox::activated), this, [this] {
        CBLocalidadChange();
        ponerComunidad();
    });
    // clicked is not emitted by setChecked, so showing a stored building type does not touch the
    // air changes. In edition 4 a click writes 0 for tertiary or 1 for a dwelling over what the
    // box held; in every edition it renews the use types.
    for (QRadioButton* r : {rbViviendaUnifamiliar_, rbViviendaBloque_, rbEdificioTPM_})
        connect(r, &QRadioButton::clicked, this, [this] {
            if (dameVersion().dameCodigoVersion() == 4) edRenovaciones_->setText(rbEdificioTPM_->isChecked() ? "0" : "1");
            actualizarTiposUso();
        });
}

// addRow moves the box into the group that owns the layout. findChild still reaches it from the
// form because it searches all descendants.
QLineEdit* TforVentanaDescripcion::anadirEdicion(QFormLayout& capas, const char* control, const char* etiqueta) {
    auto* e = new QLineEdit(this);
    e->setObjectName(control);
    capas.addRow(aUnicode(etiqueta), e);
    return e;
}

QWidget* TforVentanaDescripcion::crearZonificacion() {
    auto* zonificacion = new QGroupBox(aUnicode("Zonificaci\xF3n clim\xE1tica"), this);
    auto* capasZona = new QFormLayout(zonificacion);
    cbZonas_ = new QComboBox(this);
    cbZonas_->setObjectName("cbZonas");
    CBLocalidad_ = new QComboBox(this);
    CBLocalidad_->setObjectName("CBLocalidad");
    lbLocalidad_ = new QLabel("Localidad:", this);
    capasZona->addRow("Zona:", cbZonas_);
    capasZona->addRow(lbLocalidad_, CBLocalidad_);
    edLatitud_ = anadirEdicion(*capasZona, "edLatitud", "Latitud:");
    edLatitud_->setEnabled(false);
    edAltitud_ = anadirEdicion(*capasZona, "edAltitud", "Altitud:");
    // Only the starting state: CBLocalidadChange enables the box when the locality has no
    // altitude. The latitude box stays disabled.
    edAltitud_->setEnabled(false);
    return zonificacion;
}

QWidget* TforVentanaDescripcion::crearTipoEdificio() {
    auto* tipo = new QGroupBox("Tipo edificio  ", this);
    auto* capasTipo = new QVBoxLayout(tipo);
    const bool pequeno = dameVersion().dameCodigoVersion() == 4;
    rbViviendaUnifamiliar_ = new QRadioButton("Vivienda unifamiliar", this);
    rbViviendaBloque_ = new QRadioButton("Vivienda en bloque", this);
    rbEdificioTPM_ = new QRadioButton(aUnicode(pequeno ? "Edificio sector terciario, peque\xF1o o mediano"
                                                       : "Edificio sector terciario"), this);
    rbViviendaUnifamiliar_->setObjectName("rbViviendaUnifamiliar");
    rbViviendaBloque_->setObjectName("rbViviendaBloque");
    rbEdificioTPM_->setObjectName("rbEdificioTPM");
    // Radio buttons exclude each other within one parent. Adding them to this layout makes the
    // group box their parent, so the choice here stays independent of the hygrometry buttons.
    for (QRadioButton* r : {rbViviendaUnifamiliar_, rbViviendaBloque_, rbEdificioTPM_}) capasTipo->addWidget(r);
    rbViviendaUnifamiliar_->setChecked(true);
    return tipo;
}

// Use type, hygrometry and air changes (the demand edition asks for no air changes).
QWidget* TforVentanaDescripcion::crearClase() {
    auto* clase = new QGroupBox("Clase por defecto de los espacios habitables", this);
    auto* capasClase = new QFormLayout(clase);
    cbTipoUso_ = new QComboBox(this);
    cbTipoUso_->setObjectName("cbTipoUso");
    capasClase->addRow("Tipo de Uso:", cbTipoUso_);
    auto* higrometria = new QHBoxLayout;
    const char* clases[] = {"Clase 3 o inferior", "Clase 4", "Clase 5"};
    // Index i stands for class i + 3: rbClase_[1] is "rbClase4". mostrarDatosEdificio and
    // guardarEdificio use the same offset.
    for (int i = 0; i < 3; ++i) {
        rbClase_[i] = new QRadioButton(clases[i], this);
        rbClase_[i]->setObjectName(QString("rbClase%1").arg(i + 3));
        higrometria->addWidget(rbClase_[i]);
    }
    rbClase_[0]->setChecked(true);
    capasClase->addRow(aUnicode("Condiciones  higrometr\xED" "a "), higrometria);
    edRenovaciones_ = anadirEdicion(*capasClase, "edRenovaciones", "N\xFAmero de renovaciones hora requerido");
    // The box is hidden, not left out, since guardarEdificio reads it in every edition. The row's
    // label is a separate widget and has to be hidden too.
    const bool renovaciones = dameVersion().dameCodigoVersion() != 1;
    edRenovaciones_->setVisible(renovaciones);
    capasClase->labelForField(edRenovaciones_)->setVisible(renovaciones);
    return clase;
}

void TforVentanaDescripcion::crearControles() {
    auto* orientacion = new QGroupBox(aUnicode("Orientaci\xF3n del edificio"), this);
    auto* capasOrientacion = new QFormLayout(orientacion);
    edAngulo_ = anadirEdicion(*capasOrientacion, "edAngulo", "\xC1ngulo (\xBA)");
    auto* proyectoDatos = new QGroupBox("Datos del Proyecto", this);
    auto* capasProyecto = new QFormLayout(proyectoDatos);
    auto* autor = new QGroupBox("Datos del Autor", this);
    auto* capasAutor = new QFormLayout(autor);
    for (int i = 0; i < 8; ++i) anadirEdicion(i < 4 ? *capasProyecto : *capasAutor, kTextos[i].control, kTextos[i].etiqueta);
    // Building type and design levels take turns: edition 1 shows the levels, the others the type.
    // Both groups are always created, because the methods that show and store data use their
    // controls whatever the edition.
    const bool demanda = dameVersion().dameCodigoVersion() == 1;
    QWidget* tipo = crearTipoEdificio();
    tipo->setVisible(!demanda);
    QWidget* meteorologia = crearMeteorologia();
    meteorologia->setVisible(demanda);
    auto* btnAceptar = new QPushButton("&Aceptar", this);
    btnAceptar->setObjectName("btnAceptar");
    connect(btnAceptar, &QPushButton::clicked, this, [this] { aceptar(); });
    auto* btnAnterior = new QPushButton("Anterior", this);
    btnAnterior->setObjectName("btnAnterior");
    connect(btnAnterior, &QPushButton::clicked, this, &TforVentanaDescripcion::anterior);
    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(crearZonificacion(), 0, 0);
    rejilla->addWidget(orientacion, 1, 0);
    rejilla->addWidget(tipo, 2, 0);
    rejilla->addWidget(crearClase(), 0, 1, 2, 1);
    rejilla->addWidget(meteorologia, 2, 1);
    rejilla->addWidget(proyectoDatos, 3, 0);
    rejilla->addWidget(autor, 3, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(btnAnterior);
    botones->addWidget(btnAceptar);
    rejilla->addLayout(botones, 4, 1);
    rejilla->setRowStretch(5, 1);
}

// The demand edition's design levels of the peak-load runs, winter and summer in %.
QWidget* TforVentanaDescripcion::crearMeteorologia() {
    auto* grupo = new QGroupBox(aUnicode("Meteorolog\xED" "a"), this);
    auto* rejilla = new QGridLayout(grupo);
    rejilla->addWidget(new QLabel("Invierno", this), 0, 1);
    rejilla->addWidget(new QLabel("Verano", this), 0, 2);
    const char* nombres[] = {"edtNivel1I", "edtNivel1V", "edtNivel2I", "edtNivel2V", "edtNivel3I", "edtNivel3V"};
    // Even indexes are winter and odd ones summer, two to a level: i = 3 goes to row 3 / 2 + 1 = 2
    // and column 3 % 2 + 1 = 2, level 2 in summer. The array, these names and Descripcion's
    // niveles share that order.
    for (int i = 0; i < 6; ++i) {
        edtNivel_[i] = new QLineEdit(this);
        edtNivel_[i]->setObjectName(nombres[i]);
        rejilla->addWidget(edtNivel_[i], i / 2 + 1, i % 2 + 1);
    }
    edtNivel_[0]->setText("99");
    edtNivel_[1]->setText("1");
    rejilla->addWidget(new QLabel("Nivel 1", this), 1, 0);
    cbNivel2_ = new QCheckBox("Nivel 2", this);
    cbNivel2_->setObjectName("cbNivel2");
    cbNivel3_ = new QCheckBox("Nivel 3", this);
    cbNivel3_->setObjectName("cbNivel3");
    cbNivel3_->setEnabled(false);
    rejilla->addWidget(cbNivel2_, 2, 0);
    rejilla->addWidget(cbNivel3_, 3, 0);
    for (int i = 2; i < 6; ++i) edtNivel_[i]->setEnabled(false);
    connect(cbNivel2_, &QCheckBox::clicked, this, [this] { cbNivel2Click(); });
    connect(cbNivel3_, &QCheckBox::clicked, this, [this] { cbNivel3Click(); });
    return grupo;
}

void TforVentanaDescripcion::cbNivel2Click() {
    const bool activo = cbNivel2_->isChecked();
    edtNivel_[2]->setEnabled(activo);
    edtNivel_[3]->setEnabled(activo);
    cbNivel3_->setEnabled(activo);
    cbNivel3Click();
}

void TforVentanaDescripcion::cbNivel3Click() {
    const bool activo = cbNivel3_->isChecked();
    edtNivel_[4]->setEnabled(activo);
    edtNivel_[5]->setEnabled(activo);
}

void TforVentanaDescripcion::mostrarNiveles() {
    const Descripcion& d = proyecto_.dameDescripcion();
    for (int i = 0; i < 2; ++i) edtNivel_[i]->setText(QString::number(static_cast<double>(d.niveles[i]), 'f', 1));
    // setChecked emits no clicked, so the handler is called directly. Both check boxes must be set
    // first, because cbNivel2Click goes on to cbNivel3Click, which reads the second one.
    cbNivel2_->setChecked(d.nivel2 != 0);
    cbNivel3_->setChecked(d.nivel3 != 0);
    cbNivel2Click();
    // Boxes 2 and 3 belong to level 2, boxes 4 and 5 to level 3. The boxes of a level that is off
    // keep the text they had.
    for (int i = 2; i < 6; ++i)
        if ((i < 4 && d.nivel2) || (i >= 4 && d.nivel3))
            edtNivel_[i]->setText(QString::number(static_cast<double>(d.niveles[i]), 'f', 1));
}

// The boxes were checked by "Aceptar" in the demand edition; elsewhere they are hidden and
// a box that holds no number keeps the level's value.
void TforVentanaDescripcion::leerNiveles() {
    Descripcion& d = proyecto_.dameDescripcion();
    // The flags are stored first because the loop below uses them to skip the levels that are off,
    // whose stored values stay as they were.
    d.nivel2 = cbNivel2_->isChecked();
    d.nivel3 = cbNivel3_->isChecked();
    for (int i = 0; i < 6; ++i) {
        if ((i >= 2 && i < 4 && !d.nivel2) || (i >= 4 && !d.nivel3)) continue;
        double valor = 0;
        if (CampoNumero::leerNumero(desdeUnicode(edtNivel_[i]->text()), valor)) d.niveles[i] = static_cast<float>(valor);
    }
}

// Refills the locality list for the chosen zone and then applies its first entry through
// CBLocalidadChange, so the shared Ciudad changes as well. A caller that wants a particular
// locality must select it afterwards.
void TforVentanaDescripcion::cbZonasChange() {
    const std::string zona = desdeUnicode(cbZonas_->currentText());
    std::vector<std::string> localidades;
    Ciudad* ciudad = Ciudad::dameInstancia();
    if (zona == kTodas) {
        ciudad->listarLocalidades(localidades);
        // With all zones listed no locality is preselected: this entry sorts first, and aceptar
        // refuses it. A single zone gets no such entry, so its first locality is selected at once.
        localidades.push_back(kSeleccionar);
    } else {
        ciudad->listarLocalidadesFiltradas("Zonas", zona, localidades);
    }
    llenar(*CBLocalidad_, localidades);
    CBLocalidadChange();
}

// Makes the combo's text the current locality of the shared Ciudad and shows what follows from it.
// It rewrites the altitude box each time, so callers that need a typed altitude put it back
// afterwards.
void TforVentanaDescripcion::CBLocalidadChange() {
    Ciudad* ciudad = Ciudad::dameInstancia();
    ciudad->ponTexto("Ciudad", desdeUnicode(CBLocalidad_->currentText()));
    // -1000 stands for "no value": if it is still there after the reads, the box is left empty. A
    // latitude of 40.4 is shown as "40.40".
    float latitud = -1000, altitud = -1000;
    ciudad->dameReal("Latitud", latitud);
    ciudad->dameReal("Altitud", altitud);
    edLatitud_->setText(latitud != -1000 ? numero(latitud) : QString());
    // A locality without altitude lets the user type it.
    edAltitud_->setText(altitud != -1000 ? numero(altitud) : QString());
    edAltitud_->setEnabled(altitud == -1000);
    std::string zona;
    ciudad->dameTexto("Zona", zona);
    // The zone combo follows the locality, but the locality list is not refilled: after a pick
    // under "-- Todas --" it still offers all of them.
    if (ciudad->hayLocalidad()) {
        const int i = cbZonas_->findText(aUnicode(zona));
        if (i >= 0) cbZonas_->setCurrentIndex(i);
    }
}

// A locality chosen by the user brings its autonomous community, when the localities file
// gives one.
void TforVentanaDescripcion::ponerComunidad() {
    std::string comunidad;
    if (Ciudad::dameInstancia()->hayLocalidad()) Ciudad::dameInstancia()->dameTexto("Comunidad", comunidad);
    // Without a community the box keeps its text.
    if (!comunidad.empty()) findChild<QLineEdit*>("edComunidad")->setText(aUnicode(comunidad));
}

// The use types of the edition: the conditioned conditions of the standard library by
// their shown name for tertiary buildings (only "Residencial" for dwellings), or of the
// project library by name in the demand edition. The building's use stays selected.
void TforVentanaDescripcion::actualizarTiposUso() {
    const unsigned char edicion = dameVersion().dameCodigoVersion();
    ListaTextos usos;
    // Editions other than 0, 1 and 4 match no branch and leave the list empty, as does a library
    // whose instance is null.
    if (edicion == 1) {
        if (auto* proyecto = bdCondicionOperacion::dameInstancia(3)) proyecto->listarPorTipoEspacio(usos, "Acondicionado", false);
    } else if ((edicion == 0 || edicion == 4) && rbEdificioTPM_->isChecked()) {
        if (auto* estandar = bdCondicionOperacion::dameInstancia(0)) estandar->listarPorTipoEspacio(usos, "Acondicionado", true);
    } else if (edicion == 0 || edicion == 4) {
        usos.push_back("Residencial");
    }
    std::string condicion;
    edificio().dameTexto("SpaceCondition", condicion);
    cbTipoUso_->clear();
    for (const std::string& u : usos) cbTipoUso_->addItem(aUnicode(u));
    // A stored use that this list does not offer, for example a tertiary one after switching to a
    // dwelling, falls back to the first entry.
    const int i = cbTipoUso_->findText(aUnicode(condicion));
    cbTipoUso_->setCurrentIndex(i >= 0 ? i : 0);
}

void TforVentanaDescripcion::mostrarDatosEdificio() {
    Edificio& e = edificio();
    std::string tipo, zona;
    // Any text other than "Unifamiliar" or "Bloque", an empty one included, selects the tertiary
    // button. This comes before actualizarTiposUso, which reads that button.
    e.dameTexto("Tipo edificio", tipo);
    (tipo == "Unifamiliar" ? rbViviendaUnifamiliar_ : tipo == "Bloque" ? rbViviendaBloque_ : rbEdificioTPM_)->setChecked(true);
    actualizarTiposUso();
    int clase = 0;
    e.dameEntero("Clase higrometr\xED" "a", clase);
    // Class 4 checks rbClase_[1]; a value outside 3 to 5 leaves the buttons as they are.
    if (clase >= 3 && clase <= 5) rbClase_[clase - 3]->setChecked(true);
    // The building's zone is applied first, as a starting point; mostrarDescripcion then replaces
    // it with the zone of the project's locality when there is one.
    e.dameTexto("Zona", zona);
    const int z = cbZonas_->findText(aUnicode(zona));
    if (z >= 0) cbZonas_->setCurrentIndex(z);
    cbZonasChange();
    std::string texto;
    e.dameTexto("Renovaciones", texto);
    edRenovaciones_->setText(aUnicode(texto));
    mostrarDescripcion();
    // Must follow mostrarDescripcion, whose locality selection rewrites the altitude box. The
    // building's altitude is used only where the locality has none, which is when the box is
    // enabled.
    e.dameTexto("Altitud", texto);
    if (edAltitud_->isEnabled()) edAltitud_->setText(aUnicode(texto));
    // Taken last, once every box has its final text; taken earlier, the form's own filling would
    // count as a change by the user.
    firmaMostrada_ = firmaControles();
}

// The :: picks the free function; without it the name would find this member.
QString TforVentanaDescripcion::firmaControles() const { return ::firmaControles(*this); }

// The description's texts and chosen locality; the locality's latitude and zone follow it.
void TforVentanaDescripcion::mostrarDescripcion() {
    setWindowTitle(aUnicode("Descripci\xF3n "));
    mostrarNiveles();
    Descripcion& d = proyecto_.dameDescripcion();
    for (const TextoDescripcion& t : kTextos) {
        std::string valor;
        // Green is the state used if the description gives none for the property.
        Estado estado = clGreen;
        d.dameTexto(t.propiedad, valor);
        d.dameEstado(t.propiedad, estado);
        auto* e = findChild<QLineEdit*>(t.control);
        e->setText(aUnicode(valor));
        colorearPorEstado(*e, estado);
    }
    std::string angulo;
    d.dameTexto("\xC1ngulo", angulo);
    edAngulo_->setText(aUnicode(angulo));
    // The description's chosen locality goes first and the building's is the substitute. With
    // neither, the method leaves the combos as they are.
    std::string localidad = d.dameLocalidadElegida();
    if (localidad.empty()) edificio().dameTexto("Localidad", localidad);
    if (Ciudad::esNingunaLocalidad(localidad)) return;
    // The locality is set in Ciudad first to learn its zone. cbZonasChange below then moves Ciudad
    // to the first entry of the refilled list, so seleccionarLocalidad has to come last to bring
    // it back.
    Ciudad::dameInstancia()->ponTexto("Ciudad", localidad);
    std::string zona;
    Ciudad::dameInstancia()->dameTexto("Zona", zona);
    const int z = cbZonas_->findText(aUnicode(zona));
    if (z >= 0) {
        cbZonas_->setCurrentIndex(z);
        cbZonasChange();
    }
    seleccionarLocalidad(localidad);
}

void TforVentanaDescripcion::seleccionarLocalidad(const std::string& localidad) {
    const QString nombre = aUnicode(localidad);
    int l = CBLocalidad_->findText(nombre, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (l < 0) {
        CBLocalidad_->addItem(nombre);
        l = CBLocalidad_->count() - 1;
    }
    // Selecting from code emits no activated, hence the direct call that updates latitude,
    // altitude and zone.
    CBLocalidad_->setCurrentIndex(l);
    CBLocalidadChange();
}

void TforVentanaDescripcion::leerDescripcion() {
    Descripcion& d = proyecto_.dameDescripcion();
    // The typed "Localidad" box is part of the postal address and goes to ponLocalidadPostal. The
    // property "Localidad" is written below from the combo, which holds the climatic locality.
    for (const TextoDescripcion& t : kTextos)
        if (std::string(t.propiedad) != "Localidad") d.ponTexto(t.propiedad, desdeUnicode(findChild<QLineEdit*>(t.control)->text()));
        else d.ponLocalidadPostal(desdeUnicode(findChild<QLineEdit*>(t.control)->text()));
    d.ponTexto("\xC1ngulo", desdeUnicode(edAngulo_->text()));
    d.ponTexto("Localidad", desdeUnicode(CBLocalidad_->currentText()));
}

// Writes the form to the building. aceptar calls it after the description has been shown again and
// the typed altitude restored, since it takes the locality and altitude from the boxes.
void TforVentanaDescripcion::guardarEdificio() {
    Edificio& e = edificio();
    const std::string localidad = desdeUnicode(CBLocalidad_->currentText());
    if (!Ciudad::esNingunaLocalidad(localidad)) e.ponTexto("Localidad", localidad);
    e.ponTexto("SpaceCondition", desdeUnicode(cbTipoUso_->currentText()));
    e.ponTexto("\xC1ngulo", desdeUnicode(edAngulo_->text()));
    e.ponTexto("Renovaciones", desdeUnicode(edRenovaciones_->text()));
    e.ponTexto("Altitud", desdeUnicode(edAltitud_->text()));
    for (int i = 0; i < 3; ++i)
        if (rbClase_[i]->isChecked()) e.ponEntero("Clase higrometr\xED" "a", i + 3);
    e.ponTexto("Tipo edificio", rbViviendaUnifamiliar_->isChecked() ? "Unifamiliar"
                                : rbViviendaBloque_->isChecked()    ? "Bloque"
                                                                    : "Terciario");
    // Read back so that the box shows the value as the building holds it.
    std::string renovaciones;
    e.dameTexto("Renovaciones", renovaciones);
    edRenovaciones_->setText(aUnicode(renovaciones));
    e.ponTexto("Tipo operaci\xF3n", "Acondicionado");
}

// Thermal-bridge values of the project's own are kept unless the user agrees to replace them.
void TforVentanaDescripcion::cambiarZonaPuentes(const std::string& zonaAntes, const std::string& zona) {
    if (zona == zonaAntes) return;
    // When the options page exists it makes the change itself, so no second view is needed.
    if (vistaPuentes_) {
        vistaPuentes_->cambiarZona(zona);
        return;
    }
    // A temporary view over the project's own bridges. It is given the old zone first, so that
    // cambiarZona has a zone to change from.
    VistaPuentesTermicos propia(proyecto_.damePuentes());
    propia.ponZona(zonaAntes);
    propia.cambiarZona(zona);
}

bool TforVentanaDescripcion::aceptar() {
    // Order matters from here on: nothing is stored until both the locality and the number boxes
    // have passed, so a false return leaves the project as it was.
    const std::string localidad = desdeUnicode(CBLocalidad_->currentText());
    if (localidad.empty() || Ciudad::esNingunaLocalidad(localidad) || localidad == kSeleccionar) {
        damePuertoUI().mostrar("Debe seleccionar una Localidad para el Edificio\n", "Informaci\xF3n",
                               PuertoUI::Icono::informacion);
        lbLocalidad_->setStyleSheet("color: red");
        return false;
    }
    lbLocalidad_->setStyleSheet(QString());
    // Nothing is stored while a number box holds what is no number of its field. The
    // design levels are percentiles: out of 0-100 the peak-load runs could not use them.
    // The altitude, typed only for a locality without one, would else become 0 unannounced.
    std::vector<std::pair<QLineEdit*, CampoNumero>> cajas = {
        {edAngulo_, CampoNumero("\xC1ngulo", 0, 360)},
        {edRenovaciones_, CampoNumero("N\xFAmero de renovaciones hora", 0, 100)},
        {edAltitud_, CampoNumero("Altitud", 0, 4000)}};
    // The names follow the array's order: i = 3 gives "Nivel 2 Verano".
    if (dameVersion().dameCodigoVersion() == 1)
        for (int i = 0; i < 6; ++i)
            cajas.push_back({edtNivel_[i], CampoNumero("Nivel " + std::to_string(i / 2 + 1) +
                                                           (i % 2 == 0 ? " Invierno" : " Verano"),
                                                       0, 100)});
    if (!comprobarCajasNumero(cajas)) return false;
    // A box refused before holds a number now: red would tell the user it still does not.
    for (const auto& caja : cajas) caja.first->setPalette(QPalette());
    // Compared before mostrarDescripcion below rewrites boxes, while they still hold exactly what
    // the user left.
    if (firmaControles() != firmaMostrada_) dameCambios().ponBooleano("Cambios", 1);
    std::string zonaAntes, zona;
    // Read before guardarEdificio stores the new locality. The form never writes a zone to the
    // building, so comparing before and after is how a change is noticed.
    edificio().dameTexto("Zona", zonaAntes);
    // Both reads must precede mostrarDescripcion, which fills the same boxes from the description
    // and would otherwise drop what was typed.
    leerNiveles();
    leerDescripcion();
    // Showing the description selects its locality again, which empties the altitude box
    // of a locality without altitude: what the user typed there would be stored as 0.
    const QString altitud = edAltitud_->text();
    mostrarDescripcion();
    if (edAltitud_->isEnabled()) edAltitud_->setText(altitud);
    guardarEdificio();
    // A new climatic zone brings its thermal bridges, as a project read in that zone has.
    edificio().dameTexto("Zona", zona);
    cambiarZonaPuentes(zonaAntes, zona);
    firmaMostrada_ = firmaControles();
    // Sent after the signature is renewed, so a receiver that asks hayCambiosSinAceptar gets
    // false.
    emit aceptada();
    return true;
}
