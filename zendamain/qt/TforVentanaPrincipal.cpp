// The main window: its toolbar, the results panel, the forms made once, the commands'
// wiring and the buttons' and forms' state. Its concerns live in TforVentanaPrincipal*.cpp.
#include "TforVentanaPrincipal.h"

#include "CalculoSegundoPlano.h"
#include "EdicionElementos3D.h"
#include "EdicionEnCurso.h"
#include "TforVentanaDescripcion.h"
#include "TforVentanaOpciones.h"
#include "TforVentanaUnionEspacios.h"
#include "TraspasoBaseDatos.h"
#include "VentanaProgreso.h"

#include "app/CalculoCargas.h"
#include "app/Edicion.h"
#include "app/ImportacionResultados.h"
#include "climate/Defectos.h"
#include "climate/Descripcion.h"
#include "common/Cambios.h"
#include "common/Directorios.h"
#include "editor2d/TforVentanaPoligono.h"
#include "editor2d/dialogos/TforGrafico.h"
#include "editor2d/nucleo/VistaPuentesTermicos.h"
#include "editor3d/TFormVisualizacion3D.h"
#include "editor3d/VistaEdificio3D.h"
#include "hvac/ficheros/EspaciosSistemas.h"
#include "hvac/ficheros/vistaGeneral.h"
#include "hvac/qt/TFormPrueba.h"
#include "hvac/qt/TFormVentanaSistemas.h"
#include "model/Edificio.h"
#include "model/Planta.h"
#include "model/SistemasDeEspacios.h"
#include "platform/PuertoUI.h"
#include "platform/qt/TextoQt.h"
#include "reports/graficos/ListaImagenes.h"
#include "results/Resultados.h"
#include "results/qt/TforResEspacioZenda.h"
#include "results/qt/TforResVentanaZenda.h"
#include "results/qt/TforVentanaComparar.h"
#include "results/qt/TforResEspacio.h"
#include "results/qt/TforVentanaVisualizarFotos.h"
#include "results/qt/VentanasResultados.h"
#include "usage/qt/VentanasCondiciones.h"

#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using ventanaPrincipal::edicion;

namespace {

// Every toolbar button in its designed order: name, caption, enabled and visible at start.
struct Boton {
    const char* nombre;
    const char* caption;   // null: a separator
    bool habilitado, visible;
};
constexpr Boton kBotones[] = {
    {"btnNuevo", "Nuevo", true, true},          {"btnAbrir", "Abrir", true, true},
    {"btnGuardar", "Guardar", false, true},     {"ToolButton6", nullptr, true, true},
    {"btnComparar", "Descripci\xF3n", false, true}, {"btnBaseDatos", "BD", false, true},
    {"btnOpciones", "Opciones", false, true},   {"btn3D", "3D", false, true},
    {"btnSeparador2", nullptr, true, true},     {"btnCOF", "COF", false, false},
    {"btnSistema", "Sistema", false, false},    {"btnCalcular", "Calcular", false, false},
    {"btnResultados", "Resultados", false, false}, {"btnPDF", "PDF", false, true},
    {"btnGrabarDiscos", "GD", false, true},     {"btnSeparador3", nullptr, true, true},
    {"btnExportar", "Exportar", false, true},   {"btnVastron", "Vastron", true, true},
    {"btnSeparador4", nullptr, true, true},     {"btnAyuda", "Ayuda", true, true},
    {"btnSalir", "Acerca", true, true},         {"ToolButton1", nullptr, true, true},
    {"btnCambiar", "ZENDA", true, false},
};

}  // namespace

