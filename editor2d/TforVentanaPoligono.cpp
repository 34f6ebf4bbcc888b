/*
 * Builds the plan editor's window and ties its controls to editor_, which holds the state of the
 * plan. The constructor lays out the tool bar, side panel, scrolled image and menus, then puts the
 * translated texts over the built-in ones and draws. Widgets are filed by name in controles_,
 * through which the translation and the tool handlers find them. The axis and zoom handlers change
 * editor_.pantalla first and refresh the view afterwards.
 */
#include "editor2d/TforVentanaPoligono.h"

#include <algorithm>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/Idioma.h"
#include "editor2d/ImagenPlano.h"
#include "editor2d/LienzoQt.h"
#include "editor2d/DialogosElementos.h"
#include "editor2d/dialogos/DialogosMedidas.h"
#include "editor2d/TforVentanaPlanta.h"
#include "editor2d/TforVentanaVisualizacionCubiertas.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Planta.h"
#include "platform/qt/TextoQt.h"

namespace {

// One of the keys pressed in a control runs the action.
class AlPulsarTecla : public QObject {
public:
    // The filter is a child of padre, so Qt deletes it along with the control. Creating it is not
    // enough: the caller still has to pass it to installEventFilter.
    AlPulsarTecla(QObject* padre, std::vector<int> teclas, std::function<void()> accion)
        : QObject(padre), teclas_(std::move(teclas)), accion_(std::move(accion)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress &&
            std::find(teclas_.begin(), teclas_.end(), static_cast<QKeyEvent*>(e)->key()) != teclas_.end())
            accion_();
        // False even after the action has run, so the control goes on to handle the key itself.
        return false;
    }

private:
    std::vector<int> teclas_;
    std::function<void()> accion_;
};

// Qt gives the main Enter key and the keypad's different codes, so both are listed.
const std::vector<int> kEnter = {Qt::Key_Return, Qt::Key_Enter};

// Group 1 tools exclude each other; any button can be released by a second click.
constexpr int kGrupoPoligono = 1;

}  // namespace

// construir has to come first: aplicarIdioma looks up controls, labels and actions by name and
// uses them without a null test. A new QImage has undefined pixels, so the drawing pass must run
// before the image is shown.
TforVentanaPoligono::TforVentanaPoligono(QWidget* padre)
    : QWidget(padre), dibujo_(600, 600, QImage::Format_RGB32) {
    setObjectName("forVentanaPoligono");
    setWindowTitle(aUnicode("Definici\xF3n Geom\xE9" "trica"));
    construir();
    aplicarIdioma();
    redibujar();
}

TforVentanaPoligono::~TforVentanaPoligono() = default;

// An unknown name gives nullptr and, unlike operator[], find adds no entry to the map.
QWidget* TforVentanaPoligono::control(const std::string& nombre) const {
    auto i = controles_.find(nombre);
    return i == controles_.end() ? nullptr : i->second;
}

// Defined here because turning an ImagenPlano* into a QWidget* needs the full class, and the
// header only declares it.
QWidget* TforVentanaPoligono::dameImagen() const { return imagen_; }

void TforVentanaPoligono::construir() {
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(construirBarra());
    auto* centro = new QHBoxLayout;
    centro->addWidget(construirPanel());
    imagen_ = new ImagenPlano(*this, dibujo_, editor_.pantalla.zoom);
    scroll_ = new QScrollArea;
    // The scroll area takes ownership of the image; controles_ keeps plain pointers and deletes
    // nothing.
    scroll_->setWidget(imagen_);
    scroll_->setMinimumSize(585, 417);
    centro->addWidget(scroll_, 1);
    raiz->addLayout(centro, 1);
    controles_["Imagen"] = imagen_;
    controles_["Scroll"] = scroll_;
    construirMenus();
}

QToolButton* TforVentanaPoligono::boton(const char* nombre, const std::string& texto, const std::string& pista,
                                        int grupo) {
    auto* b = new QToolButton;
    b->setObjectName(nombre);
    b->setText(aUnicode(texto));
    b->setToolTip(aUnicode(pista));
    // A non-zero group makes the button stay down when clicked; 0 leaves a plain push button. The
    // same number goes to alPulsarBoton, which runs after Qt has toggled the button.
    b->setCheckable(grupo != 0);
    b->setMinimumSize(33, 33);
    controles_[nombre] = b;
    connect(b, &QToolButton::clicked, this, [this, b, grupo] { alPulsarBoton(b, grupo); });
    return b;
}

