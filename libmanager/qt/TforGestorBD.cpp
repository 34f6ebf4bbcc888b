/*
 * Shows a library as a tree on the left and the selected entry's page on the right. What the user
 * does goes to the controller, which the window owns; mostrarEntrada and arbolCambiado redraw the
 * page and the tree from the controller's state. Materials and constructions have pages built once
 * and refilled, while the other four families share mostrarPropiedades, which rebuilds their page
 * for each entry shown. rellenando_ and the signal blockers keep the window's own updates from
 * passing for choices of the user. Texts cross between the library's strings and Qt through
 * aUnicode and desdeUnicode.
 */
#include "TforGestorBD.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QStyle>

#include <algorithm>
#include <cstring>
#include <limits>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "TforLibreria.h"
#include "TforNombreGrupo.h"
#include "common/qt/CajasNumero.h"
#include "common/qt/ControlesEstado.h"
#include "libmanager/FamiliasLibreria.h"
#include "common/Directorios.h"
#include "libmanager/SeleccionLibreria.h"
#include "libmanager/VistaPropiedades.h"
#include "libmanager/VistaGestorBD.h"
#include "library/GestorBD.h"
#include "library/Material.h"
#include "platform/qt/TextoQt.h"

namespace {

// Gives the text of this one node, not a joined path; a null node gives an empty string.
QString ruta(const NodoArbol* n) { return n ? aUnicode(n->dameTexto()) : QString(); }

// A number box of a page: any number passes here, its range is the entry's own check.
CampoNumero campoNumero(const std::string& titulo) {
    // lowest() and not min(): for a double, min() is the smallest positive normal value and would
    // shut out zero and the negative numbers.
    return CampoNumero(titulo, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
}

// A letter of the Symbol font in parentheses, as the captions show the Greek symbols:
// 'a' alpha, 'l' lambda, 'm' mu, 'r' rho.
QString letraSimbolo(char letra) {
    const std::pair<char, char16_t> griegas[] = {{'a', u'\u03B1'}, {'l', u'\u03BB'}, {'m', u'\u03BC'}, {'r', u'\u03C1'}};
    for (const auto& [latina, griega] : griegas)
        if (latina == letra) return QString("(%1)").arg(QChar(griega));
    // A letter outside the table is shown as it is: 'x' gives "(x)".
    return QString("(%1)").arg(QChar(letra));
}

// The tree's image list by image number: folders, the library and the entries of each
// family drawn from the style's own icons.
QList<QIcon> imagenes() {
    // Slots 0 to 20 start with the file icon and three are then replaced. The imagenArbol numbers
    // must lie in that range, since operator[] does not make the list grow.
    QStyle* estilo = QApplication::style();
    QList<QIcon> lista;
    for (int i = 0; i <= 20; ++i) lista << estilo->standardIcon(QStyle::SP_FileIcon);
    lista[imagenArbol::carpetaAbierta] = estilo->standardIcon(QStyle::SP_DirOpenIcon);
    lista[imagenArbol::carpetaCerrada] = estilo->standardIcon(QStyle::SP_DirClosedIcon);
    lista[imagenArbol::libreria] = estilo->standardIcon(QStyle::SP_DriveHDIcon);
    return lista;
}

}  // namespace

DibujoSeccion::DibujoSeccion(QWidget* padre) : QWidget(padre) { setMinimumSize(420, 170); }

void DibujoSeccion::ponCapas(const QStringList& nombres, const QList<double>& espesores,
                             const QStringList& imagenes) {
    // The three lists run in parallel, one position per layer, and the names set how many bands
    // are drawn. A shorter list of thicknesses or pictures does no harm, because value(i) answers
    // 0 or an empty text past its end.
    nombres_ = nombres;
    espesores_ = espesores;
    imagenes_ = imagenes;
    update();
}

void DibujoSeccion::paintEvent(QPaintEvent*) {
    QPainter p(this);
    static const QColor colores[] = {QColor(196, 120, 90), QColor(235, 220, 150), QColor(170, 170, 170),
                                     QColor(140, 180, 210), QColor(200, 160, 200)};
    int x = 32;
    for (int i = 0; i < nombres_.size(); ++i) {
        // 300 pixels stand for one metre: 0.25 gives 75, while 0.001 gives 0.3, which is cut to 0
        // and raised to 2 so that a very thin layer still shows. A thickness of 0 is drawn 2
        // pixels wide too.
        const int ancho = std::max(2, static_cast<int>(300 * espesores_.value(i)));
        const QRect banda(x, 10, ancho, height() - 20);
        // An empty path or a file that does not load gives a null pixmap; the band then takes a
        // colour by its position, so the sixth layer repeats the colour of the first. A picture is
        // stretched to fill the band.
        QPixmap imagen(imagenes_.value(i));
        if (!imagen.isNull()) p.drawPixmap(banda, imagen);
        else p.fillRect(banda, colores[i % 5]);
        p.setPen(Qt::black);
        p.drawRect(banda);
        x += ancho;
    }
}

TforGestorBD::TforGestorBD(std::unique_ptr<VistaGestorBD> controlador, QWidget* padre)
    : QWidget(padre), controlador_(std::move(controlador)), arbol_(new QTreeWidget),
      paginas_(new QStackedWidget), pcBaseDatos_(new QTabWidget), pcOpacos_(new QTabWidget),
      pcSemitransparentes_(new QTabWidget), tsVidrios_(new QWidget), tsMarcos_(new QWidget),
      tsHuecos_(new QWidget), tsPuentes_(new QWidget) {
    controlador_->ponFormulario(this);
    setWindowTitle("Base de datos - ");
    arbol_->setHeaderHidden(true);
    arbol_->setMinimumWidth(193);
    arbol_->setContextMenuPolicy(Qt::CustomContextMenu);
    // With sorting on, siblings stand in the order of their texts and not in that of the
    // controller's tree. An item is therefore matched to its node by the pointer it holds, never
    // by position.
    arbol_->setSortingEnabled(true);
    arbol_->sortByColumn(0, Qt::AscendingOrder);
    // The filter lets eventFilter see the tree's keys, which is how the Delete key is caught.
    arbol_->installEventFilter(this);
    pcOpacos_->setObjectName("pcOpacos");
    pcOpacos_->addTab(crearPaginaMaterial(), "Materiales y productos");
    pcOpacos_->addTab(crearPaginaCerramiento(), "Cerramientos y particiones interiores");
    pcSemitransparentes_->setObjectName("pcSemitransparentes");
    pcSemitransparentes_->addTab(tsVidrios_, "Vidrios");
    pcSemitransparentes_->addTab(tsMarcos_, "Marcos");
    pcSemitransparentes_->addTab(tsHuecos_, "Huecos y lucernarios");
    pcBaseDatos_->setObjectName("pcBaseDatos");
    pcBaseDatos_->addTab(pcOpacos_, "Opacos");
    pcBaseDatos_->addTab(pcSemitransparentes_, "Semitransparentes");
    pcBaseDatos_->addTab(tsPuentes_, aUnicode("Puentes t\xE9rmicos"));
    // Index 0 is a blank page for when there is no entry to show and index 1 holds the tabs;
    // mostrarEntrada uses both numbers.
    paginas_->addWidget(new QWidget);
    paginas_->addWidget(pcBaseDatos_);
    // Bringing a family's page to the front selects its first entry; the pages the window
    // turns itself to show an entry say nothing (their signals are blocked then).
    for (QTabWidget* p : {pcBaseDatos_, pcOpacos_, pcSemitransparentes_})
        connect(p, &QTabWidget::currentChanged, this, [this] { controlador_->seleccionarPrimero(dameFamiliaActiva()); });
    auto* divisor = new QSplitter;
    divisor->addWidget(arbol_);
    divisor->addWidget(paginas_);
    divisor->setStretchFactor(1, 1);
    divisor->setSizes({320, 880});
    auto* caja = new QVBoxLayout(this);
    caja->addWidget(divisor);
    // Refilling the tree changes its current item several times; rellenando_ keeps those changes
    // from reaching the controller as selections. When no item is current the controller is given
    // a null node.
    connect(arbol_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (rellenando_) return;
        auto* nodo = item ? static_cast<NodoArbol*>(item->data(0, Qt::UserRole).value<void*>()) : nullptr;
        controlador_->seleccionarNodo(nodo);
    });
    connect(arbol_, &QTreeWidget::customContextMenuRequested, this, &TforGestorBD::menuArbol);
    ponImagenesArbol(*arbol_, imagenes());
    // The node holds the image number, so the callback runs first and the item's icon is then
    // taken from the node. There is no rellenando_ test here: items that the code itself unfolds
    // take this path as well.
    auto plegar = [](QTreeWidgetItem* item, void (*cambio)(NodoArbol*)) {
        auto* nodo = static_cast<NodoArbol*>(item->data(0, Qt::UserRole).value<void*>());
        cambio(nodo);
        if (nodo) ponerIconoNodo(*item, nodo->dameImagen());
    };
    connect(arbol_, &QTreeWidget::itemExpanded, this,
            [plegar](QTreeWidgetItem* i) { plegar(i, &VistaGestorBD::nodoDesplegado); });
    connect(arbol_, &QTreeWidget::itemCollapsed, this,
            [plegar](QTreeWidgetItem* i) { plegar(i, &VistaGestorBD::nodoPlegado); });
}

