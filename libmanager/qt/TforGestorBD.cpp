#include "TforGestorBD.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QStyle>

#include <algorithm>
#include <cstring>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QFormLayout>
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

QString ruta(const NodoArbol* n) { return n ? aUnicode(n->dameTexto()) : QString(); }

// The tree's image list by image number: folders, the library and the entries of each
// family drawn from the style's own icons.
QList<QIcon> imagenes() {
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
        const int ancho = std::max(2, static_cast<int>(300 * espesores_.value(i)));
        const QRect banda(x, 10, ancho, height() - 20);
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
      paginas_(new QStackedWidget), otraFamilia_(new QWidget) {
    controlador_->ponFormulario(this);
    setWindowTitle("Base de datos - ");
    arbol_->setHeaderHidden(true);
    arbol_->setMinimumWidth(193);
    arbol_->setContextMenuPolicy(Qt::CustomContextMenu);
    arbol_->setSortingEnabled(true);
    arbol_->sortByColumn(0, Qt::AscendingOrder);
    paginas_->addWidget(new QWidget);
    paginas_->addWidget(crearPaginaMaterial());
    paginas_->addWidget(crearPaginaCerramiento());
    paginas_->addWidget(otraFamilia_);
    auto* divisor = new QSplitter;
    divisor->addWidget(arbol_);
    divisor->addWidget(paginas_);
    divisor->setStretchFactor(1, 1);
    divisor->setSizes({320, 880});
    auto* caja = new QVBoxLayout(this);
    caja->addWidget(divisor);
    connect(arbol_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (rellenando_) return;
        auto* nodo = item ? static_cast<NodoArbol*>(item->data(0, Qt::UserRole).value<void*>()) : nullptr;
        controlador_->seleccionarNodo(nodo);
    });
    connect(arbol_, &QTreeWidget::customContextMenuRequested, this, &TforGestorBD::menuArbol);
    ponImagenesArbol(*arbol_, imagenes());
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

TforGestorBD::~TforGestorBD() { controlador_->ponFormulario(nullptr); }

QWidget* TforGestorBD::crearPaginaMaterial() {
    auto* pagina = new QWidget;
    auto* f = new QFormLayout(pagina);
    edGrupoMat_ = new QLabel;
    edNombreMat_ = new QLineEdit;
    edNombreMat_->setMaxLength(32);
    rbPropiedades_ = new QRadioButton("Propiedades");
    rbResistencia_ = new QRadioButton(aUnicode("Resistencia T\xE9rmica (R)"));
    edEspesor_ = new QLineEdit;
    edConductividad_ = new QLineEdit;
    edDensidad_ = new QLineEdit;
    edCalor_ = new QLineEdit;
    edResistencia_ = new QLineEdit;
    edVaporP_ = new QLineEdit;
    btnAceptarMat_ = new QPushButton("Aceptar");
    f->addRow("Grupo", edGrupoMat_);
    f->addRow("Nombre", edNombreMat_);
    f->addRow(rbPropiedades_);
    f->addRow("Espesor (d)  m", edEspesor_);
    f->addRow(aUnicode("Conductividad (\xEB)  W/m K").replace(QChar(0xEB), QChar(0x3BB)), edConductividad_);
    f->addRow(aUnicode("Densidad (\xF2)  kg/m\xB3").replace(QChar(0xF2), QChar(0x3C1)), edDensidad_);
    f->addRow(aUnicode("Calor Espec\xED" "fico (Cp)  J/kg K"), edCalor_);
    f->addRow(rbResistencia_);
    f->addRow(aUnicode("Resistencia T\xE9rmica (R)  m\xB2 K/W"), edResistencia_);
    f->addRow(aUnicode("Factor de resistencia a la difusi\xF3n del vapor de agua (\xB5)"), edVaporP_);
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
    btnAceptarMat_->setObjectName("btnAceptarMat");
    auto prepararTipo = [this] {
        const bool p = rbPropiedades_->isChecked();
        for (QLineEdit* e : {edEspesor_, edConductividad_, edDensidad_, edCalor_}) e->setEnabled(p);
        edResistencia_->setEnabled(!p);
    };
    connect(rbPropiedades_, &QRadioButton::toggled, this, prepararTipo);
    connect(btnAceptarMat_, &QPushButton::clicked, this, &TforGestorBD::aceptarMaterial);
    return pagina;
}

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
    rejilla_ = new QTableWidget(0, 7);
    rejilla_->setHorizontalHeaderLabels({"", "Material", "Espesor", "Conductividad", "Densidad",
                                         aUnicode("Calor espec\xED" "fico"), "Resistencia"});
    rejilla_->setSelectionBehavior(QAbstractItemView::SelectRows);
    rejilla_->setSelectionMode(QAbstractItemView::SingleSelection);
    rejilla_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rejilla_->verticalHeader()->hide();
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
    auto* vista = &controlador_->dameVistaCerramiento();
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
    comando("btnNuevoMaterial", aUnicode("A\xF1" "adir"), [this, vista, material] {
        std::string e = desdeUnicode(Edit1_->text());
        if (vista->anadirCapa(material(), e)) Edit1_->setText(aUnicode(e));
    });
    comando("btnCambiarCer", "Cambiar", [this, vista, material] {
        std::string e = desdeUnicode(Edit1_->text());
        if (vista->cambiarCapa(filaElegida(), material(), e)) Edit1_->setText(aUnicode(e));
    });
    comando("btnEliminarCer", "Eliminar", [this, vista] { vista->eliminarCapa(filaElegida()); });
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
    connect(btnAceptarCer_, &QPushButton::clicked, this, [this] {
        controlador_->aceptarCerramiento(desdeUnicode(edNombreCer_->text()));
    });
    connect(cbGrupoMaterial_, &QComboBox::currentTextChanged, this, &TforGestorBD::rellenarMateriales);
    connect(losMateriales_, &QComboBox::currentTextChanged, this, [this, vista](const QString& m) {
        std::string e;
        Edit1_->setEnabled(vista->espesorEditable(desdeUnicode(m), e));
        Edit1_->setText(aUnicode(e));
    });
    connect(rejilla_, &QTableWidget::currentCellChanged, this, &TforGestorBD::seleccionarCapa);
    return pagina;
}