// Of the group numbers, alPulsarBoton compares 1 and 46; for 6, 78, 20 and 67 it matters only that
// they are not 0. Releases between those tools come from the liberaciones table, by object name,
// so renaming a button means changing that table and the name tests too.
QWidget* TforVentanaPoligono::construirBarra() {
    auto* barra = new QWidget;
    controles_["CoolBar1"] = barra;
    auto* fila = new QHBoxLayout(barra);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addWidget(boton("btnRectangulo", "Rect", "Crea un Rect\xE1ngulo", kGrupoPoligono));
    fila->addWidget(boton("btnPoliLinea", "Poli", "Crea una Polil\xEDnea", kGrupoPoligono));
    fila->addWidget(boton("btnDesplaza", "Mover", "Desplaza un V\xE9rtice", kGrupoPoligono));
    fila->addWidget(boton("btnBorra", "Borrar", "Elimina un V\xE9rtice", kGrupoPoligono));
    fila->addWidget(boton("btnLinea", "L\xEDnea", "Crea una Linea Auxiliar", kGrupoPoligono));
    fila->addWidget(boton("btnLineaCubierta", "L.Cub.", "Linea Auxiliar de Cubierta", 46));
    fila->addWidget(boton("btnDefCubierta", "Cubierta", "Definir Cubierta", 46));
    fila->addWidget(boton("btnSombra", "Sombra", "Crea una Sombra", 6));
    fila->addWidget(boton("btnVentana", "Ventana", "Crea una Ventana", 78));
    fila->addWidget(boton("btnCrearEspacio", "Espacio", "Crear Espacio", 20));
    fila->addWidget(boton("btnCrearPlanta", "Planta", "Crear Planta", 0));
    fila->addWidget(boton("btnCrearMuros", "Muros", "Crear Muros", 0));
    fila->addWidget(boton("btnRegla", "Regla", "Para medir distancias", 67));
    fila->addWidget(boton("btnCargarPlano", "Plano", "Cargar Plano", 0));
    fila->addStretch(1);
    return barra;
}

QWidget* TforVentanaPoligono::construirPanel() {
    auto* panel = new QWidget;
    panel->setFixedWidth(270);
    auto* g = new QGridLayout(panel);
    // Each label is filed twice: etiquetas_ keeps the QLabel type that aplicarIdioma needs for
    // setText, and controles_ allows lookup along with the other widgets.
    auto etiqueta = [&](const char* nombre, const char* texto, int fila) {
        auto* l = new QLabel(aUnicode(texto));
        etiquetas_[nombre] = l;
        controles_[nombre] = l;
        g->addWidget(l, fila, 0);
    };
    etiqueta("lbPlanta", "Planta", 0);
    cbListaPlantas_ = new QComboBox;
    g->addWidget(cbListaPlantas_, 0, 1);
    etiqueta("lbCota", "Cota", 1);
    edCota_ = new QLineEdit("0.0");
    g->addWidget(edCota_, 1, 1);
    etiqueta("lbEspacio", "Espacio", 2);
    cbEspacio_ = new QComboBox;
    g->addWidget(cbEspacio_, 2, 1);
    // Two rows are only a start: mostrarRejilla sets the row count from editor_.rejilla, while the
    // three columns stay fixed.
    rejilla_ = new QTableWidget(2, 3);
    rejilla_->verticalHeader()->hide();
    rejilla_->horizontalHeader()->hide();
    rejilla_->setColumnWidth(0, 60);
    rejilla_->setColumnWidth(1, 65);
    rejilla_->setColumnWidth(2, 65);
    g->addWidget(rejilla_, 3, 0, 1, 2);
    // The literal is split after \xED because a hex escape takes all the hex digits that follow
    // it, and the c of "cula" is one.
    etiqueta("lbTamano", "Tam. cuadr\xED" "cula (m)", 4);
    edit1_ = new QLineEdit("1");
    g->addWidget(edit1_, 4, 1);
    edX_ = new QLineEdit("0");
    edY_ = new QLineEdit("0");
    for (QLineEdit* e : {edX_, edY_}) {
        e->setEnabled(false);
        QFont f = e->font();
        f.setBold(true);
        e->setFont(f);
    }
    g->addWidget(edX_, 5, 0);
    g->addWidget(edY_, 5, 1);
    auto* ejes = new QWidget;
    auto* fe = new QGridLayout(ejes);
    const std::pair<const char*, PlanoPantalla::Direccion> flechas[] = {
        {"btnArriba", PlanoPantalla::Direccion::arriba}, {"btnAbajo", PlanoPantalla::Direccion::abajo},
        {"btnIzquierda", PlanoPantalla::Direccion::izquierda}, {"btnDerecha", PlanoPantalla::Direccion::derecha}};
    // flechas, textos and celdas are read with the same index, so their order must agree: index 2
    // is btnIzquierda, "<" and cell (1, 0), the left arm of the cross.
    const char* textos[] = {"^", "v", "<", ">"};
    const int celdas[][2] = {{0, 1}, {2, 1}, {1, 0}, {1, 2}};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton;
        b->setText(textos[i]);
        controles_[flechas[i].first] = b;
        fe->addWidget(b, celdas[i][0], celdas[i][1]);
        // Captured by value below, because the lambda runs long after the loop has ended.
        const PlanoPantalla::Direccion d = flechas[i].second;
        connect(b, &QToolButton::clicked, this, [this, d] {
            editor_.pantalla.moverEjes(d);
            editor_.actualizarPoligono();
            redibujar();
        });
    }
    g->addWidget(new QLabel(aUnicode("Posici\xF3n Ejes")), 6, 0, 1, 2);
    g->addWidget(ejes, 7, 0, 1, 2);
    g->addWidget(construirPanelZoom(), 8, 0, 1, 2);
    g->setRowStretch(9, 1);
    controles_["cbListaPlantas"] = cbListaPlantas_;
    controles_["cbEspacio"] = cbEspacio_;
    controles_["edCota"] = edCota_;
    controles_["SG_Capas"] = rejilla_;
    controles_["Edit1"] = edit1_;
    controles_["edX"] = edX_;
    controles_["edY"] = edY_;
    // rellenarListas changes these lists from code as well; it sets rellenando_ meanwhile, so the
    // handlers return without acting on its changes.
    connect(cbListaPlantas_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { cambiarPlanta(); });
    connect(cbEspacio_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { cambiarEspacio(); });
    connect(rejilla_, &QTableWidget::cellChanged, this, [this](int f, int c) { celdaCambiada(f, c); });
    connect(rejilla_, &QTableWidget::currentCellChanged, this, [this](int f, int c) { celdaSeleccionada(f, c); });
    cbListaPlantas_->installEventFilter(
        new AlPulsarTecla(cbListaPlantas_, {Qt::Key_Delete}, [this] { eliminarPlanta(); }));
    cbEspacio_->installEventFilter(new AlPulsarTecla(cbEspacio_, {Qt::Key_Delete}, [this] { eliminarEspacio(); }));
    // The size is taken on Enter and not at each keystroke, so typing 0.25 hands over one value
    // instead of the partial "0" and "0." before it.
    edit1_->installEventFilter(new AlPulsarTecla(edit1_, kEnter, [this] {
        editor_.ponTamanoCuadricula(desdeUnicode(edit1_->text()));
        redibujar();
    }));
    // The level goes to the editor without a redraw, unlike the cell size above.
    edCota_->installEventFilter(
        new AlPulsarTecla(edCota_, kEnter, [this] { editor_.ponCota(desdeUnicode(edCota_->text())); }));
    return panel;
}