// The controller is a member and still alive in this body, so it can be told to let go of the
// window before the window's parts are destroyed.
TforGestorBD::~TforGestorBD() { controlador_->ponFormulario(nullptr); }

// Builds the material page once. mostrarMaterial fills the boxes kept as members and
// aceptarMaterial reads them back; numerosMaterial_ gathers the number boxes with their captions
// for the check made before storing.
QWidget* TforGestorBD::crearPaginaMaterial() {
    auto* pagina = new QWidget;
    auto* f = new QFormLayout(pagina);
    edGrupoMat_ = new QLabel;
    edNombreMat_ = new QLineEdit;
    edNombreMat_->setMaxLength(32);
    rbPropiedades_ = new QRadioButton;
    rbPropiedades_->setChecked(true);
    rbResistencia_ = new QRadioButton;
    edEspesor_ = new QLineEdit;
    edConductividad_ = new QLineEdit;
    edDensidad_ = new QLineEdit;
    edCalor_ = new QLineEdit;
    edResistencia_ = new QLineEdit;
    edVaporP_ = new QLineEdit;
    edVaporR_ = new QLineEdit;
    btnAceptarMat_ = new QPushButton("Aceptar");
    f->addRow("Grupo", edGrupoMat_);
    f->addRow("Nombre", edNombreMat_);
    f->addRow(new QLabel("Propiedades"));
    // Caption, the letter shown in the Symbol font, the box and its unit, in one grid.
    auto* propiedades = new QGridLayout;
    int fila = 0;
    // Adds one row to the grid (radio button, caption, symbol, box, unit) and enters the box in
    // numerosMaterial_. Cells without a radio button or a symbol stay empty, which is why the code
    // that hides a row must test for a null item.
    auto propiedad = [&](QRadioButton* radio, const char* titulo, char letra, QLineEdit* caja, const char* unidad) {
        if (radio) propiedades->addWidget(radio, fila, 0);
        propiedades->addWidget(new QLabel(aUnicode(titulo)), fila, 1);
        if (letra) propiedades->addWidget(new QLabel(letraSimbolo(letra)), fila, 2);
        caja->setAlignment(Qt::AlignRight);
        propiedades->addWidget(caja, fila, 3);
        propiedades->addWidget(new QLabel(aUnicode(unidad)), fila, 4);
        numerosMaterial_.emplace_back(caja, campoNumero(titulo));
        ++fila;
    };
    // Each radio button stands on the first row of the values it governs. Both end up with the
    // same parent widget, so Qt makes them exclude each other without a button group.
    propiedad(rbPropiedades_, "Espesor (d)", 0, edEspesor_, "m");
    propiedad(nullptr, "Conductividad", 'l', edConductividad_, "W/m K");
    propiedad(nullptr, "Densidad", 'r', edDensidad_, "kg/m\xB3");
    propiedad(nullptr, "Calor Espec\xED" "fico (Cp)", 0, edCalor_, "J/kg K");
    propiedad(rbResistencia_, "Resistencia T\xE9rmica (R)", 0, edResistencia_, "m\xB2 K/W");
    propiedad(nullptr, "Factor de resistencia a la difusi\xF3n del vapor de agua", 'm', edVaporP_, "Adimensional");
    propiedad(nullptr, "Resistencia al vapor de agua", 0, edVaporR_, "(m\xB2 s Pa)/Kg");
    // The vapour resistance is shown, never read back: its row stays hidden.
    for (int k = 0; k < propiedades->columnCount(); ++k)
        if (QLayoutItem* i = propiedades->itemAtPosition(fila - 1, k)) i->widget()->hide();
    // Takes edVaporR_ out of the check, as it is the last box added. This has to follow the last
    // propiedad call directly: a row added in between would lose its check, and the hidden box
    // would be checked instead.
    numerosMaterial_.pop_back();
    // Column 5 is empty and takes the spare width, so the boxes and their units stay together on
    // the left.
    propiedades->setColumnStretch(5, 1);
    f->addRow(propiedades);
    edImagenMat_ = new QLineEdit;
    edImagenMat_->setEnabled(false);
    auto* btnDibujoMat = new QPushButton("...");
    auto* dibujo = new QHBoxLayout;
    dibujo->addWidget(edImagenMat_, 1);
    dibujo->addWidget(btnDibujoMat);
    f->addRow("Dibujo representativo", dibujo);
    imgDibujo_ = new QLabel;
    imgDibujo_->setFixedSize(160, 120);
    imgDibujo_->setScaledContents(true);
    f->addRow(imgDibujo_);
    f->addRow(btnAceptarMat_);
    // Choosing a picture changes only the page; the material gets it when "Aceptar" runs
    // aceptarMaterial. Cancelling the dialog gives an empty name and leaves the page as it was.
    connect(btnDibujoMat, &QPushButton::clicked, this, [this] {
        const QString carpeta = aUnicode(dameDirectorios()->dameRutaIMG("Materiales/"));
        const QString f = QFileDialog::getOpenFileName(this, QString(), carpeta, "*.jpg *.bmp *.png");
        if (f.isEmpty() || !QFileInfo::exists(f)) return;
        edImagenMat_->setText(f);
        imgDibujo_->setPixmap(QPixmap(f));
    });
    edNombreMat_->setObjectName("edNombreMat");
    edEspesor_->setObjectName("edEspesor");
    edConductividad_->setObjectName("edConductividad");
    edDensidad_->setObjectName("edDensidad");
    edCalor_->setObjectName("edCalor");
    edResistencia_->setObjectName("edResistencia");
    edVaporP_->setObjectName("edVaporP");
    edVaporR_->setObjectName("edVaporR");
    rbPropiedades_->setObjectName("rbPropiedades");
    rbResistencia_->setObjectName("rbResistencia");
    btnAceptarMat_->setObjectName("btnAceptarMat");
    // Enables the boxes of the kind of material chosen. One connection is enough, because
    // rbPropiedades_ emits toggled both when it is checked and when the other button unchecks it.
    auto prepararTipo = [this] {
        const bool p = rbPropiedades_->isChecked();
        for (QLineEdit* e : {edEspesor_, edConductividad_, edDensidad_, edCalor_}) e->setEnabled(p);
        edResistencia_->setEnabled(!p);
    };
    connect(rbPropiedades_, &QRadioButton::toggled, this, prepararTipo);
    connect(btnAceptarMat_, &QPushButton::clicked, this, &TforGestorBD::aceptarMaterial);
    return pagina;
}