int TforGestorBD::filaElegida() const { return rejilla_->currentRow() + 1; }

// A layer row points the material lists and the thickness box at its layer; "Subir" and
// "Bajar" only where the layer can move.
void TforGestorBD::seleccionarCapa(int fila) {
    const auto* c = rejilla_->item(fila, 1);
    ObjetoBase* m = c ? controlador_->dameGestor().buscar(Material::codigo, desdeUnicode(c->text())) : nullptr;
    auto* subir = findChild<QPushButton*>("btnSubir");
    auto* bajar = findChild<QPushButton*>("btnBajar");
    subir->setEnabled(m && fila > 0);
    bajar->setEnabled(m && fila < rejilla_->rowCount() - 2);
    if (!m) {
        Edit1_->clear();
        return;
    }
    cbGrupoMaterial_->setCurrentText(aUnicode(m->dameGrupo()));
    losMateriales_->setCurrentText(c->text());
    if (const auto* e = rejilla_->item(fila, 2)) Edit1_->setText(e->text());
}

void TforGestorBD::rellenarMateriales(const QString& grupo) {
    ListaTextos nombres;
    controlador_->dameGestor().dameMateriales()->listarNombresDeGrupo(desdeUnicode(grupo), nombres);
    std::sort(nombres.begin(), nombres.end());
    losMateriales_->clear();
    for (const std::string& n : nombres) losMateriales_->addItem(aUnicode(n));
}

void TforGestorBD::rellenarGrupos() {
    ListaTextos grupos;
    controlador_->dameGestor().dameMateriales()->listarGrupos(grupos);
    std::sort(grupos.begin(), grupos.end());
    grupos.erase(std::unique(grupos.begin(), grupos.end()), grupos.end());
    const QString antes = cbGrupoMaterial_->currentText();
    cbGrupoMaterial_->clear();
    for (const std::string& g : grupos) cbGrupoMaterial_->addItem(aUnicode(g));
    if (!antes.isEmpty()) cbGrupoMaterial_->setCurrentText(antes);
}

void TforGestorBD::arbolCambiado() {
    rellenando_ = true;
    arbol_->clear();
    if (const NodoArbol* raiz = controlador_->dameArbol().dameRaiz()) {
        auto* item = new QTreeWidgetItem(arbol_);
        rellenarArbol(item, raiz);
        item->setExpanded(true);
    }
    rellenando_ = false;
}

