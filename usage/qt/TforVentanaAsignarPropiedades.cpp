/*
 * Shows the operating condition of the element chosen in a tree of building, floors, spaces and
 * conditions, and on accept writes the form into a condition and assigns it to the selected
 * elements. The pages register their controls with property names, and mostrarCondicion and
 * leerCondicion walk those registers to move values in each direction. A selection without a
 * condition is shown through a temporary one owned by the window. Changes are detected by
 * comparing a text signature of the conditions and assignments taken before and after the write.
 */
#include "TforVentanaAsignarPropiedades.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>
#include <limits>

#include "common/Cambios.h"
#include "common/qt/CajasNumero.h"
#include "common/qt/ControlesEstado.h"
#include "model/AsignacionCondiciones.h"
#include "model/Edificio.h"
#include "platform/FicheroTexto.h"
#include "platform/PuertoUI.h"
#include "platform/qt/TextoQt.h"
#include "usage/CondicionOperacion.h"
#include "usage/DescripcionCondicion.h"
#include "usage/DesgloseGanancias.h"
#include "usage/FormatoUso.h"
#include "usage/ModoCargaPunta.h"
#include "usage/qt/TforDescripcionCondicion.h"
#include "usage/bdCondicionOperacion.h"
#include "usage/bdDescripcionCondicion.h"
#include "usage/bdHorariosAnuales.h"

namespace {

constexpr unsigned char tipoPlanta = 1, tipoEspacio = 2;
// List 3 holds the project's conditions, the ones this window creates, edits and deletes. List 0,
// used elsewhere here, only supplies standard names.
bdCondicionOperacion* proyecto() { return bdCondicionOperacion::dameInstancia(3); }

QStringList textos(const ListaTextos& l) {
    QStringList r;
    for (const std::string& t : l) r << aUnicode(t);
    return r;
}

// What a calculation reads of the conditions: the records of every project condition and
// the condition and space type of the building, its floors and its spaces.
std::string firmaCondiciones() {
    // Callers take this text before writing and again afterwards, and set "Cambios" only when the
    // two differ. A property that affects results has to appear here, or a change to it alone
    // would go unnoticed.
    return textoEscrito([](std::FILE* f) {
        bdCondicionOperacion* lista = proyecto();
        for (int i = 0; i < lista->dameNumeroHijos(); ++i)
            if (auto* c = dynamic_cast<CondicionOperacion*>(lista->dameHijo(i))) c->escribirRegistros(f, 1);
        const auto linea = [f](ObjetoBase& o, const char* propiedad) {
            // The string is new on each call, so the value of one object cannot carry over into
            // the line of the next.
            std::string v;
            o.dameTexto(propiedad, v);
            std::fprintf(f, "%s.%s = %s\n", o.dameNombre().c_str(), propiedad, v.c_str());
        };
        Edificio* edificio = Edificio::dameInstancia();
        linea(*edificio, "SpaceCondition");
        for (int i = 0; i < edificio->dameNumeroHijos(); ++i) {
            ObjetoBase* planta = edificio->dameHijo(i);
            linea(*planta, "Condici\xF3n operaci\xF3n");
            for (int j = 0; j < planta->dameNumeroHijos(); ++j)
                for (const char* p : {"CondicionesOperacionales", "SistemaCondiciones", "TipoEspacio"})
                    linea(*planta->dameHijo(j), p);
        }
    });
}

// Counts the parents of a node: 0 for the building or the conditions folder, 1 for a floor or a
// condition, 2 for a space. A null node also gives 0, so callers test for null themselves.
int nivel(QTreeWidgetItem* n) {
    int k = 0;
    for (; n && n->parent(); n = n->parent()) ++k;
    return k;
}

// The tree's images by number: a building, floors and spaces in grey without a condition
// and in green with one, the conditions folder and a condition.
enum Imagen { plantaSin = 0, espacioSin = 1, carpetaCondiciones = 7, edificio = 15, espacioCon = 18, plantaCon = 19, condicion = 20 };

QIcon dibujo(const std::function<void(QPainter&)>& pintar) {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintar(pintor);
    return QIcon(p);
}

QList<QIcon> imagenesArbol() {
    const QColor gris(128, 128, 128), verde(40, 150, 60);
    // The returned function captures the colour by value, because it runs after this outer call
    // has ended.
    auto losa = [](QColor c) { return [c](QPainter& p) { p.fillRect(1, 6, 14, 5, c); }; };
    auto caja = [](QColor c, bool llena) {
        return [c, llena](QPainter& p) {
            p.setPen(QPen(c, 2));
            p.setBrush(llena ? QBrush(c) : Qt::NoBrush);
            p.drawRect(3, 3, 10, 10);
        };
    };
    QList<QIcon> lista;
    // The image numbers are used as positions in the list, so it is first filled with 21 empty
    // icons, 0 to 20, and the seven in use are then replaced. A new image numbered above
    // `condicion` would need a longer list.
    for (int i = 0; i <= condicion; ++i) lista << QIcon();
    lista[plantaSin] = dibujo(losa(gris));
    lista[plantaCon] = dibujo(losa(verde));
    lista[espacioSin] = dibujo(caja(gris, false));
    lista[espacioCon] = dibujo(caja(verde, true));
    lista[edificio] = dibujo([](QPainter& p) {
        p.setBrush(QColor(90, 90, 110));
        p.setPen(Qt::NoPen);
        p.drawRect(3, 7, 10, 8);
        p.drawPolygon(QPolygon({QPoint(1, 8), QPoint(8, 1), QPoint(15, 8)}));
    });
    lista[carpetaCondiciones] = dibujo([](QPainter& p) {
        p.setBrush(QColor(225, 180, 60));
        p.setPen(QColor(150, 110, 20));
        p.drawRect(1, 4, 14, 10);
    });
    lista[condicion] = dibujo([](QPainter& p) {
        p.setBrush(QColor(50, 100, 200));
        p.setPen(Qt::NoPen);
        p.drawEllipse(3, 3, 10, 10);
    });
    return lista;
}

bool conCondicion(ObjetoBase& o, const char* propiedad) {
    // Starting from "Ninguno" means that a getter which leaves the string untouched counts as
    // having no condition.
    std::string v = "Ninguno";
    o.dameTexto(propiedad, v);
    return v != "Ninguno";
}

}  // namespace