// Builds the construction page once: the grid of layers, a row of boxes describing one layer, the
// buttons that act on the layers, and the section drawing. The layers live in the controller's
// VistaCerramiento; the grid is only a picture of them that mostrarCerramiento redraws.
QWidget* TforGestorBD::crearPaginaCerramiento() {
    auto* pagina = new QWidget;
    auto* v = new QVBoxLayout(pagina);
    auto* cabecera = new QFormLayout;
    edGrupoCer_ = new QLabel;
    edNombreCer_ = new QLineEdit;
    edNombreCer_->setMaxLength(32);
    cabecera->addRow("Grupo", edGrupoCer_);
    cabecera->addRow("Nombre", edNombreCer_);
    v->addLayout(cabecera);
    v->addWidget(new QLabel(aUnicode("Composici\xF3" "n del Cerramiento:")));
    v->addWidget(new QLabel("Verticales (Materiales ordenados de exterior a interior)."));
    v->addWidget(new QLabel("Horizontales (Materiales ordenados de arriba hacia abajo)."));
    rejilla_ = new QTableWidget(0, 7);
    rejilla_->setHorizontalHeaderLabels({aUnicode("N\xBA"), "Material", "Espesor", "Conductividad", "Densidad", "Cp",
                                         aUnicode("Res.T\xE9rmica")});
    rejilla_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    rejilla_->setSelectionBehavior(QAbstractItemView::SelectRows);
    rejilla_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are not edited in place: a layer is changed through the boxes under the grid.
    rejilla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rejilla_->verticalHeader()->hide();
    // The same seven widths stand in mostrarCerramiento as minimum widths; a change here needs the
    // same change there.
    const int anchos[] = {30, 259, 62, 89, 73, 51, 84};
    for (int i = 0; i < 7; ++i) rejilla_->setColumnWidth(i, anchos[i]);
    v->addWidget(rejilla_);
    auto* capa = new QHBoxLayout;
    cbGrupoMaterial_ = new QComboBox;
    losMateriales_ = new QComboBox;
    Edit1_ = new QLineEdit;
    capa->addWidget(new QLabel("Grupo Material"));
    capa->addWidget(cbGrupoMaterial_);
    capa->addWidget(new QLabel("Material"));
    capa->addWidget(losMateriales_, 1);
    capa->addWidget(new QLabel("Espesor (m)"));
    capa->addWidget(Edit1_);
    v->addLayout(capa);
    auto* botones = new QHBoxLayout;
    // The button handlers keep this pointer, so the controller must go on answering the same
    // object for as long as the window lives.
    auto* vista = &controlador_->dameVistaCerramiento();
    // Creates a button whose click runs the action and then redraws the page. The action is
    // captured by copy because it is used long after this function has returned. A return inside
    // an action ends only the action; the redraw still takes place.
    auto comando = [&](const char* nombre, const QString& texto, auto accion) {
        auto* b = new QPushButton(texto);
        b->setObjectName(nombre);
        botones->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, accion] {
            accion();
            mostrarCerramiento();
        });
        return b;
    };
    auto material = [this] { return desdeUnicode(losMateriales_->currentText()); };
    // An empty box is refused as a word is (a box off, for a resistance layer, is not read).
    auto espesorLeido = [this] { return comprobarCajasNumero({{Edit1_, campoNumero("Espesor (m)")}}); };
    // The thickness is checked first, so a refused number ends the action before the layers are
    // touched.
    comando("btnNuevoMaterial", aUnicode("A\xF1" "adir"), [this, vista, material, espesorLeido] {
        if (!espesorLeido()) return;
        std::string e = desdeUnicode(Edit1_->text());
        if (vista->anadirCapa(material(), e)) Edit1_->setText(aUnicode(e));
    });
    comando("btnCambiarCer", "Cambiar", [this, vista, material, espesorLeido] {
        // The row's layer with its box as the row filled it: nothing was typed, nothing changes.
        const int fila = filaElegida();
        // capaEnCaja_ and espesorEnCaja_ hold the row and the text that seleccionarCapa last put
        // in the box. Rows count from 1 and the layers from 0, so row 2 is dameCapas()[1]; the
        // test against size() must come before that access, since the grid has a row beyond the
        // layers.
        if (fila == capaEnCaja_ && Edit1_->text() == espesorEnCaja_ &&
            fila <= static_cast<int>(vista->dameCapas().size()) && material() == vista->dameCapas()[fila - 1])
            return;
        if (!espesorLeido()) return;
        std::string e = desdeUnicode(Edit1_->text());
        if (vista->cambiarCapa(filaElegida(), material(), e)) Edit1_->setText(aUnicode(e));
    });
    comando("btnEliminarCer", "Eliminar", [this, vista] { vista->eliminarCapa(filaElegida()); });
    // The answer is taken as a row counted from 1, while selectRow counts from 0. Selecting here,
    // before the redraw, makes the selection follow the moved layer, because mostrarCerramiento
    // keeps whichever row is current.
    comando("btnSubir", "Subir", [this, vista] { rejilla_->selectRow(vista->subirCapa(filaElegida()) - 1); });
    comando("btnBajar", "Bajar", [this, vista] { rejilla_->selectRow(vista->bajarCapa(filaElegida()) - 1); });
    edU_ = new QLineEdit;
    edU_->setEnabled(false);
    edU_->setMaximumWidth(80);
    botones->addWidget(new QLabel("U"));
    botones->addWidget(edU_);
    botones->addWidget(new QLabel(aUnicode("w/(m\xB2K)")));
    v->addLayout(botones);
    seccion_ = new DibujoSeccion;
    v->addWidget(seccion_);
    btnAceptarCer_ = new QPushButton("Aceptar");
    btnAceptarCer_->setObjectName("btnAceptarCer");
    edNombreCer_->setObjectName("edNombreCer");
    losMateriales_->setObjectName("losMateriales");
    cbGrupoMaterial_->setObjectName("cbGrupoMaterial");
    Edit1_->setObjectName("Edit1");
    v->addWidget(btnAceptarCer_);
    // Only the name is handed over: the buttons above have already applied the layer changes to
    // the controller's VistaCerramiento.
    connect(btnAceptarCer_, &QPushButton::clicked, this, [this] {
        controlador_->aceptarCerramiento(nombreDe(*edNombreCer_));
    });
    // These two connections form a chain: a new group refills the materials, which changes the
    // current material, which rewrites the thickness box. Code that wants its own thickness in the
    // box must set it after the group and the material.
    connect(cbGrupoMaterial_, &QComboBox::currentTextChanged, this, &TforGestorBD::rellenarMateriales);
    connect(losMateriales_, &QComboBox::currentTextChanged, this, [this, vista](const QString& m) {
        std::string e;
        // espesorEditable has to run before the text is set, since e is also its way of handing
        // over the thickness to show.
        Edit1_->setEnabled(vista->espesorEditable(desdeUnicode(m), e));
        Edit1_->setText(aUnicode(e));
    });
    connect(rejilla_, &QTableWidget::currentCellChanged, this, &TforGestorBD::seleccionarCapa);
    return pagina;
}