TforVentanaPrincipal::TforVentanaPrincipal(Directorios& carpetas, QWidget* padre)
    : QMainWindow(padre), carpetas_(carpetas), vistaPuentes_(std::make_unique<VistaPuentesTermicos>(proyecto_.damePuentes())) {
    setObjectName("forVentanaPrincipal");
    area_ = new QMdiArea(this);
    area_->setObjectName("areaMDI");
    setCentralWidget(area_);
    crearBarraHerramientas();
    crearPanelResultados();
    crearFormularios();
    progreso_ = new VentanaProgreso(this);
    calculo_ = new CalculoSegundoPlano(proyecto_, carpetas_, this);
    connect(&calculo_->dameEjecutor(), &EjecutorHijosVentana::ejecucionEmpezada, progreso_, &VentanaProgreso::ponEjecucion);
    connect(&calculo_->dameEjecutor(), &EjecutorHijosVentana::tituloCambiado, progreso_, &VentanaProgreso::ponTitulo);
    connect(&calculo_->dameEjecutor(), &EjecutorHijosVentana::posicionCambiada, progreso_, &VentanaProgreso::ponPosicion);
    connect(progreso_, &VentanaProgreso::cancelado, this, &TforVentanaPrincipal::cancelarCalculo);
    connect(calculo_, &CalculoSegundoPlano::terminado, this, &TforVentanaPrincipal::alTerminarCalculo);
    demanda_ = std::make_unique<ResultadosDemanda>(proyecto_, carpetas_);
    traspaso_ = new TraspasoBaseDatos(carpetas_, proyecto_, this);
    connect(traspaso_, &TraspasoBaseDatos::terminado, this, [this] {
        ponerOcupado(false);
        mostrarPanelResultados(0);
        mostrarFondo();
    });
    conectarComandos();
    // Whatever form comes in front of the 3D editor, its tool windows go with it.
    connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* s) {
        if (s && s->widget() != visualizacion3D_) cerrarVentanas3D();
    });
    nuevaCarga();
    dameCambios().ponBooleano("Cambios", 0);
    dameCambios().ponBooleano("Cambios Vastron", 0);
    configurarEdicion();
    ponerNombreProyecto();
    // A space's deletion names the systems that serve it: the rating edition's lists, or
    // else the systems file beside the project.
    ponConsultaSistemasEspacio([this](const std::string& espacio) {
        if (ventanaPrincipal::edicion() == 4) return espaciosSistemas::sistemasDelEspacio(espacio);
        const std::string fichero = proyecto_.dameFichero();
        if (fichero.empty() || fichero == "Defecto") return std::vector<std::string>{};
        return espaciosSistemas::sistemasDelEspacioEnFichero(vistaGeneral::ficheroSistemasProyecto(fichero), espacio);
    });
}

TforVentanaPrincipal::~TforVentanaPrincipal() {
    ponConsultaSistemasEspacio(nullptr);
    // The calculation's thread may still use the project: it ends first.
    delete calculo_;
    calculo_ = nullptr;
    soltarResultados();
    ponResultadosDemanda(nullptr);
    // The model's nodes go before the scene that holds them.
    proyecto_.cerrar();
    delete visualizacion3D_;
}

// The forms made once: the result forms, the 3D editor, whose scene the
// model draws into from now on (before any project is read, or nothing is drawn), and the
// chart form.
void TforVentanaPrincipal::crearFormularios() {
    ventanasResultados_ = std::make_unique<VentanasResultados>(carpetas_, nullptr);
    // Results of a model changed after they were computed are never shown.
    ventanasResultados_->ponVigencia([] { return dameCambios().dameCambio("Calculado") != 0; });
    listaImagenes_ = std::make_unique<ListaImagenes>();
    ventanasResultados_->ponListaImagenes(listaImagenes_.get());
    comparar_ = new TforVentanaComparar;
    anadirFormulario(comparar_);
    fotos_ = new TforVentanaVisualizarFotos(*listaImagenes_);
    anadirFormulario(fotos_);
    connect(&ventanasResultados_->dameEspacio(), &TforResEspacio::mostrarListaImagenes, this,
            [this] { VisualizarImgenes1Click(); });
    visualizacion3D_ = new TFormVisualizacion3D(proyecto_, carpetas_);
    enlazarEscenaAlModelo(visualizacion3D_->dameEscena());
    visualizacion3D_->ponEditorElementos(editarElementoDelEdificio);
    visualizacion3D_->ponDialogoPlanta([this](Planta& planta) {
        return dialogoPlantaNueva(planta, this, plano_ ? plano_->dameEditor().plantaActual : std::string());
    });
    ventanaUnion_ = crearVentanaUnion(*visualizacion3D_, this);
    crearVentanaCoordenadas(*visualizacion3D_, this);
    anadirFormulario(visualizacion3D_);
    new TforGrafico(this);   // nothing fills or shows it
    // Made at start-up with the other forms; no result fills the window results form and
    // no command shows the developers' systems test window.
    auto* ventanaZenda = new TforResVentanaZenda;
    ventanaZenda->setObjectName("forResVentanaZenda");
    anadirFormulario(ventanaZenda);
    new TFormPrueba(carpetas_.dameRutaLIB("control.txt"), this);
}