// Builds the tree, the name combo and the property pages. The edits, lists and radio pairs
// register themselves as they are created, so a control added through the same helpers is shown
// and stored with no further code. The tree itself is filled later by cargarArbolGeometria.
TforVentanaAsignarPropiedades::TforVentanaAsignarPropiedades(QWidget* padre) : QWidget(padre) {
    setWindowTitle(QStringLiteral("Condici\u00F3n operacional"));
    tvGeometria = new QTreeWidget(this);
    tvGeometria->setHeaderHidden(true);
    tvGeometria->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tvGeometria->setMinimumWidth(60);
    ponImagenesArbol(*tvGeometria, imagenesArbol());
    // The slot reads the current item from the tree instead of the signal's arguments, and copes
    // with there being none.
    connect(tvGeometria, &QTreeWidget::currentItemChanged, this, [this] { tvGeometriaChange(); });
    // The filter lets this window see the Delete key released in the tree, which removes a
    // condition.
    tvGeometria->installEventFilter(this);
    cbNombre = new QComboBox(this);
    cbNombre->setEditable(true);
    // Only a choice by the user emits `activated`, so refilling the combo or setting its text in
    // code does not reload the form. A name that the project does not have leaves the form as it
    // is.
    connect(cbNombre, QOverload<int>::of(&QComboBox::activated), this, [this] {
        if (CondicionOperacion* c = proyecto()->buscarCondicion(desdeUnicode(cbNombre->currentText())))
            mostrarCondicion(*c);
    });
    pcPagina = new QTabWidget(this);
    pcPagina->addTab(paginaCargas(), QStringLiteral("Cargas internas "));
    pcPagina->addTab(paginaSimple({{"Peso (kg/m\xB2)", edicion("Peso Mobiliario")}}), QStringLiteral("Mobiliario "));
    pcPagina->addTab(paginaSimple({{"M\xE9todo", lista("M\xE9todo Infiltraci\xF3n", nullptr,
                                                        {QStringLiteral("Con Infiltraci\u00F3n"),
                                                         QStringLiteral("Sin Infiltraci\u00F3n"),
                                                         QStringLiteral("Vent/Inf seg\u00FAn Ocupaci\u00F3n")})},
                                   {"Horario", conEditor(comboHorario("Horario Infiltraci\xF3n", "Ventilaci\xF3n"))},
                                   {"", paginaInfiltracion()}}),
                     QStringLiteral("Ventilaci\u00F3n/ Infiltraci\u00F3n "));
    pcPagina->addTab(paginaSimple({{"Fracci\xF3n solar", edicion("Fracci\xF3n solar")}}),
                     QStringLiteral("Redistribuci\u00F3n solar  "));
    // A null group marks a list with fixed entries, which rellenarListas must not clear and refill
    // from the schedules.
    cbTipEsp = lista("Tipo espacio", nullptr,
                     {QStringLiteral("Acondicionado"), QStringLiteral("No acondicionado"), QStringLiteral("No habitable")});
    cbHorMax = comboHorario("Horario m\xE1ximo", "Temperaturas");
    cbHorMin = comboHorario("Horario m\xEDnimo", "Temperaturas");
    cbHorFun = comboHorario("Horario funcionamiento", "Equipos");
    // The whole rows are kept, combo and button together. These same widgets are the form's fields
    // below, which is how actualizarConsignas finds their labels.
    consignas_ = {conEditor(cbHorMax), conEditor(cbHorMin), conEditor(cbHorFun)};
    pcPagina->addTab(paginaSimple({{"Tipo de espacio", cbTipEsp},
                                   {"Temperatura de consigna m\xE1xima", consignas_[0]},
                                   {"Temperatura de consigna m\xEDnima", consignas_[1]},
                                   {"Funcionamiento del equipo", consignas_[2]}}),
                     QStringLiteral("Equipo de acondicionamiento  "));
    // This runs in addition to the connection made by `lista`, which marks the form as modified.
    connect(cbTipEsp, QOverload<int>::of(&QComboBox::activated), this, [this] { actualizarConsignas(); });
    pcPagina->addTab(paginaCargaPunta(), QStringLiteral("Carga punta"));
    ListaTextos estandar;
    // Without a standard list the combo is simply left empty.
    if (auto* l = bdCondicionOperacion::dameInstancia(0)) l->listarNombresCompletos(estandar);
    pcPagina->addTab(paginaSimple({{"Condici\xF3n operacional", lista("Condici\xF3n CTE", nullptr, textos(estandar))}}),
                     QStringLiteral("ZENDA"));
    btnAceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    connect(btnAceptar, &QPushButton::clicked, this, &TforVentanaAsignarPropiedades::btnAceptarClick);

    auto* derecha = new QWidget(this);
    auto* columna = new QVBoxLayout(derecha);
    // The name panel: the label goes with its combo, or a floor or the conditions folder
    // would show a lone "Nombre" over an empty page.
    panelNombre_ = new QWidget(derecha);
    auto* nombre = new QHBoxLayout(panelNombre_);
    nombre->setContentsMargins(0, 0, 0, 0);
    nombre->addWidget(new QLabel(QStringLiteral("Nombre"), panelNombre_));
    nombre->addWidget(cbNombre, 1);
    columna->addWidget(panelNombre_);
    columna->addWidget(pcPagina, 1);
    columna->addWidget(btnAceptar, 0, Qt::AlignRight);
    auto* division = new QSplitter(this);
    division->addWidget(tvGeometria);
    division->addWidget(derecha);
    division->setStretchFactor(1, 1);
    (new QHBoxLayout(this))->addWidget(division);
}

// The temporary condition belongs to no list, so the window deletes it. Conditions shown from the
// project are not owned here.
TforVentanaAsignarPropiedades::~TforVentanaAsignarPropiedades() { delete condicionTemporal_; }

// Creates an edit tied to a property. The name must be the one the condition knows, since it
// serves for reading, writing and finding the range. `textEdited` is emitted for typing and not
// for setText, so showing a condition does not mark the form as modified.
QLineEdit* TforVentanaAsignarPropiedades::edicion(const char* propiedad) {
    auto* e = new QLineEdit(this);
    ediciones_.push_back({e, propiedad});
    connect(e, &QLineEdit::textEdited, this, [this] { formularioModificado_ = true; });
    return e;
}

// Creates a combo tied to a property. A group name makes rellenarListas fill it with the project's
// schedules of that group; with null it keeps the entries given here. The pointers are stored as
// they come, so callers pass literals.
QComboBox* TforVentanaAsignarPropiedades::lista(const char* propiedad, const char* grupo, const QStringList& elementos) {
    auto* c = new QComboBox(this);
    c->addItems(elementos);
    listas_.push_back({c, propiedad, grupo});
    connect(c, QOverload<int>::of(&QComboBox::activated), this, [this] { formularioModificado_ = true; });
    return c;
}

// A schedule combo with its "..." button, which shows the schedule editor.
QWidget* TforVentanaAsignarPropiedades::conEditor(QComboBox* combo) {
    auto* fila = new QWidget(this);
    auto* caja = new QHBoxLayout(fila);
    caja->setContentsMargins(0, 0, 0, 0);
    auto* puntos = new QPushButton(QStringLiteral("..."), fila);
    puntos->setFixedWidth(30);
    connect(puntos, &QPushButton::clicked, this, &TforVentanaAsignarPropiedades::mostrarHorarios);
    caja->addWidget(combo, 1);
    caja->addWidget(puntos);
    return fila;
}