// Counts rows from 1, as VistaCerramiento is addressed; with no current row currentRow() is -1 and
// the answer is 0.
int TforGestorBD::filaElegida() const { return rejilla_->currentRow() + 1; }

// setText cuts a name to the box's maximum length (32 in the name boxes), so the text is read back
// from the box and registered together with the full name. nombreDe later passes the box's text to
// the same register. The object name is the key, so it must be set on the box before this call.
void TforGestorBD::mostrarNombre(QLineEdit& caja, const std::string& nombre) {
    caja.setText(aUnicode(nombre));
    nombres_.mostrar(caja.objectName().toStdString(), desdeUnicode(caja.text()), nombre);
}

std::string TforGestorBD::nombreDe(const QLineEdit& caja) const {
    return nombres_.texto(caja.objectName().toStdString(), desdeUnicode(caja.text()));
}

// A layer row points the material lists and the thickness box at its layer; "Subir" and
// "Bajar" only where the layer can move.
void TforGestorBD::seleccionarCapa(int fila) {
    // The layer's material is found again by the name in column 1. No row, an empty cell or a name
    // the library lacks gives a null m, which disables both move buttons and clears the thickness
    // box.
    const auto* c = rejilla_->item(fila, 1);
    ObjetoBase* m = c ? controlador_->dameGestor().buscar(Material::codigo, desdeUnicode(c->text())) : nullptr;
    auto* subir = findChild<QPushButton*>("btnSubir");
    auto* bajar = findChild<QPushButton*>("btnBajar");
    subir->setEnabled(m && fila > 0);
    // The last grid row does not count as a layer: with 4 rows the layers are rows 0 to 2, so row
    // 1 can move down (1 < 2) and row 2 cannot.
    bajar->setEnabled(m && fila < rejilla_->rowCount() - 2);
    // Reset before anything is filled, so that on the early return below no layer counts as the
    // one shown in the box.
    capaEnCaja_ = 0;
    if (!m) {
        Edit1_->clear();
        return;
    }
    colorearPorEstado(*Edit1_, clBlack);
    // The order matters. Setting the group refills the materials and setting the material writes
    // that material's thickness, so the row's own thickness comes last. It is then read back from
    // the box, so that "Cambiar" compares like with like.
    cbGrupoMaterial_->setCurrentText(aUnicode(m->dameGrupo()));
    losMateriales_->setCurrentText(c->text());
    Edit1_->setText(aUnicode(controlador_->dameVistaCerramiento().espesorDeFila(fila + 1)));
    capaEnCaja_ = fila + 1;
    espesorEnCaja_ = Edit1_->text();
}

void TforGestorBD::rellenarMateriales(const QString& grupo) {
    ListaTextos nombres;
    controlador_->dameGestor().dameMateriales()->listarNombresDeGrupo(desdeUnicode(grupo), nombres);
    // The list is sorted before the box is filled because the first name added to an empty box
    // becomes the current one, and the thickness box follows it.
    std::sort(nombres.begin(), nombres.end());
    losMateriales_->clear();
    for (const std::string& n : nombres) losMateriales_->addItem(aUnicode(n));
}

void TforGestorBD::rellenarGrupos() {
    ListaTextos grupos;
    controlador_->dameGestor().dameMateriales()->listarGrupos(grupos);
    std::sort(grupos.begin(), grupos.end());
    // unique removes only equal neighbours, so it depends on the sort just before.
    grupos.erase(std::unique(grupos.begin(), grupos.end()), grupos.end());
    // clear() loses the choice, so it is remembered and set again. If that group is no longer
    // there, setCurrentText changes nothing and the first group stays chosen.
    const QString antes = cbGrupoMaterial_->currentText();
    cbGrupoMaterial_->clear();
    for (const std::string& g : grupos) cbGrupoMaterial_->addItem(aUnicode(g));
    if (!antes.isEmpty()) cbGrupoMaterial_->setCurrentText(antes);
}

// Rebuilds the whole tree from the controller's. The items hold bare node pointers, so this has to
// run after nodes are replaced or removed and before the old items are used again.
void TforGestorBD::arbolCambiado() {
    {
        // Hiding the tab in front makes Qt move to another one; without the blocker that would
        // select the first entry of another family. Index 2 is the thermal-bridge tab, third in
        // the order the constructor adds them.
        const QSignalBlocker callado(pcBaseDatos_);
        pcBaseDatos_->setTabVisible(2, controlador_->dameMostrarPuentes());
    }
    // Held over both clear() and the refill, since either one can change the current item.
    rellenando_ = true;
    arbol_->clear();
    if (const NodoArbol* raiz = controlador_->dameArbol().dameRaiz()) {
        auto* item = new QTreeWidgetItem(arbol_);
        rellenarArbol(item, raiz);
        item->setExpanded(true);
    }
    rellenando_ = false;
}

// Fills an item that already belongs to the tree, then creates and fills its children in turn.
// Being in the tree first is needed, because an item can be unfolded or made current only through
// its tree.
void TforGestorBD::rellenarArbol(QTreeWidgetItem* item, const NodoArbol* nodo) {
    item->setText(0, ruta(nodo));
    ponerIconoNodo(*item, nodo->dameImagen());
    // A QVariant cannot carry the const pointer as void*, so const is cast away here; the tree's
    // handlers cast the value back to NodoArbol*.
    item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(const_cast<NodoArbol*>(nodo))));
    for (const auto& h : nodo->dameHijos()) rellenarArbol(new QTreeWidgetItem(item), h.get());
    const NodoArbol* elegido = controlador_->dameArbol().dameSeleccionado();
    // Climbs from the selected node to the root and unfolds this item if its node is met on the
    // way. With library, group and entry in a line and the entry selected, the library and the
    // group are unfolded and the entry is not.
    for (const NodoArbol* s = elegido; s; s = s->damePadre())
        if (s == nodo && s != elegido) item->setExpanded(true);
    if (nodo == elegido) arbol_->setCurrentItem(item);
}