void TforVentanaPrincipal::crearBarraHerramientas() {
    ToolBar_ = addToolBar("ToolBar");
    ToolBar_->setObjectName("ToolBar");
    ToolBar_->setMovable(false);
    ToolBar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const Boton& b : kBotones) anadirBoton(b.nombre, b.caption, b.habilitado, b.visible);
    botones_["btnNuevo"]->setToolTip("Nuevo Proyecto, Nuevo Caso");
    botones_["btnGuardar"]->setToolTip("Guardar el Proyecto");
    // "Guardar" writes over the project's file; another name is chosen from its menu.
    auto* menuGuardar = new QMenu(this);
    menuGuardar->setObjectName("menuGuardar");
    guardarComo_ = menuGuardar->addAction("Guardar como...");
    guardarComo_->setObjectName("GuardarComo1");
    botones_["btnGuardar"]->setMenu(menuGuardar);
    if (auto* boton = qobject_cast<QToolButton*>(ToolBar_->widgetForAction(botones_["btnGuardar"])))
        boton->setPopupMode(QToolButton::MenuButtonPopup);
    botones_["btnSalir"]->setToolTip("Acerca de ...");
}

// Left of the MDI area: the verdict and demands, and the two result trees.
void TforVentanaPrincipal::crearPanelResultados() {
    Panel1_ = new QDockWidget(this);
    Panel1_->setObjectName("Panel1");
    Panel1_->setFeatures(QDockWidget::NoDockWidgetFeatures);
    Panel1_->setTitleBarWidget(new QWidget(Panel1_));
    auto* contenido = new QWidget(Panel1_);
    auto* capas = new QVBoxLayout(contenido);
    lbResultados_ = new QLabel(contenido);
    lbResultados_->setObjectName("lbResultados");
    lbResultados_->setWordWrap(true);
    lbResultados_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    tvResultados_ = new QTreeWidget(contenido);
    tvResultados_->setObjectName("tvResultados");
    tvResultadosZenda_ = new QTreeWidget(contenido);
    tvResultadosZenda_->setObjectName("tvResultadosZenda");
    for (QTreeWidget* arbol : {tvResultados_, tvResultadosZenda_}) {
        arbol->setHeaderHidden(true);
        arbol->setEditTriggers(QAbstractItemView::NoEditTriggers);
        arbol->hide();
        capas->addWidget(arbol, 1);
    }
    capas->insertWidget(0, lbResultados_);
    Panel1_->setWidget(contenido);
    addDockWidget(Qt::LeftDockWidgetArea, Panel1_);
    Panel1_->hide();
    crearPopupResultados();
}

QAction* TforVentanaPrincipal::anadirBoton(const char* nombre, const char* caption, bool habilitado, bool visible) {
    QAction* a = caption ? ToolBar_->addAction(aUnicode(caption)) : ToolBar_->addSeparator();
    a->setObjectName(nombre);
    a->setCheckable(caption != nullptr);
    a->setEnabled(habilitado);
    a->setVisible(visible);
    botones_[nombre] = a;
    return a;
}