void TforGestorBD::rellenarArbol(QTreeWidgetItem* item, const NodoArbol* nodo) {
    item->setText(0, ruta(nodo));
    ponerIconoNodo(*item, nodo->dameImagen());
    item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(const_cast<NodoArbol*>(nodo))));
    for (const auto& h : nodo->dameHijos()) rellenarArbol(new QTreeWidgetItem(item), h.get());
    const NodoArbol* elegido = controlador_->dameArbol().dameSeleccionado();
    for (const NodoArbol* s = elegido; s; s = s->damePadre())
        if (s == nodo && s != elegido) item->setExpanded(true);
    if (nodo == elegido) arbol_->setCurrentItem(item);
}

bool TforGestorBD::seleccionarRuta(const QStringList& camino) {
    std::vector<std::string> r;
    for (const QString& t : camino) r.push_back(desdeUnicode(t));
    NodoArbol* nodo = controlador_->dameArbol().buscarRuta(r);
    if (!nodo) return false;
    controlador_->seleccionarNodo(nodo);
    arbolCambiado();
    return true;
}

void TforGestorBD::mostrarEntrada(int codigo, ObjetoBase* entrada) {
    if (!entrada) {
        paginas_->setCurrentIndex(0);
    } else if (codigo == Material::codigo) {
        mostrarMaterial();
        paginas_->setCurrentIndex(1);
    } else if (codigo == 12) {
        mostrarCerramiento();
        paginas_->setCurrentIndex(2);
    } else {
        mostrarPropiedades(codigo, *entrada);
        paginas_->setCurrentIndex(3);
    }
}

void TforGestorBD::mostrarMaterial() {
    const DatosMaterial d = controlador_->mostrarMaterial();
    edGrupoMat_->setText(aUnicode(d.grupo));
    edNombreMat_->setText(aUnicode(d.nombre));
    const bool propiedades = d.tipologia == "PROPIEDADES";
    (propiedades ? rbPropiedades_ : rbResistencia_)->setChecked(true);
    edEspesor_->setText(aUnicode(d.espesor));
    edConductividad_->setText(aUnicode(d.conductividad));
    edDensidad_->setText(aUnicode(d.densidad));
    edCalor_->setText(aUnicode(d.calor));
    edResistencia_->setText(aUnicode(d.resistencia));
    edVaporP_->setText(aUnicode(d.vaporP));
    colorearPorEstado(*edNombreMat_, d.estadoNombre);
    // The picture is looked for in the materials' picture folder by its file name.
    const std::string fichero = VistaMaterial::nombreFichero(d.imagen);
    const QString imagen = fichero.empty() ? QString() : aUnicode(dameDirectorios()->dameRutaIMG("Materiales/" + fichero));
    const bool hay = !imagen.isEmpty() && QFileInfo::exists(imagen);
    edImagenMat_->setText(hay ? imagen : QString());
    imgDibujo_->setPixmap(hay ? QPixmap(imagen) : QPixmap());
    for (QWidget* w : std::initializer_list<QWidget*>{edNombreMat_, rbPropiedades_, rbResistencia_, edVaporP_,
                                                     btnAceptarMat_})
        w->setEnabled(d.editable);
    for (QLineEdit* e : {edEspesor_, edConductividad_, edDensidad_, edCalor_}) e->setEnabled(d.editable && propiedades);
    edResistencia_->setEnabled(d.editable && !propiedades);
}