// Builds a choice between two units, each with its own edit. `bandera` is the yes/no property that
// says whether the first unit applies, and `valor` is the property that both edits share. The
// radio buttons go back through the references, and the pair is registered for showing, reading
// and checking.
QWidget* TforVentanaAsignarPropiedades::parRadio(const char* titulo, const char* primero, const char* segundo,
                                                 const char* bandera, const char* valor, QRadioButton*& rbPrimero,
                                                 QRadioButton*& rbSegundo) {
    auto* fila = new QWidget(this);
    auto* caja = new QHBoxLayout(fila);
    caja->setContentsMargins(0, 0, 0, 0);
    ParRadio par{new QRadioButton(aUnicode(primero), fila), new QRadioButton(aUnicode(segundo), fila),
                 new QLineEdit(fila), new QLineEdit(fila), bandera, valor, titulo};
    auto* grupo = new QButtonGroup(fila);
    grupo->addButton(par.primero);
    grupo->addButton(par.segundo);
    par.primero->setChecked(true);
    // The pair is captured by value. It holds only pointers, so the copy stays good when `pares_`
    // grows and moves its elements.
    for (QRadioButton* r : {par.primero, par.segundo})
        connect(r, &QRadioButton::clicked, this, [this, par] {
            actualizarPar(par);
            formularioModificado_ = true;
        });
    for (QLineEdit* e : {par.edPrimero, par.edSegundo})
        connect(e, &QLineEdit::textEdited, this, [this] { formularioModificado_ = true; });
    caja->addWidget(par.primero);
    caja->addWidget(par.edPrimero, 1);
    caja->addWidget(par.segundo);
    caja->addWidget(par.edSegundo, 1);
    rbPrimero = par.primero;
    rbSegundo = par.segundo;
    // The comparison goes through std::string because two char pointers would be compared by
    // address, not by text. Only the occupancy pair publishes its edits as members.
    if (std::string(bandera) == "Persona") {
        edPersonas = par.edPrimero;
        edAreaPersonas = par.edSegundo;
    }
    // Needed at once, because checking a button in code does not emit `clicked` and both edits
    // would start enabled.
    actualizarPar(par);
    pares_.push_back(par);
    return fila;
}

// The set-point and operating schedules, with their labels, only for a conditioned space.
void TforVentanaAsignarPropiedades::actualizarConsignas() {
    const bool acondicionado = cbTipEsp->currentText() == QStringLiteral("Acondicionado");
    for (QWidget* fila : consignas_) {
        fila->setEnabled(acondicionado);
        // The row's parent is the page made by paginaSimple, whose form layout knows the label of
        // each field. Another kind of layout makes the cast null and only the row itself is
        // changed.
        if (auto* filas = qobject_cast<QFormLayout*>(fila->parentWidget()->layout()))
            if (QWidget* etiqueta = filas->labelForField(fila)) etiqueta->setEnabled(acondicionado);
    }
}

// Only the edit of the checked choice is enabled.
void TforVentanaAsignarPropiedades::actualizarPar(const ParRadio& par) {
    par.edPrimero->setEnabled(par.primero->isChecked());
    par.edSegundo->setEnabled(par.segundo->isChecked());
}

// "Caudal" or "Renovaciones hora": the infiltration is given by one of the two edits.
QWidget* TforVentanaAsignarPropiedades::paginaInfiltracion() {
    // Both edits are registered by `edicion`, so mostrarCondicion fills the two of them. Enabling
    // just the chosen one also decides what is stored, since leerCondicion skips a disabled edit.
    auto* caja = new QWidget(this);
    auto* rejilla = new QGridLayout(caja);
    rejilla->setContentsMargins(0, 0, 0, 0);
    rbCaudal = new QRadioButton(QStringLiteral("Caudal"), caja);
    rbRenovaciones = new QRadioButton(QStringLiteral("Renovaciones hora"), caja);
    edCaudal = edicion("Caudal");
    edRenovaciones = edicion("Renovaci\xF3n");
    auto* grupo = new QButtonGroup(caja);
    for (QRadioButton* r : {rbCaudal, rbRenovaciones}) {
        grupo->addButton(r);
        connect(r, &QRadioButton::clicked, this, [this] {
            actualizarInfiltracion();
            formularioModificado_ = true;
        });
    }
    rbCaudal->setChecked(true);
    rejilla->addWidget(rbCaudal, 0, 0);
    rejilla->addWidget(edCaudal, 0, 1);
    rejilla->addWidget(new QLabel(QStringLiteral("m\u00B3/h m\u00B2"), caja), 0, 2);
    rejilla->addWidget(rbRenovaciones, 1, 0);
    rejilla->addWidget(edRenovaciones, 1, 1);
    rejilla->setColumnStretch(1, 1);
    actualizarInfiltracion();
    return caja;
}

void TforVentanaAsignarPropiedades::actualizarInfiltracion() {
    edCaudal->setEnabled(rbCaudal->isChecked());
    edRenovaciones->setEnabled(rbRenovaciones->isChecked());
}

// Builds a page with one labelled row per pair. It has no parent yet: the tab widget that receives
// it takes ownership, and the form layout gives the page its controls as children.
QWidget* TforVentanaAsignarPropiedades::paginaSimple(const std::vector<std::pair<const char*, QWidget*>>& filas) {
    auto* p = new QWidget();
    auto* f = new QFormLayout(p);
    for (const auto& [texto, control] : filas) f->addRow(aUnicode(texto), control);
    return p;
}