// Every command of the toolbar but the help and the about box first lets the description
// and the options go as their "Aceptar" would (dejarFormularios); refused, it does nothing.
void TforVentanaPrincipal::conectarComandos() {
    auto al = [this](const char* nombre, void (TforVentanaPrincipal::*comando)()) {
        connect(botones_[nombre], &QAction::triggered, this, [this, comando] {
            if (dejarFormularios()) (this->*comando)();
        });
    };
    al("btnNuevo", &TforVentanaPrincipal::btnNuevoClick);
    al("btnAbrir", &TforVentanaPrincipal::btnAbrirClick);
    connect(botones_["btnGuardar"], &QAction::triggered, this, [this] {
        if (!dejarFormularios()) return;
        soltarBotones();
        guardar();
    });
    connect(guardarComo_, &QAction::triggered, this, [this] {
        if (!dejarFormularios()) return;
        soltarBotones();
        guardarComo();
    });
    al("btnComparar", &TforVentanaPrincipal::btnCompararClick);
    al("btnBaseDatos", &TforVentanaPrincipal::btnBaseDatosClick);
    al("btnOpciones", &TforVentanaPrincipal::btnOpcionesClick);
    al("btn3D", &TforVentanaPrincipal::btn3DClick);
    // The schedule editor keeps the project commands off while it is shown.
    const auto barraCondiciones = [this](bool activos) {
        habilitar({"btnNuevo", "btnAbrir", "btnGuardar", "btnComparar", "btnOpciones", "btn3D", "btnBaseDatos",
                   "btnExportar", "btnCOF", "btnCalcular"},
                  activos);
    };
    connect(botones_["btnCOF"], &QAction::triggered, this, [this, barraCondiciones] {
        if (!dejarFormularios()) return;
        soltarBotones();
        if (!salirDelEditor3D()) return;
        mostrarPanelResultados(0);
        const Descripcion& d = proyecto_.dameDescripcion();
        VentanasCondiciones::abrir(area_, 1 + (d.nivel2 ? 1 : 0) + (d.nivel3 ? 1 : 0), barraCondiciones);
    });
    connect(visualizacion3D_, &TFormVisualizacion3D::editarCondiciones, this,
            [this, barraCondiciones] { VentanasCondiciones::editar(area_, barraCondiciones); });
    connect(botones_["btnSistema"], &QAction::triggered, this, [this] {
        if (!dejarFormularios()) return;
        soltarBotones();
        abrirVentanaSistemas(area_);
    });
    al("btnCalcular", &TforVentanaPrincipal::btnCalcularClick);
    al("btnResultados", &TforVentanaPrincipal::btnResultadosClick);
    al("btnPDF", &TforVentanaPrincipal::btnPDFClick);
    al("btnGrabarDiscos", &TforVentanaPrincipal::btnGrabarDiscosClick);
    al("btnExportar", &TforVentanaPrincipal::btnExportarClick);
    al("btnVastron", &TforVentanaPrincipal::btnVastronClick);
    connect(botones_["btnAyuda"], &QAction::triggered, this, &TforVentanaPrincipal::btnAyudaClick);
    connect(botones_["btnSalir"], &QAction::triggered, this, &TforVentanaPrincipal::btnSalirClick);
    al("btnCambiar", &TforVentanaPrincipal::btnCambiarClick);
}

// A form shown with a choice not yet stored is left as its "Aceptar" leaves it: stored. A
// choice it refuses (no locality, a box that holds no number) was told by the form; the
// user then stays on it, or lets the choice go and the form shows what is stored.
bool TforVentanaPrincipal::dejarFormularios() {
    struct Pendiente {
        QWidget* formulario;
        const char* titulo;
        const char* boton;
        std::function<bool()> aceptar, pendiente;
        std::function<void()> volver;
    };
    const Pendiente formularios[] = {
        {descripcion_, "Descripci\xF3n", "btnComparar", [this] { return descripcion_->aceptar(); },
         [this] { return descripcion_->hayCambiosSinAceptar(); }, [this] { descripcion_->mostrarDatosEdificio(); }},
        {opciones_, "Opciones", "btnOpciones", [this] { return opciones_->aceptar(); },
         [this] { return opciones_->hayCambiosSinGuardar(); }, [this] { opciones_->cargar(); }},
    };
    for (const Pendiente& f : formularios) {
        if (!f.formulario || !f.formulario->isVisible() || !f.pendiente() || f.aceptar()) continue;
        const std::string pregunta = std::string("Los cambios de ") + f.titulo +
                                     " no se han guardado. \xBF" "Desea dejarlos sin guardar?";
        if (!damePuertoUI().preguntar(pregunta, "Confirmaci\xF3n")) {
            soltarBotones();
            botones_[f.boton]->setChecked(true);
            return false;
        }
        f.volver();
    }
    return true;
}