void TforGestorBD::aceptarMaterial() {
    DatosMaterial d = controlador_->mostrarMaterial();
    d.nombre = desdeUnicode(edNombreMat_->text());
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

void TforGestorBD::mostrarCerramiento() {
    ObjetoBase* c = controlador_->dameActual();
    if (!c) return;
    const VistaCerramiento& vista = controlador_->dameVistaCerramiento();
    edGrupoCer_->setText(aUnicode(c->dameGrupo()));
    edNombreCer_->setText(aUnicode(c->dameNombre()));
    const auto filas = vista.dameFilas();
    const int elegida = rejilla_->currentRow();
    rejilla_->setRowCount(static_cast<int>(filas.size()));
    for (int i = 0; i < static_cast<int>(filas.size()); ++i) {
        const auto& f = filas[i];
        const std::string celdas[] = {f.numero, f.material, f.espesor, f.conductividad, f.densidad, f.calor,
                                      f.resistencia};
        for (int k = 0; k < 7; ++k) {
            auto* item = new QTableWidgetItem(aUnicode(celdas[k]));
            if (k != 1) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            rejilla_->setItem(i, k, item);
        }
    }
    rejilla_->resizeColumnsToContents();
    const int anchos[] = {30, 259, 62, 89, 73, 51, 84};
    for (int k = 0; k < 7; ++k) rejilla_->setColumnWidth(k, std::max(anchos[k], rejilla_->columnWidth(k)));
    rellenarGrupos();
    rejilla_->selectRow(std::clamp(elegida, 0, static_cast<int>(filas.size()) - 1));
    seleccionarCapa(rejilla_->currentRow());
    edU_->setText(aUnicode(vista.textoU()));
    QStringList nombres, imagenes;
    QList<double> espesores;
    const Directorios& carpetas = *dameDirectorios();
    for (std::size_t i = 0; i < vista.dameCapas().size(); ++i) {
        nombres << aUnicode(vista.dameCapas()[i]);
        espesores << QString::fromStdString(vista.dameEspesores()[i]).replace(',', '.').toDouble();
        std::string imagen;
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
    for (const std::string& item : controlador_->prepararMenu(controlador_->dameArbol().dameSeleccionado()))
        menu.addAction(aUnicode(item));
    if (QAction* a = menu.exec(arbol_->viewport()->mapToGlobal(punto))) ejecutarMenu(a->text());
}

namespace {

// Family code of a pop-up caption that ends in the family's word.
int codigoDeItem(const std::string& item) {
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
    if (item.rfind("Crear grupo", 0) == 0 || item.rfind("Cambiar grupo", 0) == 0) {
        const bool cambiar = item[1] == 'a';
        NodoArbol* nodo = controlador_->dameArbol().dameSeleccionado();
        QString nombre = cambiar ? ruta(nodo) : QString("Grupo nuevo");
        for (bool ok = true; ok;) {
            nombre = QInputDialog::getText(this, cambiar ? "Cambiar grupo " : "Nuevo grupo", "Nombre del grupo",
                                           QLineEdit::Normal, nombre, &ok);
            if (ok && (cambiar ? controlador_->cambiarGrupo(desdeUnicode(nombre))
                               : controlador_->crearGrupo(desdeUnicode(nombre))))
                break;
        }
    } else if (item.rfind("Crear", 0) == 0) {
        controlador_->crearElementoFamilia(codigoDeItem(item));
    } else if (item == "Eliminar") {
        controlador_->eliminar();
    } else if (item == "Guardar libreria") {
        controlador_->guardarEnLibreria(
            desdeUnicode(QFileDialog::getSaveFileName(this, aUnicode("Guardar a librer\xED" "a"), carpeta, filtro)));
    } else {
        controlador_->importarDeLibreria(
            desdeUnicode(QFileDialog::getOpenFileName(this, aUnicode("Abrir librer\xED" "a INP"), carpeta, filtro)));
    }
}

void TforGestorBD::closeEvent(QCloseEvent* evento) {
    if (controlador_->cerrar()) evento->accept();
    else evento->ignore();
}

// The page of a glazing, frame, opening type or thermal bridge: group, name and the
// family's boxes (a choice of the library's names where the box names another entry).
namespace {

// The shown value of the box of `propiedad`; "" when there is none.
std::string valorDe(const std::vector<VistaPropiedades::Campo>& campos, const ListaTextos& valores,
                    const char* propiedad) {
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
    combo->setCurrentIndex(combo->findText(aUnicode(valor), Qt::MatchExactly | Qt::MatchCaseSensitive));
    return combo;
}

// The picture of a thermal-bridge type, looked for by its file name in the bridges'
// picture folder: shown with its path when the file is there, nothing otherwise.
static void mostrarDibujo(QLabel& dibujo, QLineEdit& ruta, const std::string& texto) {
    const std::string fichero = VistaMaterial::nombreFichero(texto);
    const QString camino = fichero.empty() ? QString() : aUnicode(dameDirectorios()->dameRutaIMG("Puentes/" + fichero));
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
    f.addRow("Dibujo representativo", caja);
    mostrarDibujo(*dibujo, *ruta, imagen);
    connect(elegir, &QPushButton::clicked, this, [this, dibujo, ruta] {
        const QString carpeta = aUnicode(dameDirectorios()->dameRutaIMG("Puentes/"));
        const QString elegido = QFileDialog::getOpenFileName(this, QString(), carpeta);
        if (elegido.isEmpty() || !QFileInfo::exists(elegido)) return;
        ruta->setText(elegido);
        mostrarDibujo(*dibujo, *ruta, desdeUnicode(elegido));
    });
    return ruta;
}

// Choosing another group offers that group's names, keeping the chosen one when it is there.
void TforGestorBD::enlazarGrupo(const VistaPropiedades::Campo& campo) {
    auto* grupo = otraFamilia_->findChild<QComboBox*>(campo.grupoDe);
    auto* nombres = otraFamilia_->findChild<QComboBox*>(campo.propiedad);
    if (!grupo || !nombres) return;
    connect(grupo, &QComboBox::currentTextChanged, nombres, [this, campo, nombres](const QString& texto) {
        const ListaTextos opciones =
            VistaPropiedades::opciones(*controlador_->dameGestor().dameLista(campo.lista), campo, desdeUnicode(texto));
        const std::string queda = VistaPropiedades::nombreQueQueda(opciones, desdeUnicode(nombres->currentText()));
        nombres->clear();
        for (const std::string& n : opciones) nombres->addItem(aUnicode(n));
        nombres->setCurrentIndex(nombres->findText(aUnicode(queda), Qt::MatchExactly | Qt::MatchCaseSensitive));
    });
}

void TforGestorBD::mostrarPropiedades(int codigo, ObjetoBase& entrada) {
    delete otraFamilia_->layout();
    for (QWidget* w : otraFamilia_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) delete w;
    auto* f = new QFormLayout(otraFamilia_);
    f->addRow("Grupo", new QLabel(aUnicode(entrada.dameGrupo())));
    auto* nombre = new QLineEdit(aUnicode(entrada.dameNombre()));
    nombre->setMaxLength(32);
    nombre->setObjectName("edNombreProp");
    f->addRow("Nombre", nombre);
    const auto& campos = VistaPropiedades::dameCampos(codigo);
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
            zona->setCurrentIndex(zona->findText(aUnicode(valores[i]), Qt::MatchExactly | Qt::MatchCaseSensitive));
            zona->setEditText(aUnicode(valores[i]));
            caja = zona;
        } else if (campos[i].lista == VistaPropiedades::imagen) {
            caja = crearDibujo(*f, valores[i]);
        } else if (campos[i].lista) {
            caja = crearLista(campos[i], valores[i], valorDe(campos, valores, campos[i].grupoDe));
        } else {
            caja = new QLineEdit(aUnicode(valores[i]));
        }
        caja->setObjectName(campos[i].propiedad);
        if (campos[i].lista != VistaPropiedades::casilla && campos[i].lista != VistaPropiedades::imagen)
            colorearPorEstado(*caja, colores[i]);
        cajas << caja;
        if (campos[i].lista == VistaPropiedades::casilla) f->addRow(caja);
        else if (campos[i].lista != VistaPropiedades::imagen) f->addRow(aUnicode(campos[i].titulo), caja);
    }
    for (const auto& c : campos)
        if (c.grupoDe) enlazarGrupo(c);
    // A door's air permeability is 60 and fixed; clearing the box leaves 60 to be changed.
    auto* puerta = otraFamilia_->findChild<QCheckBox*>("esPuerta");
    auto* permeabilidad = otraFamilia_->findChild<QLineEdit*>("Permeabilidad");
    if (puerta && permeabilidad) {
        permeabilidad->setEnabled(!puerta->isChecked());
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
            auto* oculta = new QLineEdit(otraFamilia_);
            oculta->setObjectName(n);
            oculta->hide();
            oculta->setEnabled(editable);
        }
    for (int i = 0; i < cajas.size(); ++i) cajas[i]->setEnabled(editable && VistaPropiedades::editable(entrada, campos[i]));
    nombre->setEnabled(editable && VistaPropiedades::puedeCambiar(entrada));
    aceptar->setEnabled(editable);
    if (auto* imagen = otraFamilia_->findChild<QLineEdit*>("Imagen")) imagen->setEnabled(false);
    if (auto* elegir = otraFamilia_->findChild<QPushButton*>("btnDibujoPue")) elegir->setEnabled(editable);
    connect(aceptar, &QPushButton::clicked, this, [this, nombre, cajas] {
        ListaTextos textos;
        for (QWidget* w : cajas) {
            if (auto* casilla = qobject_cast<QCheckBox*>(w)) textos.push_back(casilla->isChecked() ? "1" : "0");
            else if (auto* combo = qobject_cast<QComboBox*>(w)) textos.push_back(desdeUnicode(combo->currentText()));
            else textos.push_back(desdeUnicode(static_cast<QLineEdit*>(w)->text()));
        }
        const std::string n = desdeUnicode(nombre->text());
        // Accepting shows the entry again, which rebuilds this page: run it afterwards.
        QTimer::singleShot(0, this, [this, n, textos] { controlador_->aceptarPropiedades(n, textos); });
    });
}