QWidget* TforVentanaAsignarPropiedades::paginaCargas() {
    // These two combos have no schedule group. rellenarListas fills them apart, from the library
    // of descriptions.
    cbDescripcionO = lista("Descripci\xF3n Ocupaci\xF3n", nullptr);
    cbDescripcionE = lista("Descripci\xF3n Equipo", nullptr);
    edPotOcu = edicion("Potencia Ocupaci\xF3n");
    // Being disabled keeps the user from typing the total and makes leerCondicion skip it.
    edPotOcu->setEnabled(false);
    edPotEqu = edicion("Potencia Equipo");
    // Disabled and hidden as well, but leerCondicion names this edit explicitly, so its value is
    // still written.
    edPotEqu->setEnabled(false);
    edPotEqu->hide();
    cbHorarioO = comboHorario("Horario Ocupaci\xF3n", "Internas");
    btnDescripcionO = new QPushButton(QStringLiteral("Desglose"), this);
    btnDescripcionE = new QPushButton(QStringLiteral("Desglose"), this);
    connect(btnDescripcionO, &QPushButton::clicked, this, [this] { desglose("Ocupaci\xF3n", cbDescripcionO); });
    connect(btnDescripcionE, &QPushButton::clicked, this, [this] { desglose("Equipo", cbDescripcionE); });
    const QStringList tipos = {QStringLiteral("Fluorescente suspendida"), QStringLiteral("Fluorescente empotrada no ventilada"),
                               QStringLiteral("Fluor. emp. vent. hacia aire de retorno"),
                               QStringLiteral("Fluor. emp. vent. hacia aire de impulsi\u00F3n y retorno"),
                               QStringLiteral("Incandescente o hal\u00F3gena")};
    return paginaSimple({{"Ocupaci\xF3n", cbDescripcionO},
                         {"", btnDescripcionO},
                         {"Potencia (W/persona)", edPotOcu},
                         {"Horario", conEditor(cbHorarioO)},
                         {"", parRadio("Ocupaci\xF3n", "Personas", "\xC1rea/Personas", "Persona", "Valor Ocupaci\xF3n", rbPersonas, rbAreaPersonas)},
                         {"Tipo iluminaci\xF3n", lista("Tipo Iluminaci\xF3n", nullptr, tipos)},
                         {"Horario iluminaci\xF3n", conEditor(comboHorario("Horario Iluminaci\xF3n", "Internas"))},
                         {"Potencia de iluminaci\xF3n", parRadio("Potencia de iluminaci\xF3n", "kW", "W/\xC1rea", "KW ilu", "Valor Iluminaci\xF3n", rbKWIlu, rbWAreaIlu)},
                         {"Equipos", cbDescripcionE},
                         {"", btnDescripcionE},
                         {"Horario equipos", conEditor(comboHorario("Horario Equipo", "Internas"))},
                         {"Potencia de equipos", parRadio("Potencia de equipos", "kW", "W/\xC1rea", "KW equ", "Valor Equipo", rbKWEqu, rbWAreaEqu)}});
}

// Rebuilds the tree from the building and the project's conditions, then refills the combos. The
// building has to be the first top-level node because actualizarImagenes looks for it there, and
// the nodes keep only names, through which the model objects are found again later.
void TforVentanaAsignarPropiedades::cargarArbolGeometria() {
    tvGeometria->clear();
    Edificio* edificio = Edificio::dameInstancia();
    auto* raiz = new QTreeWidgetItem(tvGeometria, {QStringLiteral("Edificio")});
    ponerIconoNodo(*raiz, Imagen::edificio);
    for (int i = 0; i < edificio->dameNumeroHijos(); ++i) {
        ObjetoBase* planta = edificio->dameHijo(i);
        // Children of other types are left out of the tree, so a node's position need not match
        // the child's index in the building. This is why lookups go by name.
        if (planta->dameTipo() != tipoPlanta) continue;
        auto* nodo = new QTreeWidgetItem(raiz, {aUnicode(planta->dameNombre())});
        for (int j = 0; j < planta->dameNumeroHijos(); ++j)
            if (planta->dameHijo(j)->dameTipo() == tipoEspacio)
                new QTreeWidgetItem(nodo, {aUnicode(planta->dameHijo(j)->dameNombre())});
    }
    actualizarImagenes();
    nodoCondiciones_ = new QTreeWidgetItem(tvGeometria, {QStringLiteral("Condiciones operacionales")});
    ponerIconoNodo(*nodoCondiciones_, carpetaCondiciones);
    ListaTextos nombres;
    proyecto()->listarNombres(nombres);
    for (const std::string& n : nombres) ponerIconoNodo(*new QTreeWidgetItem(nodoCondiciones_, {aUnicode(n)}), condicion);
    tvGeometria->expandAll();
    rellenarListas();
}

// Floors and spaces marked by whether they have a condition (a space also by its floor's
// or the building's).
void TforVentanaAsignarPropiedades::actualizarImagenes() {
    QTreeWidgetItem* raiz = tvGeometria->topLevelItem(0);
    // With an empty tree, or one that starts with the conditions folder, there is no building to
    // mark.
    if (!raiz || raiz == nodoCondiciones_) return;
    Edificio* edificio = Edificio::dameInstancia();
    for (int i = 0; i < raiz->childCount(); ++i) {
        QTreeWidgetItem* nodo = raiz->child(i);
        ObjetoBase* planta = edificio->buscarPorNombre(desdeUnicode(nodo->text(0)));
        // A node whose name no longer leads to a floor keeps the icon it has.
        if (!planta || planta->dameTipo() != tipoPlanta) continue;
        ponerIconoNodo(*nodo, conCondicion(*planta, "Condici\xF3n operaci\xF3n") ? plantaCon : plantaSin);
        for (int j = 0; j < nodo->childCount(); ++j) {
            ObjetoBase* espacio = planta->buscarPorNombre(desdeUnicode(nodo->child(j)->text(0)));
            if (espacio && espacio->dameTipo() == tipoEspacio) ponerIconoNodo(*nodo->child(j), conCondicion(*espacio, "CondicionesOperacionales") ? espacioCon : espacioSin);
        }
    }
}

// Forgets what was shown, for when the project is closed or replaced. The building and the
// conditions are not touched.
void TforVentanaAsignarPropiedades::limpiar() {
    delete condicionTemporal_;
    // Set to null before the tree is cleared: clearing can change the current item and run
    // tvGeometriaChange, which deletes this pointer too.
    condicionTemporal_ = nullptr;
    condicionMostrada_ = nullptr;
    formularioModificado_ = false;
    tvGeometria->clear();
    nodoCondiciones_ = nullptr;
}

// Reloads the entries that come from the project: schedules by group, gain descriptions by type,
// and condition names. Lists without a group keep their fixed entries.
void TforVentanaAsignarPropiedades::rellenarListas() {
    for (const Lista& l : listas_) {
        if (!l.grupoHorarios) continue;
        const QString antes = l.control->currentText();
        ListaTextos nombres;
        bdHorariosAnuales::dameInstancia(3)->listarNombresPorClave(nombres, l.grupoHorarios);
        l.control->clear();
        l.control->addItems(textos(nombres));
        // The choice is restored by its text, as positions may have moved. A schedule that is gone
        // gives -1, which leaves the combo without a selection, and leerCondicion then skips it.
        l.control->setCurrentIndex(l.control->findText(antes));
    }
    // The choice in these two is not kept here. After a breakdown, desglose calls
    // mostrarCondicion, which selects the condition's description again.
    for (auto [combo, tipo] : {std::pair{cbDescripcionO, "Ocupaci\xF3n"}, std::pair{cbDescripcionE, "Equipo"}}) {
        ListaTextos nombres;
        bdDescripcionCondicion::dameInstancia()->listarNombresPorClave(nombres, tipo);
        combo->clear();
        // This last entry is a choice for the user and not a description in the library, so
        // leerCondicion does not write it into the condition.
        combo->addItems(textos(nombres) << QStringLiteral("Definido por usuario"));
    }
    rellenarNombres(true);
}