// "Zoom": +, -, the step in percent and "Ajustar"; disabled until an underlay is loaded.
QWidget* TforVentanaPoligono::construirPanelZoom() {
    panelZoom_ = new QWidget;
    auto* fila = new QHBoxLayout(panelZoom_);
    fila->addWidget(new QLabel(QStringLiteral("Zoom")));
    auto* mas = new QToolButton;
    mas->setText("+");
    auto* menos = new QToolButton;
    menos->setText("-");
    edtFactorZoom_ = new QLineEdit("10");
    edtFactorZoom_->setMaximumWidth(40);
    auto* ajustar = new QToolButton;
    ajustar->setText("Ajustar");
    fila->addWidget(mas);
    fila->addWidget(menos);
    fila->addWidget(edtFactorZoom_);
    fila->addWidget(new QLabel("%"));
    fila->addWidget(ajustar);
    controles_["PanelZoom"] = panelZoom_;
    controles_["btnAumentar"] = mas;
    controles_["btnReducir"] = menos;
    controles_["edtFactorZoom"] = edtFactorZoom_;
    controles_["btnAjustar"] = ajustar;
    panelZoom_->setEnabled(false);
    connect(mas, &QToolButton::clicked, this, [this] {
        editor_.pantalla.aumentar();
        cambiarZoom();
    });
    connect(menos, &QToolButton::clicked, this, [this] {
        editor_.pantalla.reducir();
        cambiarZoom();
    });
    connect(ajustar, &QToolButton::clicked, this, [this] {
        // A null fondo_ measures 0 x 0, so without an underlay the fit uses the size of the
        // drawing.
        const QImage& f = fondo_.isNull() ? dibujo_ : fondo_;
        editor_.pantalla.ajustar(scroll_->width(), scroll_->height(), f.width(), f.height());
        cambiarZoom();
    });
    // textEdited is emitted for typing but not for setText, so putting the text back does not call
    // this lambda again. When ponFactorZoom returns false, the box takes what texto holds after
    // the call.
    connect(edtFactorZoom_, &QLineEdit::textEdited, this, [this] {
        std::string texto = desdeUnicode(edtFactorZoom_->text());
        if (!editor_.pantalla.ponFactorZoom(texto)) edtFactorZoom_->setText(aUnicode(texto));
    });
    return panelZoom_;
}