bool TforGestorBD::seleccionarRuta(const QStringList& camino) {
    std::vector<std::string> r;
    for (const QString& t : camino) r.push_back(desdeUnicode(t));
    // A path that leads to no node answers false and changes nothing. Otherwise the tree is
    // rebuilt after the selection, so that its current item follows the controller's.
    NodoArbol* nodo = controlador_->dameArbol().buscarRuta(r);
    if (!nodo) return false;
    controlador_->seleccionarNodo(nodo);
    arbolCambiado();
    return true;
}

void TforGestorBD::mostrarEntrada(int codigo, ObjetoBase* entrada) {
    if (!entrada) {
        paginas_->setCurrentIndex(0);
        return;
    }
    // The material and construction pages read the controller's current entry and not `entrada`,
    // and the property pages take their texts from the controller too. The entry passed in must
    // therefore be the controller's current one.
    ponerFamiliaDelante(codigo);
    if (codigo == Material::codigo) mostrarMaterial();
    else if (codigo == 12) mostrarCerramiento();
    else mostrarPropiedades(codigo, *entrada);
    paginas_->setCurrentIndex(1);
}

namespace {

// Where each family's page sits: the top tab and the tab below it (-1 when none).
struct SitioPagina {
    int codigo, superior, inferior;
};

// The positions repeat the order of the addTab calls: code 16 is in the second top tab, third tab
// below, hence {16, 1, 2}. Moving a tab means changing this table. ponerFamiliaDelante reads it
// from code to tabs and dameFamiliaActiva from tabs to code.
const SitioPagina sitiosPaginas[] = {
    {13, 0, 0}, {12, 0, 1}, {10, 1, 0}, {11, 1, 1}, {16, 1, 2}, {60, 2, -1},
};

}  // namespace

void TforGestorBD::ponerFamiliaDelante(int codigo) {
    // All three tab sets are silenced, as turning any of them would select the family's first
    // entry in place of the one about to be shown. A code not in the table leaves the tabs as they
    // are.
    const QSignalBlocker b1(pcBaseDatos_), b2(pcOpacos_), b3(pcSemitransparentes_);
    for (const SitioPagina& s : sitiosPaginas) {
        if (s.codigo != codigo) continue;
        pcBaseDatos_->setCurrentIndex(s.superior);
        if (s.superior == 0) pcOpacos_->setCurrentIndex(s.inferior);
        if (s.superior == 1) pcSemitransparentes_->setCurrentIndex(s.inferior);
    }
}

int TforGestorBD::dameFamiliaActiva() const {
    const int superior = pcBaseDatos_->currentIndex();
    // A top tab without tabs of its own gives -1, which matches the bridges' row {60, 2, -1}.
    const int inferior = superior == 0 ? pcOpacos_->currentIndex()
                         : superior == 1 ? pcSemitransparentes_->currentIndex()
                                         : -1;
    for (const SitioPagina& s : sitiosPaginas)
        if (s.superior == superior && s.inferior == inferior) return s.codigo;
    return 0;
}

// Only the families shown by mostrarPropiedades have a page here; it uses the answer without a
// test, so it must be called with one of these four codes.
QWidget* TforGestorBD::paginaDe(int codigo) const {
    switch (codigo) {
    case 10: return tsVidrios_;
    case 11: return tsMarcos_;
    case 16: return tsHuecos_;
    case 60: return tsPuentes_;
    default: return nullptr;
    }
}