// The name combo: the project's conditions, then (on activation) the standard ones.
void TforVentanaAsignarPropiedades::rellenarNombres(bool conEstandar) {
    ListaTextos condiciones;
    proyecto()->listarNombres(condiciones);
    if (auto* estandar = bdCondicionOperacion::dameInstancia(0); conEstandar && estandar) estandar->listarNombres(condiciones);
    // Clearing and filling the combo changes its edit text, so the name the user had there is
    // saved and put back afterwards.
    const QString nombre = cbNombre->currentText();
    cbNombre->clear();
    cbNombre->addItems(textos(condiciones));
    cbNombre->setEditText(nombre);
}

// Fills the whole form from a condition and remembers it as the one that desglose will work on.
// The reference is kept as a pointer, so the condition must outlive its display or the pointer
// must be reset, as tvGeometriaChange, limpiar and tvGeometriaKeyUp do. The modified flag is left
// to the callers.
void TforVentanaAsignarPropiedades::mostrarCondicion(CondicionOperacion& c) {
    condicionMostrada_ = &c;
    // Stored values of the previous condition must go, or textoCaja could return one of them for a
    // box that happens to show the same text.
    mostrados_.clear();
    for (const Edicion& e : ediciones_) mostrarValor(e.control, c, e.propiedad);
    for (const Lista& l : listas_) {
        std::string v;
        c.dameTexto(l.propiedad, v);
        // A text missing from the list gives -1 and shows an empty combo, which leerCondicion
        // later leaves out.
        l.control->setCurrentIndex(l.control->findText(aUnicode(v)));
    }
    for (const ParRadio& par : pares_) {
        // The first unit is the default when the getter leaves the flag untouched.
        unsigned char primero = 1;
        c.dameBooleano(par.bandera, primero);
        (primero ? par.primero : par.segundo)->setChecked(true);
        // Only the unit in force has a value. The other edit is cleared so that a number in the
        // wrong unit is not left over from the previous condition.
        mostrarValor(primero ? par.edPrimero : par.edSegundo, c, par.valor);
        (primero ? par.edSegundo : par.edPrimero)->clear();
        actualizarPar(par);
    }
    // Setting controls in code emits neither `activated` nor `clicked`, so the enabled states are
    // brought up to date by direct calls here and below.
    actualizarConsignas();
    (c.dameInfiltracionPorCaudal() ? rbCaudal : rbRenovaciones)->setChecked(true);
    actualizarInfiltracion();
    mostrarCargaPunta(c);
    cbNombre->setEditText(aUnicode(c.dameNombre()));
}

// Writes the form into a condition, the reverse of mostrarCondicion. It does no checking, so both
// callers run comprobarCajasNumero first. Disabled edits and lists without a selection keep what
// the condition already has.
void TforVentanaAsignarPropiedades::leerCondicion(CondicionOperacion& c) {
    // The equipment total is never typed, yet it goes with the condition it is accepted into.
    for (const Edicion& e : ediciones_)
        if (e.control->isEnabled() || e.control == edPotEqu) c.ponTexto(e.propiedad, textoCaja(e.control));
    for (const Lista& l : listas_)
        if (l.control->currentIndex() >= 0 && l.control->currentText() != QStringLiteral("Definido por usuario"))
            c.ponTexto(l.propiedad, desdeUnicode(l.control->currentText()));
    for (const ParRadio& par : pares_) {
        // The checked unit decides the flag, which edit is read and how ponTextoVentana is told to
        // take the number, so the three cannot disagree.
        const bool primero = par.primero->isChecked();
        c.ponBooleano(par.bandera, primero ? 1 : 0);
        c.ponTextoVentana(par.valor, primero, textoCaja(primero ? par.edPrimero : par.edSegundo));
    }
    c.ponInfiltracionPorCaudal(rbCaudal->isChecked());
    leerCargaPunta(c);
}

// Shows a number shortened for reading and remembers the full value beside it. A property that
// gives no real number is shown as text.
void TforVentanaAsignarPropiedades::mostrarValor(QLineEdit* caja, CondicionOperacion& c, const char* propiedad) {
    // NaN serves as a mark: if it is still there after the call, dameReal supplied no number and
    // the text getter is used.
    float v = std::numeric_limits<float>::quiet_NaN();
    c.dameReal(propiedad, v);
    if (std::isnan(v)) {
        std::string texto;
        c.dameTexto(propiedad, texto);
        caja->setText(aUnicode(texto));
        // With no number behind it, the box must be read as it stands.
        mostrados_.erase(caja);
        return;
    }
    caja->setText(aUnicode(FormatoUso::fijo(v, 2)));
    // Nine significant digits are enough to recover a float exactly. One third, for example, is
    // kept as 0.333333343.
    char guardado[32];
    std::snprintf(guardado, sizeof guardado, "%.9g", static_cast<double>(v));   // a float to the last digit
    mostrados_[caja] = {caja->text(), guardado};
}

// Returns the full stored value while the box still has the text that mostrarValor put there, and
// the typed text otherwise. Without this, accepting an untouched form would replace each value by
// its rounded display and count as a change.
std::string TforVentanaAsignarPropiedades::textoCaja(const QLineEdit* caja) const {
    const auto m = mostrados_.find(caja);
    if (m != mostrados_.end() && caja->text() == m->second.texto) return m->second.guardado;
    return desdeUnicode(caja->text());
}

// Finds the project condition of the building or of a space, or null when there is none. It
// expects a building or space node: tvGeometriaChange keeps floors and conditions away from it.
CondicionOperacion* TforVentanaAsignarPropiedades::condicionDelNodo(QTreeWidgetItem* nodo) {
    Edificio* edificio = Edificio::dameInstancia();
    std::string nombre;
    if (nivel(nodo) == 0) {
        edificio->dameTexto("SpaceCondition", nombre);
    } else {
        ObjetoBase* planta = edificio->buscarPorNombre(desdeUnicode(nodo->parent()->text(0)));
        ObjetoBase* espacio = nullptr;
        // The loop condition covers a floor that was not found, in which case the name stays empty
        // and the result is null.
        for (int i = 0; planta && i < planta->dameNumeroHijos(); ++i)
            if (planta->dameHijo(i)->dameNombre() == desdeUnicode(nodo->text(0))) espacio = planta->dameHijo(i);
        if (espacio) espacio->dameTexto("SistemaCondiciones", nombre);
    }
    if (nombre.empty() || nombre == "Ninguno") return nullptr;
    CondicionOperacion* c = proyecto()->buscarCondicion(nombre);
    // Only the building goes on to the search by full name. For a space, an unknown name ends here
    // with null.
    if (c || nivel(nodo) != 0) return c;
    // The building may name its condition by the full name: it is rewritten to the name.
    c = dynamic_cast<CondicionOperacion*>(proyecto()->buscarPorNombreCompleto(nombre));
    if (c) edificio->ponTexto("SpaceCondition", c->dameNombre());
    return c;
}