void TforVentanaPoligono::construirMenus() {
    pmPropiedadesExternas_ = new QMenu(this);
    pmPropiedadesExternas_->setObjectName("pmPropiedadesExternas");
    QAction* datos = pmPropiedadesExternas_->addAction(aUnicode("Datos generales"));
    datos->setObjectName("mnuDatosGenerales");
    connect(datos, &QAction::triggered, this, [this] { mostrarDatosGenerales(); });
    connect(pmPropiedadesExternas_->addAction(aUnicode("Crear Planta")), &QAction::triggered, this,
            [this] { crearPlanta(); });
    pmPlanta_ = new QMenu(this);
    pmPlanta_->setObjectName("pmPlanta");
    // The floor is looked up when the action is triggered, as the current one may have changed
    // since the menu was built; with none, nothing happens. A function set through
    // ponDialogoAlturas takes the place of the modal dialog.
    anadirAccion(pmPlanta_, "AlturaPlanta1", "Editar  Alturas", [this] {
        Planta* planta = editor_.damePlanta(editor_.plantaActual);
        if (!planta) return;
        if (dialogoAlturas_) dialogoAlturas_(*planta);
        else pedirAlturasPlanta(*planta, this);
    });
    anadirAccion(pmPlanta_, "btnEliminarPlanta1", "Eliminar Planta", [this] { eliminarPlanta(); });
    construirMenuEspacio();
    construirMenusElementos();
    controles_["pmPropiedades"] = pmPropiedades_;
    controles_["pmPropiedadesExternas"] = pmPropiedadesExternas_;
    controles_["pmPlanta"] = pmPlanta_;
}

// The data are edited in place in datosGenerales_, by the function from ponEditorDatos if one is
// set, or else by the modal dialog, which also gets the building's Localidad. Copying to editor_
// comes last, so it carries the edited values.
void TforVentanaPoligono::mostrarDatosGenerales() {
    if (editorDatos_) editorDatos_(datosGenerales_);
    else {
        std::string localidad;
        Edificio::dameInstancia("Edificio")->dameTexto("Localidad", localidad);
        editarDatosGenerales(datosGenerales_, localidad, this);
    }
    editor_.copiarDatosGenerales(datosGenerales_);
}

// Each entry pairs a control name with a dictionary key. An empty translation leaves the text
// given when the control was built, so a language may lack some of these keys. The names
// themselves must exist, because the pointers found are used directly.
void TforVentanaPoligono::aplicarIdioma() {
    const Idioma& idioma = *dameIdioma();
    const std::pair<const char*, const char*> pistas[] = {
        {"btnRectangulo", "Rect\xE1ngulo"}, {"btnPoliLinea", "Polil\xEDnea"}, {"btnDesplaza", "Desplazar"}};
    for (auto [nombre, clave] : pistas) {
        const std::string texto = idioma.traducirVentanaPoligono(clave);
        if (!texto.empty()) control(nombre)->setToolTip(aUnicode(texto));
    }
    const std::pair<const char*, const char*> etiquetas[] = {
        {"lbTamano", "Tama\xF1o"}, {"lbCota", "Cota"}, {"lbPlanta", "Planta"}};
    for (auto [nombre, clave] : etiquetas) {
        const std::string texto = idioma.traducirVentanaPoligono(clave);
        if (!texto.empty()) etiquetas_[nombre]->setText(aUnicode(texto));
    }
    const std::pair<const char*, const char*> menus[] = {
        {"mnuContorno", "Contorno"}, {"mnuSuelo", "Suelo"}, {"mnuContactoTerreno", "Contacto"},
        {"mnuOtroEspacio", "Espacio"}, {"mnuCondicionesOperacionales", "Condiciones"}};
    for (auto [nombre, clave] : menus) {
        const std::string texto = idioma.traducirVentanaPoligono(clave);
        if (!texto.empty()) accion(nombre)->setText(aUnicode(texto));
    }
    // With language code 2 the floor and level widgets are hidden but not deleted, so
    // rellenarListas can go on filling them. cbEspacio stays visible.
    if (idioma.dameCodigoIdioma() == 2) {
        for (const char* nombre : {"CoolBar1", "lbPlanta", "cbListaPlantas", "lbCota", "edCota"})
            control(nombre)->setVisible(false);
        setWindowTitle(QString());
    }
}

// With a parent, Qt deletes the window along with it; with the default nullptr that is left to the
// caller.
TforVentanaPoligono* crearVentanaPoligono(QWidget* padre) { return new TforVentanaPoligono(padre); }