bool TforGestorBD::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == arbol_ && evento->type() == QEvent::KeyRelease) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // A standard library offers no delete.
        if (tecla->key() == Qt::Key_Delete && !tecla->isAutoRepeat() && !controlador_->esEstandar()) {
            controlador_->eliminar();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void TforGestorBD::mostrarMaterial() {
    const DatosMaterial d = controlador_->mostrarMaterial();
    edGrupoMat_->setText(aUnicode(d.grupo));
    mostrarNombre(*edNombreMat_, d.nombre);
    // Any other word counts as a resistance material. Checking the radio button can run
    // prepararTipo, which enables boxes without asking whether the entry is editable.
    const bool propiedades = d.tipologia == "PROPIEDADES";
    (propiedades ? rbPropiedades_ : rbResistencia_)->setChecked(true);
    edEspesor_->setText(aUnicode(d.espesor));
    edConductividad_->setText(aUnicode(d.conductividad));
    edDensidad_->setText(aUnicode(d.densidad));
    edCalor_->setText(aUnicode(d.calor));
    edResistencia_->setText(aUnicode(d.resistencia));
    edVaporP_->setText(aUnicode(d.vaporP));
    edVaporR_->setText("0.000");
    colorearPorEstado(*edNombreMat_, d.estadoNombre);
    const std::pair<QLineEdit*, Estado> colores[] = {
        {edEspesor_, d.estadoEspesor}, {edConductividad_, d.estadoConductividad}, {edDensidad_, d.estadoDensidad},
        {edCalor_, d.estadoCalor},     {edResistencia_, d.estadoResistencia},     {edVaporP_, d.estadoVaporP}};
    for (const auto& [caja, estado] : colores) colorearPorEstado(*caja, estado);
    // The picture is looked for in the materials' picture folder by its file name.
    const std::string fichero = VistaMaterial::nombreFichero(d.imagen);
    const QString imagen = fichero.empty() ? QString() : aUnicode(dameDirectorios()->dameRutaIMG("Materiales/" + fichero));
    // A picture whose file is not found leaves the path box empty, and aceptarMaterial takes an
    // empty box to mean that the picture is unchanged.
    const bool hay = !imagen.isEmpty() && QFileInfo::exists(imagen);
    edImagenMat_->setText(hay ? imagen : QString());
    imgDibujo_->setPixmap(hay ? QPixmap(imagen) : QPixmap());
    // The enabled states are set last, to override what prepararTipo may have done when the radio
    // button was checked above.
    for (QWidget* w : std::initializer_list<QWidget*>{edNombreMat_, rbPropiedades_, rbResistencia_, edVaporP_,
                                                     btnAceptarMat_})
        w->setEnabled(d.editable);
    for (QLineEdit* e : {edEspesor_, edConductividad_, edDensidad_, edCalor_}) e->setEnabled(d.editable && propiedades);
    edResistencia_->setEnabled(d.editable && !propiedades);
}

void TforGestorBD::aceptarMaterial() {
    // An emptied box or a word is refused before anything is stored: the entry keeps its values.
    if (!comprobarCajasNumero(numerosMaterial_)) return;
    // Starts from the material's present values, so whatever is not read from the page below, such
    // as the group, goes back as it was.
    DatosMaterial d = controlador_->mostrarMaterial();
    d.nombre = nombreDe(*edNombreMat_);
    d.tipologia = rbPropiedades_->isChecked() ? "PROPIEDADES" : "RESISTENCIA";
    d.espesor = desdeUnicode(edEspesor_->text());
    d.conductividad = desdeUnicode(edConductividad_->text());
    d.densidad = desdeUnicode(edDensidad_->text());
    d.calor = desdeUnicode(edCalor_->text());
    d.resistencia = desdeUnicode(edResistencia_->text());
    d.vaporP = desdeUnicode(edVaporP_->text());
    // Without a picture shown (its file missing here) the stored name stays.
    if (!edImagenMat_->text().isEmpty()) d.imagen = desdeUnicode(edImagenMat_->text());
    controlador_->aceptarMaterial(d);
}

// Redraws the whole page from the controller's layers. It runs when a construction is shown and
// again after each layer button, so it has to keep the user's selected row.
void TforGestorBD::mostrarCerramiento() {
    ObjetoBase* c = controlador_->dameActual();
    if (!c) return;
    const VistaCerramiento& vista = controlador_->dameVistaCerramiento();
    edGrupoCer_->setText(aUnicode(c->dameGrupo()));
    mostrarNombre(*edNombreCer_, c->dameNombre());
    const auto filas = vista.dameFilas();
    // Read before setRowCount, which may remove the current row.
    const int elegida = rejilla_->currentRow();
    rejilla_->setRowCount(static_cast<int>(filas.size()));
    for (int i = 0; i < static_cast<int>(filas.size()); ++i) {
        const auto& f = filas[i];
        const std::string celdas[] = {f.numero, f.material, f.espesor, f.conductividad, f.densidad, f.calor,
                                      f.resistencia};
        for (int k = 0; k < 7; ++k) {
            auto* item = new QTableWidgetItem(aUnicode(celdas[k]));
            if (k != 1) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The grid takes ownership of the new item and deletes the one it replaces, so filling
            // the same cell again leaks nothing.
            rejilla_->setItem(i, k, item);
        }
    }
    rejilla_->resizeColumnsToContents();
    const int anchos[] = {30, 259, 62, 89, 73, 51, 84};
    // Columns grow with their contents but do not fall below the fixed widths: in the third
    // column, contents 70 wide give 70 and contents 40 wide give 62.
    for (int k = 0; k < 7; ++k) rejilla_->setColumnWidth(k, std::max(anchos[k], rejilla_->columnWidth(k)));
    // The groups must be in their box before a row is selected, because seleccionarCapa picks the
    // layer's group among them.
    rellenarGrupos();
    // With no earlier row (-1) this gives row 0; earlier row 5 with 3 rows left gives row 2. clamp
    // needs an upper limit not below the lower one, so dameFilas has to give at least one row.
    rejilla_->selectRow(std::clamp(elegida, 0, static_cast<int>(filas.size()) - 1));
    // Called directly because selectRow emits no change of cell when the row was already current,
    // and the boxes must be filled again even then.
    seleccionarCapa(rejilla_->currentRow());
    edU_->setText(aUnicode(vista.textoU()));
    QStringList nombres, imagenes;
    QList<double> espesores;
    const Directorios& carpetas = *dameDirectorios();
    for (std::size_t i = 0; i < vista.dameCapas().size(); ++i) {
        nombres << aUnicode(vista.dameCapas()[i]);
        espesores << QString::fromStdString(vista.dameEspesores()[i]).replace(',', '.').toDouble();
        std::string imagen;
        // A layer whose material is not in the library keeps an empty picture name and is drawn as
        // a plain coloured band.
        if (ObjetoBase* m = controlador_->dameGestor().buscar(Material::codigo, vista.dameCapas()[i]))
            m->dameTexto("Imagen", imagen);
        imagen = VistaMaterial::nombreFichero(imagen);
        imagenes << (imagen.empty() ? QString() : aUnicode(carpetas.dameRutaIMG("Materiales/" + imagen)));
    }
    seccion_->ponCapas(nombres, espesores, imagenes);
    const bool editable = !c->esLibreria();
    for (QWidget* w : std::initializer_list<QWidget*>{edNombreCer_, losMateriales_, Edit1_, btnAceptarCer_})
        w->setEnabled(editable);
    for (const char* b : {"btnNuevoMaterial", "btnCambiarCer", "btnEliminarCer", "btnSubir", "btnBajar"})
        if (!editable) findChild<QPushButton*>(b)->setEnabled(false);
}

void TforGestorBD::ponerTitulo(const std::string& titulo) { setWindowTitle(aUnicode(titulo)); }

FormularioGestorBD::Respuesta TforGestorBD::preguntarGuardar() {
    const auto r = QMessageBox::information(this, aUnicode("Informaci\xF3n"),
                                            aUnicode("\xBF" "Desea guardar los cambios?"),
                                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Escape and the window's close button count as Cancel, as the box has a Cancel button, so
    // closing the question does not discard the changes.
    if (r == QMessageBox::Yes) return Respuesta::si;
    if (r == QMessageBox::Cancel) return Respuesta::cancelar;
    return Respuesta::no;
}

bool TforGestorBD::elegirEntradas(SeleccionLibreria& seleccion) {
    TforLibreria dialogo(seleccion, this);
    return dialogo.exec() == QDialog::Accepted;
}

void TforGestorBD::menuArbol(const QPoint& punto) {
    QMenu menu(this);
    // The captions are those of the controller's selected node; `punto` only places the menu.
    for (const std::string& item : controlador_->prepararMenu(controlador_->dameArbol().dameSeleccionado())) {
        QAction* a = menu.addAction(aUnicode(item));
        // Shown only: the tree's own key handler deletes.
        if (item == "Eliminar") a->setShortcut(QKeySequence::Delete);
    }
    // The chosen caption itself serves as the command, so the captions prepararMenu gives and the
    // tests in ejecutarMenu must agree. The point is relative to the tree's viewport, hence the
    // mapping through it.
    if (QAction* a = menu.exec(arbol_->viewport()->mapToGlobal(punto))) ejecutarMenu(a->text());
}

namespace {

// Family code of a pop-up caption that ends in the family's word.
int codigoDeItem(const std::string& item) {
    // Matched by ending: "Crear Vidrio" gives 10. The thermal bridge is listed with and without
    // its accent, as the comparison is byte by byte; a caption that ends in none of these words
    // gives 0.
    const std::pair<const char*, int> familias[] = {
        {"Material", 13}, {"Cerramiento", 12}, {"Vidrio", 10}, {"Marco", 11}, {"Hueco", 16},
        {"Puente t\xE9rmico", 60}, {"Puente Termico", 60}};
    for (const auto& [palabra, codigo] : familias)
        if (item.size() >= std::strlen(palabra) && item.ends_with(palabra)) return codigo;
    return 0;
}

}  // namespace

void TforGestorBD::ejecutarMenu(const QString& texto) {
    const std::string item = desdeUnicode(texto);
    const QString carpeta = aUnicode(dameDirectorios()->dameRutaLIB(""));
    const QString filtro = "Ficheros VORK ( *.bdc) (*.BDC *.bdc)";
    // rfind with position 0 tests how the text begins. The group captions must be tested first,
    // because "Crear grupo" also begins with "Crear" and would be taken for a new entry.
    if (item.rfind("Crear grupo", 0) == 0 || item.rfind("Cambiar grupo", 0) == 0) {
        // The second letter tells the two captions apart: "Cambiar" has 'a' there and "Crear" has
        // 'r'.
        pedirNombreGrupo(item[1] == 'a');
    } else if (item.rfind("Crear", 0) == 0) {
        controlador_->crearElementoFamilia(codigoDeItem(item));
    } else if (item == "Eliminar") {
        controlador_->eliminar();
    } else if (item == "Guardar libreria") {
        controlador_->guardarEnLibreria(
            desdeUnicode(QFileDialog::getSaveFileName(this, aUnicode("Guardar a librer\xED" "a"), carpeta, filtro)));
    } else {
        // Any caption not matched above counts as an import. If the file dialog is cancelled, the
        // controller receives an empty path, as it does when saving.
        controlador_->importarDeLibreria(
            desdeUnicode(QFileDialog::getOpenFileName(this, aUnicode("Abrir librer\xED" "a INP"), carpeta, filtro)));
    }
}

// The group-name dialog; its "Aceptar" creates the group under the selected family node,
// or renames the selected group, and closes it only when the controller takes the name.
void TforGestorBD::pedirNombreGrupo(bool cambiar) {
    VistaGestorBD& c = *controlador_;
    // The handlers hold the controller by reference, which is enough because the dialog is local
    // and exec() returns before this function ends.
    TforNombreGrupo dialogo(cambiar ? TforNombreGrupo::Aceptar([&c](const std::string& n) { return c.cambiarGrupo(n); })
                                    : TforNombreGrupo::Aceptar([&c](const std::string& n) { return c.crearGrupo(n); }),
                            this);
    if (cambiar && c.dameArbol().dameSeleccionado()) dialogo.prepararCambioGrupo(c.dameArbol().dameSeleccionado()->dameTexto());
    dialogo.exec();
}

void TforGestorBD::closeEvent(QCloseEvent* evento) {
    // When cerrar() answers false the event is ignored and the window stays open.
    if (controlador_->cerrar()) evento->accept();
    else evento->ignore();
}

// The page of a glazing, frame, opening type or thermal bridge: group, name and the
// family's boxes (a choice of the library's names where the box names another entry).
namespace {

// The shown value of the box of `propiedad`; "" when there is none.
std::string valorDe(const std::vector<VistaPropiedades::Campo>& campos, const ListaTextos& valores,
                    const char* propiedad) {
    // A null `propiedad`, as in a choice that follows no group box, ends the loop at once. The
    // comparison goes through std::string because == on two char pointers would compare addresses.
    // `valores` must have a text for each row of `campos`.
    for (std::size_t i = 0; propiedad && i < campos.size(); ++i)
        if (std::string(campos[i].propiedad) == propiedad) return valores[i];
    return {};
}

}  // namespace

// A choice of the family's groups, or of its names in `grupo`, with `valor` selected (none
// when it is not offered).
QComboBox* TforGestorBD::crearLista(const VistaPropiedades::Campo& campo, const std::string& valor,
                                    const std::string& grupo) {
    auto* combo = new QComboBox;
    for (const std::string& n : VistaPropiedades::opciones(*controlador_->dameGestor().dameLista(campo.lista), campo, grupo))
        combo->addItem(aUnicode(n));
    // A stored name that is not offered gives index -1, so the box shows nothing. Its empty text
    // then makes VistaPropiedades::aceptar leave the stored name alone.
    combo->setCurrentIndex(combo->findText(aUnicode(valor), Qt::MatchExactly | Qt::MatchCaseSensitive));
    return combo;
}

// The picture of a thermal-bridge type, looked for by its file name in the bridges'
// picture folder: shown with its path when the file is there, nothing otherwise.
static void mostrarDibujo(QLabel& dibujo, QLineEdit& ruta, const std::string& texto) {
    const std::string fichero = VistaMaterial::nombreFichero(texto);
    const QString camino = fichero.empty() ? QString() : aUnicode(dameDirectorios()->dameRutaIMG("Puentes/" + fichero));
    // Returns without touching either widget, so whatever they showed before stays.
    if (camino.isEmpty() || !QFileInfo::exists(camino)) return;
    dibujo.setPixmap(QPixmap(camino));
    ruta.setText(camino);
}

// "Dibujo representativo": the picture, its path (not typed) and "..." to pick another
// from the picture folder. Answers the path box, whose text the page's "Aceptar" stores.
QLineEdit* TforGestorBD::crearDibujo(QFormLayout& f, const std::string& imagen) {
    auto* dibujo = new QLabel;
    dibujo->setObjectName("imgDibujoPue");
    dibujo->setFixedSize(200, 150);
    dibujo->setScaledContents(true);
    dibujo->setFrameShape(QFrame::Box);
    auto* ruta = new QLineEdit;
    auto* elegir = new QPushButton("...");
    elegir->setObjectName("btnDibujoPue");
    elegir->setFixedWidth(30);
    auto* fila = new QHBoxLayout;
    fila->addWidget(ruta);
    fila->addWidget(elegir);
    auto* caja = new QVBoxLayout;
    caja->addWidget(dibujo);
    caja->addLayout(fila);
    // The row is added here, caption included, which is why mostrarPropiedades adds none for a
    // picture.
    f.addRow("Dibujo representativo", caja);
    mostrarDibujo(*dibujo, *ruta, imagen);
    connect(elegir, &QPushButton::clicked, this, [this, dibujo, ruta] {
        const QString carpeta = aUnicode(dameDirectorios()->dameRutaIMG("Puentes/"));
        const QString elegido = QFileDialog::getOpenFileName(this, QString(), carpeta);
        if (elegido.isEmpty() || !QFileInfo::exists(elegido)) return;
        // The picked path is shown first. mostrarDibujo then looks for that file name in the
        // bridges' folder and, if it is there, shows its picture and replaces the path; otherwise
        // the earlier picture stays.
        ruta->setText(elegido);
        mostrarDibujo(*dibujo, *ruta, desdeUnicode(elegido));
    });
    return ruta;
}

// Choosing another group offers that group's names, keeping the chosen one when it is there.
void TforGestorBD::enlazarGrupo(QWidget& pagina, const VistaPropiedades::Campo& campo) {
    // Boxes are found by object name, which mostrarPropiedades sets to the property's name, so
    // both must already be on the page.
    auto* grupo = pagina.findChild<QComboBox*>(campo.grupoDe);
    auto* nombres = pagina.findChild<QComboBox*>(campo.propiedad);
    if (!grupo || !nombres) return;
    // The names box is the connection's context, so the connection ends when the page is rebuilt
    // and the box deleted. `campo` is copied because the handler outlives this call.
    connect(grupo, &QComboBox::currentTextChanged, nombres, [this, campo, nombres](const QString& texto) {
        const ListaTextos opciones =
            VistaPropiedades::opciones(*controlador_->dameGestor().dameLista(campo.lista), campo, desdeUnicode(texto));
        // Worked out before clear(), which would lose the current name.
        const std::string queda = VistaPropiedades::nombreQueQueda(opciones, desdeUnicode(nombres->currentText()));
        nombres->clear();
        for (const std::string& n : opciones) nombres->addItem(aUnicode(n));
        nombres->setCurrentIndex(nombres->findText(aUnicode(queda), Qt::MatchExactly | Qt::MatchCaseSensitive));
    });
}

void TforGestorBD::mostrarPropiedades(int codigo, ObjetoBase& entrada) {
    // Only the shown entry's page holds boxes: the others are emptied.
    for (QWidget* p : {tsVidrios_, tsMarcos_, tsHuecos_, tsPuentes_}) {
        // A widget takes a new layout only once the old one is gone. Deleting a layout leaves its
        // widgets alive, so the page's direct children are deleted next, and their own children go
        // with them.
        delete p->layout();
        for (QWidget* w : p->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) delete w;
    }
    QWidget& pagina = *paginaDe(codigo);
    auto* f = new QFormLayout(&pagina);
    f->addRow("Grupo", new QLabel(aUnicode(entrada.dameGrupo())));
    auto* nombre = new QLineEdit;
    nombre->setMaxLength(32);
    nombre->setObjectName("edNombreProp");
    mostrarNombre(*nombre, entrada.dameNombre());
    f->addRow("Nombre", nombre);
    const auto& campos = VistaPropiedades::dameCampos(codigo);
    // Texts, colours and, further down, boxes all have one position per row of `campos`; the code
    // below and the accept handler pair them by index.
    const ListaTextos valores = controlador_->mostrarPropiedades();
    const std::vector<Estado> colores = VistaPropiedades::estados(entrada, codigo);
    Estado estadoNombre = clBlack;
    entrada.dameEstado("Nombre", estadoNombre);
    colorearPorEstado(*nombre, estadoNombre);
    QList<QWidget*> cajas;
    for (std::size_t i = 0; i < campos.size(); ++i) {
        QWidget* caja = nullptr;
        if (campos[i].lista == VistaPropiedades::casilla) {
            auto* puerta = new QCheckBox(aUnicode(campos[i].titulo));
            puerta->setChecked(valores[i] == "1");
            caja = puerta;
        } else if (campos[i].lista == VistaPropiedades::zona) {
            auto* zona = new QComboBox;
            zona->setEditable(true);
            for (const std::string& z : VistaPropiedades::zonas()) zona->addItem(aUnicode(z));
            // For a stored "F", findText gives -1 and the edit line is left empty; setEditText
            // then writes "F", so a letter outside the list is shown and kept.
            zona->setCurrentIndex(zona->findText(aUnicode(valores[i]), Qt::MatchExactly | Qt::MatchCaseSensitive));
            zona->setEditText(aUnicode(valores[i]));
            caja = zona;
        } else if (campos[i].lista == VistaPropiedades::imagen) {
            caja = crearDibujo(*f, valores[i]);
        } else if (campos[i].lista) {
            // The names offered are those of the group stored in the entry, looked up through the
            // row that grupoDe names.
            caja = crearLista(campos[i], valores[i], valorDe(campos, valores, campos[i].grupoDe));
        } else {
            auto* numero = new QLineEdit(aUnicode(valores[i]));
            numero->setAlignment(Qt::AlignRight);
            caja = numero;
        }
        // The object name is the property's name; enlazarGrupo and the findChild calls below
        // depend on it.
        caja->setObjectName(campos[i].propiedad);
        if (campos[i].lista != VistaPropiedades::casilla && campos[i].lista != VistaPropiedades::imagen)
            colorearPorEstado(*caja, colores[i]);
        cajas << caja;
        QString titulo = aUnicode(campos[i].titulo);
        if (campos[i].simbolo) titulo += " " + letraSimbolo(campos[i].simbolo);
        // A check box carries its caption itself, so it takes the row alone.
        if (campos[i].lista == VistaPropiedades::casilla) {
            f->addRow(caja);
        } else if (campos[i].unidad) {
            auto* fila = new QHBoxLayout;
            fila->addWidget(caja);
            fila->addWidget(new QLabel(aUnicode(campos[i].unidad)));
            fila->addStretch(1);
            f->addRow(titulo, fila);
        } else if (campos[i].lista != VistaPropiedades::imagen) {
            f->addRow(titulo, caja);
        }
    }
    // Done after the loop, when both the group box and the names box exist whatever their order in
    // the table.
    for (const auto& c : campos)
        if (c.grupoDe) enlazarGrupo(pagina, c);
    // A door's air permeability is 60 and fixed; clearing the box leaves 60 to be changed.
    auto* puerta = pagina.findChild<QCheckBox*>("esPuerta");
    auto* permeabilidad = pagina.findChild<QLineEdit*>("Permeabilidad");
    if (puerta && permeabilidad) {
        permeabilidad->setEnabled(!puerta->isChecked());
        // clicked answers the user's own click and not setChecked, so showing an entry does not
        // replace its stored permeability with 60.
        connect(puerta, &QCheckBox::clicked, permeabilidad, [permeabilidad](bool si) {
            permeabilidad->setEnabled(!si);
            permeabilidad->setText("60");
        });
    }
    auto* aceptar = new QPushButton("Aceptar");
    aceptar->setObjectName("btnAceptarProp");
    f->addRow(aceptar);
    const bool editable = !entrada.esLibreria();
    // The opening type's page keeps four boxes that are never shown nor read; they only
    // follow the page's enabled state.
    if (codigo == 16)
        for (const char* n : {"edConductanciaAHue", "edFactorsolarHue", "edConductanciaMHue", "edAbsortividadHue"}) {
            auto* oculta = new QLineEdit(&pagina);
            oculta->setObjectName(n);
            oculta->hide();
            oculta->setEnabled(editable);
        }
    for (int i = 0; i < cajas.size(); ++i) cajas[i]->setEnabled(editable && VistaPropiedades::editable(entrada, campos[i]));
    nombre->setEnabled(editable && VistaPropiedades::puedeCambiar(entrada));
    aceptar->setEnabled(editable);
    // The path is chosen only with the "..." button. This must follow the loop above, which
    // enables the path box with the others on an editable entry.
    if (auto* imagen = pagina.findChild<QLineEdit*>("Imagen")) imagen->setEnabled(false);
    if (auto* elegir = pagina.findChild<QPushButton*>("btnDibujoPue")) elegir->setEnabled(editable);
    // The handler copies the list of boxes but not the boxes. The pointers stay good because the
    // button and the boxes are deleted together when the page is rebuilt.
    connect(aceptar, &QPushButton::clicked, this, [this, nombre, cajas, campos] {
        // The typed numbers are checked before anything is stored; a value that may be
        // missing is left empty to the entry's accept, which says what to do.
        std::vector<std::pair<QLineEdit*, CampoNumero>> numeros;
        for (std::size_t i = 0; i < campos.size(); ++i) {
            auto* caja = qobject_cast<QLineEdit*>(cajas[static_cast<int>(i)]);
            // `caja` is null for choices and check boxes. Testing lista first skips them before
            // the pointer is used, as the rows with lista 0 are the ones built as line edits.
            if (campos[i].lista != 0 || (campos[i].siVacio && caja->text().trimmed().isEmpty())) continue;
            numeros.emplace_back(caja, campoNumero(campos[i].titulo));
        }
        if (!comprobarCajasNumero(numeros)) return;
        ListaTextos textos;
        // One text per box in table order, which is how VistaPropiedades::aceptar pairs them with
        // the properties. The picture's path box is a line edit and falls into the last case.
        for (QWidget* w : cajas) {
            if (auto* casilla = qobject_cast<QCheckBox*>(w)) textos.push_back(casilla->isChecked() ? "1" : "0");
            else if (auto* combo = qobject_cast<QComboBox*>(w)) textos.push_back(desdeUnicode(combo->currentText()));
            else textos.push_back(desdeUnicode(static_cast<QLineEdit*>(w)->text()));
        }
        // The name and the texts are read now and copied into the delayed call, which therefore
        // needs none of the page's boxes when it runs.
        const std::string n = nombreDe(*nombre);
        // Accepting shows the entry again, which rebuilds this page: run it afterwards.
        QTimer::singleShot(0, this, [this, n, textos] { controlador_->aceptarPropiedades(n, textos); });
    });
}