// Follows the tree's current item: hides the form for the folder and for floors, shows a condition
// node directly, and for the building or a space shows its condition or a temporary one with
// default values.
void TforVentanaAsignarPropiedades::tvGeometriaChange() {
    QTreeWidgetItem* nodo = tvGeometria->currentItem();
    delete condicionTemporal_;
    condicionTemporal_ = nullptr;
    // The pointer may refer to the temporary condition just deleted, so it is reset before the
    // early returns.
    condicionMostrada_ = nullptr;
    // Floors and conditions are both at level 1, so the parent is what tells them apart.
    const bool condiciones = nodo && (nodo == nodoCondiciones_ || nodo->parent() == nodoCondiciones_);
    const bool visible = nodo && nodo != nodoCondiciones_ && !(nivel(nodo) == 1 && !condiciones);
    pcPagina->setVisible(visible);
    btnAceptar->setVisible(visible);
    panelNombre_->setVisible(visible);
    if (!visible) return;
    if (condiciones) {
        if (CondicionOperacion* c = proyecto()->buscarCondicion(desdeUnicode(nodo->text(0)))) mostrarCondicion(*c);
        return;
    }
    CondicionOperacion* c = condicionDelNodo(nodo);
    if (!c) {
        // The form needs an object to show and desglose one to work on. This one stays outside the
        // project, and its values reach it only when accepted into a real condition.
        condicionTemporal_ = new CondicionOperacion("Condici\xF3n");
        c = condicionTemporal_;
    }
    mostrarCondicion(*c);
    // The space's icon is refreshed from what was just found, in case its assignment changed since
    // the tree was loaded.
    if (nivel(nodo) == 2) ponerIconoNodo(*nodo, condicionTemporal_ ? espacioSin : espacioCon);
    rellenarNombres(false);
    // Cleared last, once the form shows the stored values. From here on only an edit by the user,
    // or a breakdown, raises it.
    formularioModificado_ = false;
}

// Gathers the boxes to check before a write, each with its title and permitted range. Of each
// radio pair only the checked side is included, as the other is not stored.
std::vector<std::pair<QLineEdit*, CampoNumero>> TforVentanaAsignarPropiedades::cajasNumero() const {
    std::vector<std::pair<QLineEdit*, CampoNumero>> cajas;
    // An empty box is refused as a word is: the setter would store its default (the other
    // side of a pair just chosen starts empty).
    const auto anadir = [&](QLineEdit* caja, const std::string& titulo, const char* propiedad) {
        cajas.push_back({caja, campoConRango<CondicionOperacion>(titulo, propiedad)});
    };
    for (const Edicion& e : ediciones_)
        if (e.control != edPotEqu) anadir(e.control, e.propiedad, e.propiedad);
    for (const ParRadio& par : pares_) {
        const bool primero = par.primero->isChecked();
        const QRadioButton* radio = primero ? par.primero : par.segundo;
        QLineEdit* caja = primero ? par.edPrimero : par.edSegundo;
        // The range of the unit checked, as the condition takes it from this window.
        float minimo = 0, maximo = 0, defecto = 0;
        // A unit without a range of its own is not checked.
        if (!CondicionOperacion::dameRangoVentana(par.valor, primero, minimo, maximo, defecto)) continue;
        // The title includes the unit, as in "Potencia de equipos (kW)", so a message can tell the
        // two edits of a pair apart.
        cajas.push_back({caja, CampoNumero(std::string(par.titulo) + " (" + desdeUnicode(radio->text()) + ")",
                                           minimo, maximo)});
    }
    // These two boxes are outside the register of edits and matter only in the mode with imposed
    // temperatures, the same test that leerCargaPunta makes before storing them.
    if (dameModoCargaPunta().temperaturasImpuestas()) {
        anadir(edTemVer, "Temperatura verano", "Temperatura verano");
        anadir(edTemInv, "Temperatura invierno", "Temperatura invierno");
    }
    return cajas;
}

// Stores the form in a condition, existing or new, and assigns it to the selected elements. The
// checks and the question come before the first write, so leaving at either of them changes
// nothing.
void TforVentanaAsignarPropiedades::btnAceptarClick() {
    // A box out of its range would be stored as the default, one that is no number silently.
    if (!comprobarCajasNumero(cajasNumero())) return;
    const std::string nombre = desdeUnicode(cbNombre->currentText());
    // Taken before a condition is created or written, so that a new condition also counts as a
    // change.
    const std::string antes = firmaCondiciones();
    CondicionOperacion* destino = proyecto()->buscarCondicion(nombre);
    // An existing condition with an unmodified form is only being assigned, so there is nothing to
    // ask.
    if (destino && formularioModificado_) {
        // The first literal is split after \xBF because D and e are hexadecimal digits and would
        // be read as part of the escape.
        const auto r = damePuertoUI().preguntarConCancelar(
            "\xBF" "Desea modificar la condici\xF3n (SI) o crear una nueva (NO)?\n", "Informaci\xF3n");
        if (r == PuertoUI::Respuesta::cancelar) return;
        if (r == PuertoUI::Respuesta::no) destino = nullptr;
    }
    if (!destino) {
        // The name is still taken when the user answered NO, and may also be empty. Both cases get
        // a unique name based on "Condición"; otherwise the typed name is used.
        const std::string nuevo = proyecto()->buscarCondicion(nombre) || nombre.empty()
                                      ? proyecto()->crearHijoNombreUnico("Condici\xF3n", CondicionOperacion::codigo)
                                      : proyecto()->crearHijo(nombre, CondicionOperacion::codigo, 0);
        // The lookup uses the name that the creation returned, which may not be the one in the
        // combo.
        destino = proyecto()->buscarCondicion(nuevo);
        if (!destino) return;
        ponerIconoNodo(*new QTreeWidgetItem(nodoCondiciones_, {aUnicode(nuevo)}), condicion);
    }
    leerCondicion(*destino);
    // This string hides the constant of the same name for the rest of the method. It is read back
    // after leerCondicion, so the elements receive the space type that the condition really holds.
    std::string tipoEspacio;
    destino->dameTexto("Tipo espacio", tipoEspacio);
    // A condition in the selection, or a floor or space the building no longer has, ends
    // the assignment there: the elements before it keep the condition, and the assignment
    // is not complete. The condition is written either way, so the project has changed.
    std::vector<ElementoCondicion> elementos;
    bool completa = true;
    for (QTreeWidgetItem* n : tvGeometria->selectedItems()) {
        if (n == nodoCondiciones_ || n->parent() == nodoCondiciones_) {
            completa = false;
            break;
        }
        // The level gives the kind of element, and the names come from the node and its parent. A
        // space "E1" under floor "P1" becomes {espacio, "P1", "E1"}.
        if (nivel(n) == 0) elementos.push_back({ElementoCondicion::Tipo::edificio, "", ""});
        else if (nivel(n) == 1) elementos.push_back({ElementoCondicion::Tipo::planta, desdeUnicode(n->text(0)), ""});
        else elementos.push_back({ElementoCondicion::Tipo::espacio, desdeUnicode(n->parent()->text(0)), desdeUnicode(n->text(0))});
    }
    // The returned count is compared with the number requested; a lower one means that the
    // assignment stopped before the end.
    if (asignarCondicion(*Edificio::dameInstancia(), destino->dameNombre(), tipoEspacio, elementos) !=
        static_cast<int>(elementos.size()))
        completa = false;
    // Accepting what is already stored keeps the results.
    if (firmaCondiciones() != antes) dameCambios().ponBooleano("Cambios", 1);
    actualizarImagenes();
    // Showing the condition again replaces the typed texts with the stored values and renews the
    // remembered full numbers.
    mostrarCondicion(*destino);
    // After an incomplete assignment the flag is left as it was, so accepting modified values
    // again still asks whether to change the condition.
    if (completa) formularioModificado_ = false;
}