QAction* TforVentanaPrincipal::dameBoton(const std::string& nombre) const {
    const auto i = botones_.find(nombre);
    return i == botones_.end() ? nullptr : i->second;
}

void TforVentanaPrincipal::soltarBotones() {
    for (auto& [nombre, boton] : botones_) boton->setChecked(false);
}

void TforVentanaPrincipal::habilitar(std::initializer_list<const char*> nombres, bool habilitado) {
    for (const char* n : nombres) botones_[n]->setEnabled(habilitado);
}

void TforVentanaPrincipal::habilitarResultados(bool habilitar) {
    botones_["btnResultados"]->setEnabled(habilitar);
    botones_["btnPDF"]->setEnabled(habilitar);
    botones_["btnGrabarDiscos"]->setEnabled(habilitar);
}

// Commands and the forms stay off while a project is read or calculated: the model is
// not to change under the reader or the calculation.
void TforVentanaPrincipal::ponerOcupado(bool ocupado) {
    ToolBar_->setEnabled(!ocupado);
    area_->setEnabled(!ocupado);
    if (ocupado) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

void TforVentanaPrincipal::ponerNombreProyecto() {
    const std::string& nombre = proyecto_.dameNombres().dameNombreProyecto();
    const bool sinProyecto = nombre.empty() || proyecto_.dameFichero() == "Defecto";
    setWindowTitle(aUnicode(sinProyecto ? titulo_ : titulo_ + " - " + nombre));
}

void TforVentanaPrincipal::mostrarPanelResultados(int modo) {
    Panel1_->hide();
    tvResultados_->hide();
    tvResultadosZenda_->hide();
    if (modo == 0) return;
    if (modo == 1) (edicion() == 1 ? tvResultados_ : tvResultadosZenda_)->show();
    Panel1_->show();
}

bool TforVentanaPrincipal::panelResultadosVisible() const { return Panel1_->isVisible(); }

QMdiSubWindow* TforVentanaPrincipal::mostrarFormulario(QWidget* formulario) {
    QMdiSubWindow* marco = nullptr;
    for (QMdiSubWindow* s : area_->subWindowList())
        if (s->widget() == formulario) marco = s;
    if (!marco) marco = anadirFormulario(formulario);
    // A sub-window closed with its own button hid the form inside it as well.
    formulario->show();
    marco->showMaximized();
    area_->setActiveSubWindow(marco);
    return marco;
}

// The bare MDI area: every form's sub-window hidden, none left empty in front. The 3D
// editor's floating tool windows go with the editor.
void TforVentanaPrincipal::mostrarFondo() {
    cerrarVentanas3D();
    for (QMdiSubWindow* s : area_->subWindowList())
        if (s->isVisible()) s->hide();
}

// Forms are made once: closing their sub-window hides it.
QMdiSubWindow* TforVentanaPrincipal::anadirFormulario(QWidget* formulario) {
    QMdiSubWindow* s = area_->addSubWindow(formulario);
    s->setAttribute(Qt::WA_DeleteOnClose, false);
    s->hide();
    return s;
}

void TforVentanaPrincipal::tomarZonaPuentes() {
    std::string zona;
    Edificio::dameInstancia("Edificio")->dameTexto("Zona", zona);
    vistaPuentes_->ponZona(zona);
}