// Opens the breakdown of occupancy or equipment gains for the shown condition, then stores the
// form and the breakdown in it. `tipo` selects the kind, and the combo's text names the
// description to start from.
void TforVentanaAsignarPropiedades::desglose(const char* tipo, QComboBox* combo) {
    if (!condicionMostrada_) return;
    // The boxes are written into the shown condition with the breakdown: a bad one would
    // replace its value by the default.
    if (!comprobarCajasNumero(cajasNumero())) return;
    // The copy is made before `preparar` and the dialog can alter the library of descriptions, so
    // that a cancel can put it back.
    DesgloseGanancias::CopiaDescripciones antes(*bdDescripcionCondicion::dameInstancia());
    DescripcionCondicion* d = DesgloseGanancias::preparar(*condicionMostrada_, tipo, desdeUnicode(combo->currentText()));
    if (!d) return;
    const bool ocupacion = std::string(tipo) == "Ocupaci\xF3n";
    // The description saved may be another than the one opened: the dialog can pick one by
    // name or make one under a new name.
    d = editor_ ? editor_(*d) : TforDescripcionCondicion::editar(this, *d, ocupacion);
    // A cancelled breakdown writes nothing, in the condition or the library, and the boxes
    // keep what was typed.
    if (!d) {
        antes.restaurar();
        return;
    }
    d->ponBooleano("Modificado", 1);
    const std::string firma = firmaCondiciones();
    // The form goes in first and the breakdown after it. In the reverse order, the old description
    // and totals still in the controls would overwrite what `aplicar` sets.
    leerCondicion(*condicionMostrada_);
    DesgloseGanancias::aplicar(*condicionMostrada_, *d, tipo);
    // The shown condition may be one of the project's: the results no longer hold.
    if (firmaCondiciones() != firma) dameCambios().ponBooleano("Cambios", 1);
    // The dialog may have added or renamed a description. The combos need the new names before
    // mostrarCondicion can select one of them.
    rellenarListas();
    mostrarCondicion(*condicionMostrada_);
    // A breakdown counts as an edit, so accepting it into an existing condition asks first.
    formularioModificado_ = true;
}

// Builds the peak load page: the type of space, the calculation mode for a conditioned one, two
// weighting coefficients and the level buttons. The radio buttons are not in the registers;
// mostrarCargaPunta and leerCargaPunta handle them together as one text property.
QWidget* TforVentanaAsignarPropiedades::paginaCargaPunta() {
    auto* p = new QWidget();
    auto* columna = new QVBoxLayout(p);
    auto* calculo = new QGroupBox(QStringLiteral("Condiciones de C\u00E1lculo"), p);
    auto* radios = new QGridLayout(calculo);
    // Marks the form on `clicked`, which only the user causes, so checking a button while showing
    // a condition does not count as an edit.
    auto radio = [&](const char* texto) {
        auto* r = new QRadioButton(aUnicode(texto), calculo);
        connect(r, &QRadioButton::clicked, this, [this] { formularioModificado_ = true; });
        return r;
    };
    rbAcondicionado = radio("Acondicionado");
    rbMultizona = radio("Multizona");
    rbTemImp = radio("Temperatura impuesta");
    rbTemMed = radio("Temperatura media entre el local y el exterior");
    rbTemMedPon = radio("Temperatura media ponderada entre el local  y el exterior");
    rbNoAcondicionado = radio("No acondicionado");
    rbNoHabitable = radio("No habitable");
    rbNoHabitable->hide();
    // The buttons share one parent, so two groups are needed to keep the choice of type
    // independent from the choice of mode.
    auto* tipo = new QButtonGroup(this);
    for (QRadioButton* r : {rbAcondicionado, rbNoAcondicionado, rbNoHabitable}) tipo->addButton(r);
    modos_ = new QButtonGroup(this);
    for (QRadioButton* r : {rbMultizona, rbTemImp, rbTemMed, rbTemMedPon}) modos_->addButton(r);
    // `idToggled` is also emitted when code checks a button, so the enabled states follow both the
    // user and mostrarCargaPunta. The modes go first because the temperatures depend on their
    // enabled state.
    connect(tipo, &QButtonGroup::idToggled, this, [this] {
        actualizarModosAcondicionado();
        actualizarTemperaturasImpuestas();
    });
    connect(modos_, &QButtonGroup::idToggled, this,
            [this] { actualizarTemperaturasImpuestas(); });
    // Not created through `edicion`, because these are read and stored only when temperatures are
    // imposed.
    edTemVer = new QLineEdit(calculo);
    edTemInv = new QLineEdit(calculo);
    for (QLineEdit* e : {edTemVer, edTemInv})
        connect(e, &QLineEdit::textEdited, this, [this] { formularioModificado_ = true; });
    radios->addWidget(rbAcondicionado, 0, 0, 1, 8);
    radios->addWidget(rbMultizona, 1, 1, 1, 7);
    radios->addWidget(rbTemImp, 2, 1);
    radios->addWidget(new QLabel(QStringLiteral("Verano"), calculo), 2, 2);
    radios->addWidget(edTemVer, 2, 3);
    radios->addWidget(new QLabel(QStringLiteral("\u00BAC"), calculo), 2, 4);
    radios->addWidget(new QLabel(QStringLiteral("Invierno"), calculo), 2, 5);
    radios->addWidget(edTemInv, 2, 6);
    radios->addWidget(new QLabel(QStringLiteral("\u00BAC"), calculo), 2, 7);
    radios->addWidget(rbTemMed, 3, 1, 1, 7);
    radios->addWidget(rbTemMedPon, 4, 1, 1, 7);
    radios->addWidget(rbNoAcondicionado, 5, 0, 1, 8);
    radios->addWidget(rbNoHabitable, 6, 0, 1, 8);
    radios->setColumnMinimumWidth(0, 20);
    columna->addWidget(calculo);
    auto* ponderacion = new QGroupBox(QStringLiteral("Coeficiente de ponderaci\u00F3n para fuentes internas"), p);
    auto* filas = new QFormLayout(ponderacion);
    // The property names here are spelled apart from the labels and must stay as the condition
    // knows them.
    filas->addRow(QStringLiteral("Calefacci\u00F3n"), edicion("Calefaci\xF3n"));
    filas->addRow(QStringLiteral("Refrigeraci\u00F3n"), edicion("Refrigeraci\xF3n"));
    columna->addWidget(ponderacion);
    rgNiveles = new QGroupBox(QStringLiteral("Percentiles meteorol\u00F3gicos"), p);
    // This layout becomes the one that rellenarNiveles obtains from the box to add its buttons.
    new QVBoxLayout(rgNiveles);
    niveles_ = new QButtonGroup(this);
    // Connected to the group and not to the buttons, which rellenarNiveles deletes and makes
    // again.
    connect(niveles_, &QButtonGroup::idClicked, this, [this] { formularioModificado_ = true; });
    columna->addWidget(rgNiveles);
    columna->addStretch();
    rellenarNiveles(1);
    actualizarModosAcondicionado();
    actualizarTemperaturasImpuestas();
    return p;
}

// Replaces the level buttons with `cuenta` new ones and checks the first. Ids start at 0 and
// labels at 1, so id 0 is "Nivel1"; the condition stores the number of the label. Zero leaves the
// box empty.
void TforVentanaAsignarPropiedades::rellenarNiveles(int cuenta) {
    // `buttons()` returns a list of its own, so removing from the group inside the loop does not
    // disturb the iteration.
    for (QAbstractButton* b : niveles_->buttons()) {
        niveles_->removeButton(b);
        delete b;
    }
    for (int i = 0; i < cuenta; ++i) {
        auto* r = new QRadioButton(QStringLiteral("Nivel%1").arg(i + 1), rgNiveles);
        niveles_->addButton(r, i);
        rgNiveles->layout()->addWidget(r);
    }
    if (cuenta > 0) niveles_->button(0)->setChecked(true);
}

void TforVentanaAsignarPropiedades::actualizarModosAcondicionado() {
    // Disabled modes keep their check mark, so the previous mode returns when the space is
    // conditioned again.
    for (QAbstractButton* r : modos_->buttons()) r->setEnabled(rbAcondicionado->isChecked());
}

void TforVentanaAsignarPropiedades::actualizarTemperaturasImpuestas() {
    // Being checked is not enough: the mode stays checked but disabled for an unconditioned space.
    // actualizarModosAcondicionado must therefore have run before this.
    const bool impuestas = rbTemImp->isChecked() && rbTemImp->isEnabled();
    for (QLineEdit* e : {edTemVer, edTemInv}) e->setEnabled(impuestas);
}

// Reads the radio buttons into the value that is written as text. The hidden "No habitable" button
// counts as not conditioned.
ModoCargaPunta TforVentanaAsignarPropiedades::dameModoCargaPunta() const {
    ModoCargaPunta m;
    m.acondicionado = rbAcondicionado->isChecked();
    m.noAcondicionado = rbNoAcondicionado->isChecked() || rbNoHabitable->isChecked();
    const QAbstractButton* modos[] = {rbMultizona, rbTemImp, rbTemMed, rbTemMedPon};
    // The modes are numbered from 1 in the order of this array, so rbTemImp at position 1 becomes
    // mode 2. mostrarCargaPunta uses the same order and subtracts the 1, so both arrays must
    // change together.
    for (int i = 0; i < 4; ++i)
        if (modos[i]->isChecked()) m.modo = ModoCargaPunta::Modo(i + 1);
    return m;
}

void TforVentanaAsignarPropiedades::mostrarCargaPunta(CondicionOperacion& c) {
    std::string texto;
    c.dameTexto("Carga punta", texto);
    // Starts from what the form shows. If the text cannot be read, the radio buttons are left as
    // they are.
    ModoCargaPunta m = dameModoCargaPunta();
    if (m.leerTexto(texto)) {
        (m.acondicionado ? rbAcondicionado : rbNoAcondicionado)->setChecked(true);
        QRadioButton* modos[] = {rbMultizona, rbTemImp, rbTemMed, rbTemMedPon};
        // The mode is restored only for a conditioned space; otherwise the mode last checked
        // stays, disabled.
        if (m.acondicionado) modos[m.modo - 1]->setChecked(true);
    }
    if (m.temperaturasImpuestas()) {
        mostrarValor(edTemVer, c, "Temperatura verano");
        mostrarValor(edTemInv, c, "Temperatura invierno");
    }
    int nivel = 1;
    c.dameEntero("Nivel", nivel);
    // A level without a button is ignored and the current check mark stays. Level 1 is assumed
    // when the condition gives none.
    if (QAbstractButton* b = niveles_->button(nivel - 1)) b->setChecked(true);
    actualizarModosAcondicionado();
    actualizarTemperaturasImpuestas();
}

// Writes the peak load choices into the condition. Temperatures are stored only when the mode
// imposes them, so in other modes the condition keeps its earlier ones.
void TforVentanaAsignarPropiedades::leerCargaPunta(CondicionOperacion& c) {
    const ModoCargaPunta m = dameModoCargaPunta();
    const std::string texto = m.dameTexto();
    // An empty text is not written, which leaves the condition's previous choice in place.
    if (!texto.empty()) c.ponTexto("Carga punta", texto);
    if (m.temperaturasImpuestas()) {
        c.ponTexto("Temperatura verano", textoCaja(edTemVer));
        c.ponTexto("Temperatura invierno", textoCaja(edTemInv));
    }
    // With no button checked the id is -1 and the level is not touched.
    if (niveles_->checkedId() >= 0) c.ponEntero("Nivel", niveles_->checkedId() + 1);
}

bool TforVentanaAsignarPropiedades::eventFilter(QObject* objeto, QEvent* e) {
    if (objeto == tvGeometria && e->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete)
        tvGeometriaKeyUp();
    // The event is passed on, so the tree still handles the key in its own way.
    return QWidget::eventFilter(objeto, e);
}

// Deletes the condition of the current node. Nodes outside the conditions folder are ignored, so
// the key never removes a floor or a space.
void TforVentanaAsignarPropiedades::tvGeometriaKeyUp() {
    QTreeWidgetItem* nodo = tvGeometria->currentItem();
    if (!nodo || nodo->parent() != nodoCondiciones_) return;
    const std::string nombre = desdeUnicode(nodo->text(0));
    // The address is taken before the removal and afterwards only compared, never followed.
    CondicionOperacion* condicion = proyecto()->buscarCondicion(nombre);
    // A false answer means that the condition was not removed, so its node stays in the tree.
    if (!eliminarCondicion(*Edificio::dameInstancia(), *proyecto(), nombre)) return;
    // The condition is gone: nothing may show it any more.
    if (condicionMostrada_ == condicion) condicionMostrada_ = nullptr;
    // Deleting the node takes it out of the tree and can move the current item, which runs
    // tvGeometriaChange; the pointer above is cleared before that.
    delete nodo;
}
