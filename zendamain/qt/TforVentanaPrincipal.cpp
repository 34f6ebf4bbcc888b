#include "TforVentanaPrincipal.h"

#include "CalculoSegundoPlano.h"
#include "TCargando.h"
#include "TforVentanaBlanca.h"
#include "TforAcercaDe.h"
#include "TforVentanaCopiar.h"
#include "TforVentanaDescripcion.h"
#include "TforVentanaFichero.h"
#include "TforVentanaOpciones.h"
#include "TforVentanaVideo.h"
#include "DescargaSinBloquear.h"
#include "EdicionElementos3D.h"
#include "editor2d/dialogos/TforGrafico.h"
#include "TraspasoBaseDatos.h"
#include "TforVentanaUnionEspacios.h"
#include "VentanaProgreso.h"

#include "app/AperturaProyecto.h"
#include "app/CalculoCargas.h"
#include "app/Edicion.h"
#include "app/EscritorProyecto.h"
#include "app/ExportacionVastron.h"
#include "app/FicheroControl.h"
#include "app/ImportacionResultados.h"
#include "app/LectorProyecto.h"
#include "common/Cambios.h"
#include "common/Directorios.h"
#include "common/Error.h"
#include "common/FicheroLog.h"
#include "common/Idioma.h"
#include "common/Registro.h"
#include "common/Version.h"
#include "model/Edificio.h"
#include "common/qt/ControlesEstado.h"
#include "model/RequisitosMinimos.h"
#include "editor2d/TforVentanaPoligono.h"
#include "editor2d/nucleo/VistaPuentesTermicos.h"
#include "editor3d/TFormVisualizacion3D.h"
#include "editor3d/VistaEdificio3D.h"
#include "editor3d/nucleo/CamaraEscena.h"
#include "app/calificacion/CalculoCalificacion.h"
#include "hvac/ficheros/ListasClimatizacionProyecto.h"
#include "hvac/qt/TFormPrueba.h"
#include "hvac/qt/TFormVentanaSistemas.h"
#include "hvac/ficheros/vistaGeneral.h"
#include "model/Planta.h"
#include "model/bdBuildingShades.h"
#include "model/bdPoligonos.h"
#include "model/bdSombras.h"
#include "library/Acristalamiento.h"
#include "library/GestorBD.h"
#include "library/Layers.h"
#include "library/Material.h"
#include "platform/Proceso.h"
#include "platform/ErrorFichero.h"
#include "platform/PuertoUI.h"
#include "platform/qt/LanzadorFicheros.h"
#include "platform/qt/TextoQt.h"
#include "reports/DocumentoPDFZenda.h"
#include "reports/InformesProyecto.h"
#include "reports/InspectorExportacion.h"
#include "reports/graficos/GraficosInformeQt.h"
#include "reports/graficos/InformeDemanda.h"
#include "results/LineasResultados.h"
#include "results/ResultadosZenda.h"
#include "usage/qt/VentanasCondiciones.h"
#include "climate/Defectos.h"
#include "climate/Descripcion.h"
#include "results/qt/TforResEdificio.h"
#include "results/qt/TforResEdificioChileZenda.h"
#include "results/qt/TforResEdificioZenda.h"
#include "results/qt/TforResEspacio.h"
#include "results/qt/TforResEspacioZenda.h"
#include "results/qt/TforResVentana.h"
#include "results/qt/TforResVentanaZenda.h"
#include "results/qt/TforResultadosZVR.h"
#include "results/VistaRequerimientos.h"
#include "results/qt/TforRequerimientos.h"
#include "results/qt/TforVentanaComparar.h"
#include "results/qt/TforVentanaCompararEspacios.h"
#include "results/qt/TforVentanaUnionResEspacio.h"
#include "results/UnionResEspacio.h"
#include "results/qt/TforVentanaVisualizarFotos.h"
#include "reports/graficos/ListaImagenes.h"
#include "results/ResEdificio.h"
#include "results/ResEdificioZenda.h"
#include "results/Resultados.h"
#include "results/qt/VentanasResultados.h"

#include <QApplication>

#include <vtkCamera.h>
#include <vtkRenderer.h>

#include <algorithm>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDockWidget>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

unsigned char edicion() { return dameVersion().dameCodigoVersion(); }

// Unsaved work: the systems count only where they are edited.
bool hayCambios() {
    return dameCambios().dameCambio("Cambios") || (edicion() == 4 && dameCambios().dameCambio("Cambios Vastron"));
}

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
        mostrarFormulario(ventanaBlanca_);
    });
    conectarComandos();
    nuevaCarga();
    dameCambios().ponBooleano("Cambios", 0);
    dameCambios().ponBooleano("Cambios Vastron", 0);
    configurarEdicion();
    ponerNombreProyecto();
}

TforVentanaPrincipal::~TforVentanaPrincipal() {
    // The calculation's thread may still use the project: it ends first.
    delete calculo_;
    calculo_ = nullptr;
    soltarResultados();
    ponResultadosDemanda(nullptr);
    // The model's nodes go before the scene that holds them.
    proyecto_.cerrar();
    delete visualizacion3D_;
}

// The forms made once: the result forms, the blank form, the 3D editor, whose scene the
// model draws into from now on (before any project is read, or nothing is drawn), and the
// chart form.
void TforVentanaPrincipal::crearFormularios() {
    ventanasResultados_ = std::make_unique<VentanasResultados>(carpetas_, nullptr);
    // Results of a model changed after they were computed are never shown.
    ventanasResultados_->ponVigencia([] { return dameCambios().dameCambio("Calculado") != 0; });
    listaImagenes_ = std::make_unique<ListaImagenes>();
    ventanasResultados_->ponListaImagenes(listaImagenes_.get());
    ventanaBlanca_ = new TforVentanaBlanca;
    anadirFormulario(ventanaBlanca_);
    comparar_ = new TforVentanaComparar;
    anadirFormulario(comparar_);
    fotos_ = new TforVentanaVisualizarFotos(*listaImagenes_);
    anadirFormulario(fotos_);
    visualizacion3D_ = new TFormVisualizacion3D(proyecto_, carpetas_);
    enlazarEscenaAlModelo(visualizacion3D_->dameEscena());
    visualizacion3D_->ponEditorElementos(editarElementoDelEdificio);
    visualizacion3D_->ponDialogoPlanta([this](Planta& planta) { return dialogoPlantaNueva(planta, this); });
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

void TforVentanaPrincipal::crearPopupResultados() {
    popupResultados_ = new QMenu(tvResultados_);
    popupResultados_->setObjectName("popupResultados");
    const std::pair<const char*, const char*> items[] = {
        {"CompararEspacios1", "Comparar Espacios"}, {"VisualizarImgenes1", "Visualizar Im\xE1genes"},
        {"Comparar1", "Comparar"}, {"VerPlanta1", "Ver Planta"}, {"N1", nullptr},
        {"btnCrearAgrupacion", "Crear Agrupaci\xF3n de Espacios"},
        {"btnEliminarAgrupacion", "Eliminar Agrupaci\xF3n de Espacios"},
        {"btnEditarAgrupacion", "Editar Agrupaci\xF3n de Espacios"},
    };
    for (const auto& [nombre, caption] : items) {
        QAction* a = caption ? popupResultados_->addAction(aUnicode(caption)) : popupResultados_->addSeparator();
        a->setObjectName(nombre);
        if (caption) connect(a, &QAction::triggered, this, [this, a] { popupResultadosClick(a->objectName()); });
    }
    for (const char* oculto : {"CompararEspacios1", "N1", "btnCrearAgrupacion", "btnEliminarAgrupacion", "btnEditarAgrupacion"})
        popupResultados_->findChild<QAction*>(oculto)->setVisible(false);
    tvResultados_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tvResultados_, &QWidget::customContextMenuRequested, this, [this](const QPoint& punto) {
        QTreeWidgetItem* nodo = tvResultados_->itemAt(punto);
        if (!nodo) return;
        popupResultadosPopup(nodo);
        popupResultados_->exec(tvResultados_->viewport()->mapToGlobal(punto));
    });
    // A folder node's image follows its state: 7 open, 8 closed.
    connect(tvResultadosZenda_, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* nodo) {
        if (dameIconoNodo(*nodo) == 7) ponerIconoNodo(*nodo, 8);
    });
    connect(tvResultadosZenda_, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem* nodo) {
        if (dameIconoNodo(*nodo) == 8) ponerIconoNodo(*nodo, 7);
    });
    connect(tvResultadosZenda_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* nodo) { tvResultadosZendaChange(nodo); });
    connect(tvResultados_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* nodo) { tvResultadosChange(nodo); });
}

void TforVentanaPrincipal::popupResultadosPopup(QTreeWidgetItem* nodo) {
    if (!nodo) return;
    const bool agrupaciones = nodo->text(0) == "Agrupaciones";
    const bool grupo = nodo->parent() && nodo->parent()->text(0) == "Agrupaciones";
    auto poner = [this](const char* nombre, bool visible) { popupResultados_->findChild<QAction*>(nombre)->setVisible(visible); };
    poner("N1", agrupaciones || grupo);
    poner("btnCrearAgrupacion", agrupaciones);
    poner("btnEditarAgrupacion", grupo);
    poner("btnEliminarAgrupacion", grupo);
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

void TforVentanaPrincipal::conectarComandos() {
    auto al = [this](const char* nombre, void (TforVentanaPrincipal::*comando)()) {
        connect(botones_[nombre], &QAction::triggered, this, comando);
    };
    al("btnNuevo", &TforVentanaPrincipal::btnNuevoClick);
    al("btnAbrir", &TforVentanaPrincipal::btnAbrirClick);
    connect(botones_["btnGuardar"], &QAction::triggered, this, [this] {
        soltarBotones();
        guardar();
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
        soltarBotones();
        if (!salirDelEditor3D()) return;
        mostrarPanelResultados(0);
        const Descripcion& d = proyecto_.dameDescripcion();
        VentanasCondiciones::abrir(area_, 1 + (d.nivel2 ? 1 : 0) + (d.nivel3 ? 1 : 0), barraCondiciones);
    });
    connect(visualizacion3D_, &TFormVisualizacion3D::editarCondiciones, this,
            [this, barraCondiciones] { VentanasCondiciones::editar(area_, barraCondiciones); });
    connect(botones_["btnSistema"], &QAction::triggered, this, [this] {
        soltarBotones();
        abrirVentanaSistemas(area_);
    });
    al("btnCalcular", &TforVentanaPrincipal::btnCalcularClick);
    al("btnResultados", &TforVentanaPrincipal::btnResultadosClick);
    al("btnPDF", &TforVentanaPrincipal::btnPDFClick);
    al("btnGrabarDiscos", &TforVentanaPrincipal::btnGrabarDiscosClick);
    al("btnExportar", &TforVentanaPrincipal::btnExportarClick);
    al("btnVastron", &TforVentanaPrincipal::btnVastronClick);
    al("btnAyuda", &TforVentanaPrincipal::btnAyudaClick);
    al("btnSalir", &TforVentanaPrincipal::btnSalirClick);
    al("btnCambiar", &TforVentanaPrincipal::btnCambiarClick);
}

// The project's systems beside the project file; false, after telling the user, when the
// file cannot be written (the old one stays).
bool TforVentanaPrincipal::escribirSistemas(const std::string& ficheroProyecto) {
    try {
        vistaGeneral::salirEdicionCalificacion(ficheroProyecto);
        return true;
    } catch (const ErrorFichero& e) {
        damePuertoUI().mostrar(e.what(), "Error", PuertoUI::Icono::error);
        return false;
    }
}

void TforVentanaPrincipal::importarCalificacion() {
    importacion_->importarCalificacion(CalculoCalificacion::datosCalificacion(dameResultadosZenda()));
    habilitarResultados(resultadosCargados());
}

void TforVentanaPrincipal::btnCambiarClick() {
    soltarBotones();
    QAction* cambiar = botones_["btnCambiar"];
    const bool aCalificacion = desdeUnicode(cambiar->text()) == "VSTRN_RSM";
    const std::string fichero = proyecto_.dameFichero();
    const bool abierto = !fichero.empty() && fichero != "Defecto";
    if (!aCalificacion && abierto && !escribirSistemas(fichero)) return;
    dameVersion().ponCodigoVersion(aCalificacion ? 4 : 0);
    configurarEdicion();
    cambiar->setText(aUnicode(aCalificacion ? "Zenda" : "VSTRN_RSM"));
    cambiar->setVisible(true);
    if (aCalificacion && abierto) {
        vistaGeneral::entrarEdicionCalificacion(fichero);
        importacion_->importarResultados();
        importarCalificacion();
    }
    Panel1_->hide();
    mostrarFormulario(ventanaBlanca_);
}

void TforVentanaPrincipal::configurarEdicion() {
    unsigned char vastron = 0;
    dameRegistro()->estaInstalado("VASTRON", vastron);
    const ConfiguracionEdicion c = ::configurarEdicion(edicion(), dameIdioma()->dameCodigoIdioma(), vastron == 1);
    const std::pair<const char*, bool> visibles[] = {
        {"btnCalcular", c.calcular},     {"btnResultados", c.resultados}, {"btnPDF", c.pdf},
        {"btnGrabarDiscos", c.grabarDiscos}, {"btnSeparador3", c.separador3}, {"btnSeparador4", c.separador4},
        {"btnExportar", c.exportar},     {"btnVastron", c.vastron},       {"btnSistema", c.sistema},
        {"btnCOF", c.cof},               {"btnCambiar", c.cambiar},
    };
    for (const auto& [nombre, visible] : visibles) botones_[nombre]->setVisible(visible);
    if (!c.captionCalcular.empty()) botones_["btnCalcular"]->setText(aUnicode(c.captionCalcular));
    if (!c.captionExportar.empty()) botones_["btnExportar"]->setText(aUnicode(c.captionExportar));
    if (!c.titulo.empty()) {
        titulo_ = c.titulo;
        QApplication::setApplicationName(aUnicode(titulo_));
    }
    if (!c.icono.empty()) {
        const QIcon icono(aUnicode(carpetas_.dameRutaLIB(c.icono)));
        setWindowIcon(icono);
        if (c.iconoAplicacion) QApplication::setWindowIcon(icono);
    }
    ponerNombreProyecto();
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

// ---- results ----

void TforVentanaPrincipal::nuevaCarga() {
    const bool habia = carga_ && carga_->dameResultados();
    soltarResultados();
    // Demand results belong to the project they were computed for.
    if (resultadosDemanda_) ponResultadosDemanda(nullptr);
    importacion_.reset();
    carga_ = std::make_unique<CargaResultadosZenda>(carpetas_);
    importacion_ = std::make_unique<ImportacionResultados>(proyecto_, carpetas_, carga_.get());
    lineasResultados_.clear();
    lbResultados_->clear();
    if (habia) emit resultadosZendaCambiados(nullptr);
}

ResultadosZenda* TforVentanaPrincipal::dameResultadosZenda() const {
    return importacion_->resultadosCargados() ? carga_->dameResultados() : nullptr;
}

bool TforVentanaPrincipal::resultadosCargados() const { return importacion_->resultadosCargados(); }

const VistaResultadosZVR* TforVentanaPrincipal::dameCalificacion() const { return importacion_->dameCalificacion(); }

QStringList TforVentanaPrincipal::dameLineasResultados() const { return lineasResultados_; }

// The panel with the verdict and both demands of the results just accepted.
void TforVentanaPrincipal::mostrarResultados() {
    ResultadosZenda* resultados = dameResultadosZenda();
    lineasResultados_.clear();
    if (!resultados) {
        lbResultados_->clear();
        mostrarPanelResultados(0);
        return;
    }
    for (const std::string& l : lineasResultados(*resultados)) lineasResultados_ << QString::fromStdString(l);
    // A failed verdict says why right under it, as the report does.
    ListaTextos elementos, grupos;
    InformesProyecto::leerCumplimientoLog(
        carpetas_.dameRutaTMP(proyecto_.dameNombres().dameNombreProyecto() + ".log"), elementos, grupos);
    for (const std::string& l : lineasMotivos(agruparMotivos(elementos, grupos), 6))
        lineasResultados_ << QString::fromStdString(l);
    lbResultados_->setText(lineasResultados_.join('\n'));
    mostrarPanelResultados(1);
    habilitarResultados(true);
    copiarArbol(resultados->dameArbol(), *tvResultadosZenda_);
    // The first node (the building) shows its form.
    if (QTreeWidgetItem* primero = tvResultadosZenda_->topLevelItem(0)) {
        tvResultadosZenda_->setCurrentItem(nullptr);
        tvResultadosZenda_->setCurrentItem(primero);
    }
    emit resultadosZendaCambiados(resultados);
}

void TforVentanaPrincipal::soltarResultados() {
    if (!ventanasResultados_) return;
    ocultarFormulariosResultados();
    ventanasResultados_->olvidarResultados();
    const QSignalBlocker bloqueo(tvResultadosZenda_);
    tvResultadosZenda_->clear();
}

// A node of the compliance tree shows its form; one without a form, or results no longer
// current, the blank form alone.
void TforVentanaPrincipal::tvResultadosZendaChange(QTreeWidgetItem* nodo) {
    ResultadosZenda* resultados = dameResultadosZenda();
    if (!nodo || !resultados) return;
    const NodoResultados* n = nodoDe(nodo);
    ventanasResultados_->ponNodoSeleccionado(n);
    QWidget* formulario = ventanasResultados_->mostrarNodo(*resultados, n);
    if (!formulario) ocultarFormulariosResultados();
    mostrarFormulario(formulario ? formulario : ventanaBlanca_);
}

// The result forms are owned by VentanasResultados; the MDI area only shows them.
void TforVentanaPrincipal::ponResultadosDemanda(Resultados* resultados) {
    ocultarFormulariosResultados();
    // The comparisons let go of the old results; they are filled again on their next opening.
    comparar_->olvidarResultados();
    if (comparar_->parentWidget()) comparar_->parentWidget()->hide();
    if (compararEspacios_) {
        compararEspacios_->olvidarResultados();
        if (compararEspacios_->parentWidget()) compararEspacios_->parentWidget()->hide();
    }
    ventanasResultados_->olvidarResultados();
    resultadosDemanda_ = resultados;
    const QSignalBlocker bloqueo(tvResultados_);
    if (resultados) copiarArbol(resultados->dameArbol(), *tvResultados_);
    else tvResultados_->clear();
}

// A node of the demand tree shows its form while there are demand results.
void TforVentanaPrincipal::tvResultadosChange(QTreeWidgetItem* nodo) {
    if (!nodo || !resultadosDemanda_) return;
    const NodoResultados* n = nodoDe(nodo);
    ventanasResultados_->ponNodoSeleccionado(n);
    QWidget* formulario = ventanasResultados_->mostrarNodo(*resultadosDemanda_, n);
    if (!formulario) ocultarFormulariosResultados();
    mostrarFormulario(formulario ? formulario : ventanaBlanca_);
}

// The demand tree's menu: the comparison, pictures, floor and group windows over the
// demand results.
void TforVentanaPrincipal::popupResultadosClick(const QString& item) {
    if (item == "VisualizarImgenes1") VisualizarImgenes1Click();
    if (!resultadosDemanda_) return;
    if (item == "Comparar1") Comparar1Click();
    else if (item == "VerPlanta1") VerPlanta1Click();
    else if (item == "CompararEspacios1") CompararEspacios1Click();
    else if (item == "btnCrearAgrupacion") btnCrearAgrupacionClick();
    else if (item == "btnEditarAgrupacion") btnEditarAgrupacionClick();
    else if (item == "btnEliminarAgrupacion") btnEliminarAgrupacionClick();
}

void TforVentanaPrincipal::CompararEspacios1Click() {
    if (!compararEspacios_) {
        compararEspacios_ = new TforVentanaCompararEspacios(*Edificio::dameInstancia("Edificio"));
        anadirFormulario(compararEspacios_);
    }
    compararEspacios_->asignarArbol(resultadosDemanda_->dameArbol(), *resultadosDemanda_);
    mostrarFormulario(compararEspacios_);
}

namespace {

// A group marks the project changed, yet the building its results were computed for is
// the same: the results stay current.
class ConservarCalculado {
public:
    ConservarCalculado() : calculado_(dameCambios().dameCambio("Calculado")) {}
    ~ConservarCalculado() {
        if (calculado_) dameCambios().ponBooleano("Calculado", 1);
    }
    ConservarCalculado(const ConservarCalculado&) = delete;
    ConservarCalculado& operator=(const ConservarCalculado&) = delete;

private:
    unsigned char calculado_;
};

}  // namespace

bool TforVentanaPrincipal::ejecutarDialogo(QDialog& dialogo) {
    if (ejecutarDialogo_) return ejecutarDialogo_(dialogo);
    return dialogo.exec() == QDialog::Accepted;
}

void TforVentanaPrincipal::btnCrearAgrupacionClick() {
    ResEdificio* edificio = resultadosDemanda_->dameResultadoEdificio();
    if (!edificio) return;
    const ConservarCalculado calculado;
    TforVentanaUnionResEspacio dialogo(*Edificio::dameInstancia("Edificio"), *edificio, this);
    if (!ejecutarDialogo(dialogo)) return;
    std::unique_ptr<UnionResEspacio> grupo = dialogo.tomarGrupoNuevo();
    if (!grupo) return;
    Resultados* resultados = resultadosDemanda_;
    resultados->anadirAgrupacion(&proyecto_.adoptarGrupoEspacios(std::move(grupo)));
    ponResultadosDemanda(resultados);
}

void TforVentanaPrincipal::btnEditarAgrupacionClick() {
    QTreeWidgetItem* nodo = tvResultados_->currentItem();
    const NodoResultados* n = nodo ? nodoDe(nodo) : nullptr;
    ResEdificio* edificio = resultadosDemanda_->dameResultadoEdificio();
    if (!n || !n->grupo || !edificio) {
        damePuertoUI().mostrar("Debe seleccionar un nodo del arbol", "Error", PuertoUI::Icono::error);
        return;
    }
    bool aceptado = false;
    {
        const ConservarCalculado calculado;
        TforVentanaUnionResEspacio dialogo(*Edificio::dameInstancia("Edificio"), *edificio);
        dialogo.editar(*n->grupo);
        aceptado = ejecutarDialogo(dialogo);
    }
    if (!aceptado) return;
    resultadosDemanda_->renombrarAgrupacion(n->grupo);
    nodo->setText(0, aUnicode(n->grupo->dameNombre()));
    tvResultadosChange(nodo);
}

void TforVentanaPrincipal::btnEliminarAgrupacionClick() {
    QTreeWidgetItem* nodo = tvResultados_->currentItem();
    const NodoResultados* n = nodo ? nodoDe(nodo) : nullptr;
    if (!n || !n->grupo) return;
    if (!damePuertoUI().preguntar("\xBF" "Desea eliminar la agrupaci\xF3n " + desdeUnicode(nodo->text(0)) + " ?",
                                  "Confirmaci\xF3n"))
        return;
    // The forms and the tree let go of the group before it goes.
    UnionResEspacio* grupo = n->grupo;
    Resultados* resultados = resultadosDemanda_;
    ponResultadosDemanda(nullptr);
    resultados->eliminarAgrupacion(grupo);
    proyecto_.eliminarGrupoEspacios(grupo);
    ponResultadosDemanda(resultados);
}

void TforVentanaPrincipal::VerPlanta1Click() {
    Edificio* edificio = Edificio::dameInstanciaExistente();
    if (!edificio) return;
    TforVentanaVideo video(*resultadosDemanda_, visualizacion3D_->dameEscena(), *edificio, this);
    video.exec();
}

void TforVentanaPrincipal::Comparar1Click() {
    comparar_->asignarArbol(resultadosDemanda_->dameArbol(), *resultadosDemanda_);
    mostrarFormulario(comparar_);
}

void TforVentanaPrincipal::VisualizarImgenes1Click() {
    fotos_->sincronizar();
    mostrarFormulario(fotos_);
}

void TforVentanaPrincipal::ocultarFormulariosResultados() {
    VentanasResultados& v = *ventanasResultados_;
    const QWidget* formularios[] = {&v.dameEdificio(), &v.dameEspacio(), &v.dameVentana(),
                                    &v.dameEdificioZenda(), &v.dameEdificioChile(), &v.dameEspacioZenda()};
    // Out of the MDI area altogether: a hidden sub-window comes back when another is maximised.
    for (QMdiSubWindow* s : area_->subWindowList())
        if (std::find(std::begin(formularios), std::end(formularios), s->widget()) != std::end(formularios)) {
            s->widget()->setParent(nullptr);
            delete s;
        }
}

// ---- project files ----

std::string TforVentanaPrincipal::elegirFichero(bool guardar) {
    if (elegirFichero_) return elegirFichero_(guardar);
    const QString carpeta = aUnicode(carpetas_.dameRutaDAT(""));
    const QString filtro = "Ficheros ZENDA ( *.cte) (*.cte *.CTE)";
    const QString elegido = guardar
        ? QFileDialog::getSaveFileName(this, "Guardar Fichero CTE", carpeta, filtro)
        : QFileDialog::getOpenFileName(this, "Abrir Fichero CTE", carpeta, filtro);
    return desdeUnicode(elegido);
}

void TforVentanaPrincipal::abrirDesdeLineaComandos(const std::string& texto) {
    if (!texto.empty()) abrirProyecto(texto);
}

bool TforVentanaPrincipal::abrirProyecto(const std::string& fichero) {
    if (hayCambios()) {
        const PuertoUI::Respuesta r = damePuertoUI().preguntarConCancelar(
            "\xBF" "Desea guardar los cambios del proyecto actual?", "Confirmaci\xF3n");
        if (r == PuertoUI::Respuesta::cancelar) return false;
        // Unsaved work is never dropped: a save that does not happen stops the opening.
        if (r == PuertoUI::Respuesta::si && !guardar()) return false;
    }
    const std::string elegido = fichero.empty() || fichero == "0" ? elegirFichero(false) : fichero;
    if (elegido.empty()) return false;
    return abrirYPreparar(elegido);
}

bool TforVentanaPrincipal::abrirYPreparar(const std::string& fichero) {
    ponerOcupado(true);
    mostrarPanelResultados(0);
    nuevaCarga();
    TCargando espera(this);
    espera.show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const bool leido = abrirYPrepararProyecto(proyecto_, carpetas_, fichero, *importacion_);
    VentanasCondiciones::limpiar(area_);
    tomarZonaPuentes();
    if (plano_) plano_->reiniciar();
    espera.close();
    ponerOcupado(false);
    if (!leido) {
        proyectoNoLeido();
        return false;
    }
    ponerNombreProyecto();
    if (edicion() == 4) {
        vistaGeneral::entrarEdicionCalificacion(fichero);
        importarCalificacion();
    }
    // What was just read is what the files hold: nothing to save yet.
    dameCambios().ponBooleano("Cambios", 0);
    dameCambios().ponBooleano("Cambios Vastron", 0);
    bloquearSegunAngulo(*visualizacion3D_);
    habilitar({"btnCalcular", "btnSistema", "btn3D", "btnGuardar", "btnComparar", "btnBaseDatos", "btnOpciones",
               "btnExportar"},
              true);
    if (edicion() == 1) habilitar({"btnCOF"}, true);
    habilitarResultados(resultadosCargados());
    if (resultadosCargados()) mostrarResultados();
    return true;
}

// A file not read whole is no open project: it is neither named nor saved over, and
// nothing works on the part read until a project is opened or made.
void TforVentanaPrincipal::proyectoNoLeido() {
    proyecto_.ponFichero("Defecto");
    ponerNombreProyecto();
    habilitar({"btnCalcular", "btnSistema", "btn3D", "btnGuardar", "btnComparar", "btnBaseDatos", "btnOpciones",
               "btnExportar", "btnCOF"},
              false);
    habilitarResultados(false);
}

bool TforVentanaPrincipal::guardar() {
    if (proyecto_.dameFichero() == "Defecto") return guardarComo();
    return guardarEn(proyecto_.dameFichero());
}

bool TforVentanaPrincipal::guardarComo() {
    const std::string ruta = elegirFichero(true);
    return !ruta.empty() && guardarEn(ruta);
}

bool TforVentanaPrincipal::guardarEn(const std::string& ruta) {
    marcarComprobacionRequisitos(Edificio::dameInstanciaExistente());
    EscritorProyecto escritor(proyecto_, carpetas_);
    if (!escritor.guardarProyecto(ruta)) return false;
    ponerNombreProyecto();
    if (edicion() != 4) return true;
    if (!escribirSistemas(ruta)) return false;
    dameCambios().ponBooleano("Cambios Vastron", 0);
    return true;
}

void TforVentanaPrincipal::btnAbrirClick() {
    soltarBotones();
    mostrarPanelResultados(0);
    botones_["btnAbrir"]->setChecked(true);
    const bool abierto = abrirProyecto("");
    botones_["btnAbrir"]->setChecked(false);
    // A project chosen in the dialog is shown by its description.
    if (abierto) btnCompararClick();
}

void TforVentanaPrincipal::btnNuevoClick() { nuevo(); }

void TforVentanaPrincipal::nuevo() {
    PuertoUI& ui = damePuertoUI();
    if (hayCambios()) {
        if (!ui.preguntar("Va a cerrar el proyecto actual \xBF" "Desea continuar?", "Confirmaci\xF3n")) return;
        if (ui.preguntar("\xBF" "Desea guardar los cambios?", "Confirmaci\xF3n") && !guardar()) return;
    }
    soltarBotones();
    habilitarResultados(false);
    mostrarPanelResultados(0);
    nuevaCarga();
    LectorProyecto lector(proyecto_, carpetas_);
    const bool hecho = lector.nuevoProyecto();
    VentanasCondiciones::limpiar(area_);
    bloquearSegunAngulo(*visualizacion3D_);
    tomarZonaPuentes();
    if (plano_) plano_->reiniciar();
    ponerNombreProyecto();
    // Without the defaults of VDef.dat there is no description to go on with.
    if (!hecho) return;
    habilitar({"btn3D", "btnGuardar", "btnComparar", "btnBaseDatos", "btnOpciones", "btnCalcular", "btnSistema",
               "btnExportar"},
              true);
    dameFicheroLog()->inicializar();
    dameCambios().limpiar();
    if (edicion() == 4) {
        vistaGeneral::liberarListasProyecto();
        vistaGeneral::cargarBDTablasyEquipos();
    }
    btnCompararClick();
}

// ---- calculation ----

bool TforVentanaPrincipal::calculando() const { return calculo_ && calculo_->enCurso(); }

void TforVentanaPrincipal::ponVerificarMeteo(CalculoCumplimiento::VerificarMeteo verificar) {
    calculo_->ponVerificarMeteo(std::move(verificar));
}

pid_t TforVentanaPrincipal::damePidEnCurso() const { return calculo_ ? calculo_->dameEjecutor().damePidEnCurso() : -1; }

void TforVentanaPrincipal::btnCalcularClick() {
    soltarBotones();
    calcular();
}

bool TforVentanaPrincipal::calcular() {
    if (calculando()) return false;
    mostrarPanelResultados(0);
    habilitarResultados(false);
    nuevaCarga();
    // The runs replace the demand results: no form or tree node may still show them.
    ponResultadosDemanda(nullptr);
    calculo_->ponResultadosCargas(edicion() == 1 ? demanda_.get() : nullptr);
    ponerOcupado(true);
    progreso_->ponEjecucion(QString());
    progreso_->show();
    if (!calculo_->empezar()) {
        progreso_->hide();
        ponerOcupado(false);
        return false;
    }
    return true;
}

void TforVentanaPrincipal::cancelarCalculo() {
    if (calculando()) calculo_->cancelar();
}

// After a cancel nothing of the stopped calculation is loaded.
void TforVentanaPrincipal::alTerminarCalculo(CalculoCumplimiento::Final final, bool cancelado) {
    progreso_->hide();
    ponerOcupado(false);
    const bool calculado = !cancelado && final == CalculoCumplimiento::Final::calculado;
    if (edicion() == 1) {
        alTerminarCargas(calculado);
        return;
    }
    if (edicion() == 4) {
        alTerminarCalificacion(calculado, cancelado);
        return;
    }
    if (calculado) {
        importacion_->importarResultados();
        mostrarResultados();
    } else if (!cancelado && final == CalculoCumplimiento::Final::fallo) {
        mostrarMalDefinidos();
    } else if (!cancelado && final == CalculoCumplimiento::Final::requisitos) {
        mostrarRequerimientos();
    }
    emit calculoTerminado(calculado && resultadosCargados());
}

// The rating is loaded from the files the calculation kept, as when the project is opened.
void TforVentanaPrincipal::alTerminarCalificacion(bool calculado, bool cancelado) {
    habilitarResultados(false);
    if (calculado) {
        importacion_->importarResultados();
        importarCalificacion();
        if (resultadosCargados()) {
            mostrarFormulario(ventanaBlanca_);
            mostrarCalificacion();
        }
    } else if (!cancelado) {
        mostrarMalDefinidos();
    }
    emit calculoTerminado(calculado && resultadosCargados());
}

void TforVentanaPrincipal::mostrarCalificacion() {
    if (!dameCambios().dameCambio("Calculado Vastron")) {
        dameError()->mostrar(56, "");
        return;
    }
    if (!resultadosCargados() || !dameCalificacion()) {
        habilitarResultados(false);
        return;
    }
    if (!resultadosZVR_) resultadosZVR_ = new TforResultadosZVR(this);
    resultadosZVR_->actualizarFormulario(*dameCalificacion());
    ejecutarDialogo(*resultadosZVR_);
}

void TforVentanaPrincipal::mostrarRequerimientos() {
    VistaRequerimientos vista(carpetas_, proyecto_.dameNombres().dameNombreProyecto());
    TforRequerimientos formulario(this);
    formulario.actualizarFormulario(vista);
    ejecutarDialogo(formulario);
}

// The runs' own messages told of a failure; only what they loaded is shown.
void TforVentanaPrincipal::alTerminarCargas(bool calculado) {
    Resultados* resultados = calculado ? demanda_->dameResultados() : nullptr;
    if (resultados) {
        ponResultadosDemanda(resultados);
        mostrarFormulario(ventanaBlanca_);
        mostrarPanelResultados(1);
        habilitarResultados(true);
    }
    emit calculoTerminado(resultados != nullptr);
}

void TforVentanaPrincipal::btnResultadosClick() {
    soltarBotones();
    if (!dameCambios().dameCambio("Calculado")) {
        dameError()->mostrar(56, "");
        habilitarResultados(false);
        return;
    }
    mostrarFormulario(ventanaBlanca_);
    if (edicion() == 1) {
        mostrarPanelResultados(resultadosDemanda_ ? 1 : 0);
        return;
    }
    if (edicion() == 4) {
        mostrarCalificacion();
        return;
    }
    if (resultadosCargados()) {
        nuevaCarga();
        importacion_->importarResultados();
    }
    mostrarResultados();
}

// The verification report of the results shown, written to the DOC folder and opened;
// "GD" copies it once it is written. The demand and rating reports come with their windows.
void TforVentanaPrincipal::btnPDFClick() {
    soltarBotones();
    if (edicion() == 4) {
        informeCalificacion();
        return;
    }
    if (edicion() == 1) {
        informesDemanda();
        return;
    }
    if (edicion() != 0) return;
    ResultadosZenda* resultados = dameResultadosZenda();
    if (!dameCambios().dameCambio("Calculado") || !resultados) {
        dameError()->mostrar(56, "");
        habilitarResultados(false);
        return;
    }
    botones_["btnGrabarDiscos"]->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool escrito = escribirInformeVerificacion(*resultados);
    QApplication::restoreOverrideCursor();
    if (!escrito) return;
    botones_["btnGrabarDiscos"]->setEnabled(true);
    abrirInforme(carpetas_.dameRutaDOC(proyecto_.dameNombres().dameNombreProyecto() + ".pdf"));
}

void TforVentanaPrincipal::informesDemanda() {
    const Defectos& d = *Defectos::dameInstancia();
    const char* const sinCalcular = "No se puede generar un informe sin haber calculado los resultados antes";
    const std::pair<bool, bool> informes[] = {{d.calDemanda != 0, d.cbInformeDemanda != 0},
                                              {d.calPunta != 0, d.cbInformePunta != 0}};
    for (bool punta : {false, true}) {
        const auto [calculado, pedido] = informes[punta];
        if (!calculado || !resultadosDemanda_) damePuertoUI().mostrar(sinCalcular, "Error", PuertoUI::Icono::error);
        else if (pedido) informeDemanda(punta);
    }
}

void TforVentanaPrincipal::informeDemanda(bool punta) {
    const std::string ruta = elegirDestino(punta ? "Generar Informe de Punta" : "Generar Informe de Demanda",
                                           carpetas_.dameRutaDOC(""), "Ficheros PDF (*.pdf)");
    if (ruta.empty()) return;
    std::string nombre;
    proyecto_.dameDescripcion().dameTexto("NombreProyecto", nombre);
    GraficosInformeQt graficos;
    InformesProyecto informes(proyecto_, carpetas_, graficos);
    InformeDemanda informe(informes, *resultadosDemanda_, carpetas_,
                           OpcionesInformeDemanda::desdeDefectos(*Defectos::dameInstancia(), listaImagenes_.get()));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool escrito = punta ? informe.escribirCargasPunta(ruta, nombre, carpetas_.dameRutaTMP("Tempera.e"))
                               : informe.escribir(ruta, nombre);
    QApplication::restoreOverrideCursor();
    if (escrito) abrirInforme(ruta);
}

void TforVentanaPrincipal::abrirInforme(const std::string& ruta) {
    const bool abierto = abrirDocumento_ ? abrirDocumento_(ruta) : QDesktopServices::openUrl(QUrl::fromLocalFile(aUnicode(ruta)));
    // Without a program for PDF files the report would seem not to exist.
    if (!abierto)
        damePuertoUI().mostrar("El informe se ha guardado en\n" + ruta + "\nNo hay ning\xFAn programa que lo abra.\n",
                               "Informaci\xF3n", PuertoUI::Icono::informacion);
}

// The energy-rating report, written to the DOC folder as <project>CAL.pdf and opened.
void TforVentanaPrincipal::informeCalificacion() {
    if (!dameCambios().dameCambio("Calculado Vastron") || !dameCalificacion()) {
        dameError()->mostrar(56, "");
        habilitarResultados(false);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool escrito = escribirInformeCalificacion();
    QApplication::restoreOverrideCursor();
    if (escrito) abrirInforme(carpetas_.dameRutaDOC(proyecto_.dameNombres().dameNombreProyecto() + "CAL.pdf"));
}

// The rating window's label, saved as TMP/graficoEdi.jpg, goes into the report.
bool TforVentanaPrincipal::escribirInformeCalificacion() {
    if (!resultadosZVR_) resultadosZVR_ = new TforResultadosZVR(this);
    resultadosZVR_->actualizarFormulario(*dameCalificacion());
    const std::string etiqueta = carpetas_.dameRutaTMP("graficoEdi.jpg");
    if (!resultadosZVR_->guardarGrafico(carpetas_, "graficoEdi.jpg")) {
        damePuertoUI().mostrar("No se puede escribir " + etiqueta + "\n", "Error", PuertoUI::Icono::error);
        return false;
    }
    GraficosInformeQt graficos;
    InformesProyecto informes(proyecto_, carpetas_, graficos);
    DocumentoPDFZenda doc({carpetas_.dameRutaDOC(""), carpetas_.dameRutaLIB(""), carpetas_.dameRutaTMP("")}, 4, false);
    ListasClimatizacionProyecto sistemas;
    return informes.escribirInformeCalificacion(doc, etiqueta, &sistemas);
}

bool TforVentanaPrincipal::escribirInformeVerificacion(ResultadosZenda& resultados) {
    const bool chile = dameIdioma()->dameCodigoIdioma() == 2;
    GraficosInformeQt graficos;
    InformesProyecto informes(proyecto_, carpetas_, graficos);
    // The requirement messages belong to the Spanish verdict; without the compliance log
    // the project is not verified.
    if (!chile && !informes.cargarAvisos(resultados)) {
        const std::string log = carpetas_.dameRutaTMP(proyecto_.dameNombres().dameNombreProyecto() + ".log");
        damePuertoUI().mostrar("El proyecto no est\xE1 verificado: no se puede leer " + log + "\n", "Error",
                               PuertoUI::Icono::error);
        return false;
    }
    DocumentoPDFZenda doc({carpetas_.dameRutaDOC(""), carpetas_.dameRutaLIB(""), carpetas_.dameRutaTMP("")},
                          edicion(), chile);
    return informes.escribirInformeVerificacion(doc, resultados);
}

// ---- small commands ----

void TforVentanaPrincipal::btnCompararClick() {
    soltarBotones();
    mostrarPanelResultados(0);
    botones_["btnComparar"]->setChecked(true);
    TforVentanaDescripcion& d = dameVentanaDescripcion();
    d.mostrarDatosEdificio();
    mostrarFormulario(&d);
}

bool TforVentanaPrincipal::salirDelEditor3D() {
    if (visualizacion3D_->dameAccion("btnCrearCubiertas")->isChecked()) {
        damePuertoUI().mostrar("Debe terminar la creaci\xF3n de Elementos Singulares,\n antes de salir de la visualizaci\xF3n 3D",
                               "Informaci\xF3n", PuertoUI::Icono::informacion);
        botones_["btnOpciones"]->setChecked(false);
        return false;
    }
    if (QAction* arbol = visualizacion3D_->dameAccion("btnArbol"); arbol->isChecked()) arbol->trigger();
    return true;
}

// The 3D editor over the building, its geometry computed again floor by floor.
void TforVentanaPrincipal::btn3DClick() {
    mostrarPanelResultados(0);
    soltarBotones();
    botones_["btn3D"]->setChecked(true);
    visualizacion3D_->dameEscena().dibujarEjes();
    if (Edificio* edificio = Edificio::dameInstanciaExistente()) {
        float angulo = 0;
        edificio->dameReal("Building", angulo);
        if (angulo != 0) visualizacion3D_->deshabilitarEdicion();
        for (int i = 0; i < edificio->dameNumeroHijos(); ++i)
            if (auto* planta = dynamic_cast<Planta*>(edificio->dameHijo(i))) planta->recalcularGeometria();
    }
    mostrarFormulario(visualizacion3D_);
    visualizacion3D_->activar();
}

void TforVentanaPrincipal::btnOpcionesClick() {
    soltarBotones();
    mostrarPanelResultados(0);
    botones_["btnOpciones"]->setChecked(true);
    TforVentanaOpciones& o = dameVentanaOpciones();
    o.ponVistaPuentes(vistaPuentes_.get());
    mostrarFormulario(&o);
    o.cargar();
}

void TforVentanaPrincipal::btnGrabarDiscosClick() {
    soltarBotones();
    TforVentanaCopiar copiar(carpetas_, proyecto_.dameNombres().dameNombreProyecto(), this);
    copiar.exec();
}

// The library manager works on the project's library while the window waits, its
// commands and forms off; the library is read back when the manager ends.
void TforVentanaPrincipal::btnBaseDatosClick() {
    soltarBotones();
    if (traspaso_->empezar()) ponerOcupado(true);
}

void TforVentanaPrincipal::btnExportarClick() {
    soltarBotones();
    if (edicion() == 1) exportarProyectoZenda();
    else if (edicion() == 0 || edicion() == 4) exportarVastron();
}

// The check first: what the sibling program cannot take stops the export before the folder
// is asked for; after the export the validation log's errors are listed.
void TforVentanaPrincipal::exportarVastron() {
    proyecto_.marcarUtilizados();
    GestorBD& libreria = proyecto_.dameLibreria();
    const ProyectoExportacion exportado{libreria.dameMateriales(), libreria.dameCerramientos(),
                                        libreria.dameAcristalamientos(), dameBdPoligonos(), dameBdSombras(),
                                        dameBdBuildingShades(), Edificio::dameInstanciaExistente()};
    ExportacionVastron exportacion(proyecto_, carpetas_);
    exportacion.ponRevision({[&exportado](ListaTextos& elementos, ListaTextos& avisos) {
                                 inspectorExportacion inspector;
                                 inspector.comprobarExportacion(exportado);
                                 elementos = inspector.dameElementos();
                                 avisos = inspector.dameMensajes();
                             },
                             [this] { return inspectorExportacion::leerErroresLog(carpetas_.dameRutaTMP("ZudiVur.log"), false); }});
    if (!exportacion.comprobarCompatibilidad()) return;
    const std::string carpeta = elegirDestino("Guardar Fichero CTE", carpetas_.dameRutaVastron("Proyectos"), "Proyectos (*)");
    if (carpeta.empty()) return;
    exportacion.escribirExportacion(carpeta);
}

void TforVentanaPrincipal::exportarProyectoZenda() {
    ExportacionVastron exportacion(proyecto_, carpetas_);
    exportacion.exportarProyectoZenda();
}

std::string TforVentanaPrincipal::elegirDestino(const std::string& titulo, const std::string& carpeta,
                                                const std::string& filtro) {
    if (elegirDestino_) return elegirDestino_(titulo, carpeta, filtro);
    return desdeUnicode(QFileDialog::getSaveFileName(this, aUnicode(titulo), aUnicode(carpeta), aUnicode(filtro)));
}

void TforVentanaPrincipal::btnVastronClick() {
    soltarBotones();
    const std::string programa = carpetas_.dameRutaVastron("VASTRON.exe");
    try {
        ejecutarSinEsperar(programa, {});
    } catch (const std::exception&) {
        dameError()->mostrar(54, "VASTRON");
    }
}

std::string ficheroAyuda(int edicion) {
    switch (edicion) {
        case 0: return "Ayuda/Zenda.html";
        case 1: return "Ayuda/Movrel.html";
        case 4: return "Ayuda/VastronRSM.html";
        default: return "";
    }
}

bool hayAcercaDe(int edicion, int idioma) { return edicion == 1 || ((edicion == 0 || edicion == 4) && idioma != 2); }

// The edition's user's guide with the desktop's program; when it is missing, or nothing
// could open it, the user is told where it is.
void TforVentanaPrincipal::btnAyudaClick() {
    soltarBotones();
    const std::string ayuda = ficheroAyuda(edicion());
    if (ayuda.empty()) return;
    const std::string ruta = carpetas_.dameRutaEXE(ayuda);
    const int abierto = ejecutarFichero(ruta, "", "", SW_SHOW);
    if (abierto == 2)
        damePuertoUI().mostrar("No se encuentra la ayuda del programa:\n" + ruta, "Error", PuertoUI::Icono::error);
    else if (abierto <= 32)
        damePuertoUI().mostrar("No hay ning\xFAn programa que abra la ayuda. La ayuda est\xE1 en:\n" + ruta,
                               "Informaci\xF3n", PuertoUI::Icono::informacion);
}

void TforVentanaPrincipal::btnSalirClick() {
    soltarBotones();
    if (hayAcercaDe(edicion(), dameIdioma()->dameCodigoIdioma())) {
        TforAcercaDe acerca(this);
        acerca.ponAccesoSoporte(accesoSoporte_);
        acerca.exec();
    }
}

TforVentanaOpciones& TforVentanaPrincipal::dameVentanaOpciones() {
    if (!opciones_) {
        opciones_ = new TforVentanaOpciones(proyecto_, carpetas_);
        opciones_->ponVistaPuentes(vistaPuentes_.get());
        anadirFormulario(opciones_);
        connect(opciones_, &TforVentanaOpciones::siguiente, this, &TforVentanaPrincipal::mostrarEditorPlano);
        connect(opciones_, &TforVentanaOpciones::radioCambiado, this,
                [this](double radio) {
                    if (visualizacion3D_) visualizacion3D_->actualizarRadio(radio);
                });
        connect(opciones_, &TforVentanaOpciones::colorEspacioTrabajo, this, [this](const QColor& c) {
            visualizacion3D_->ponColorEspacioTrabajo(c.red(), c.green(), c.blue());
        });
        connect(opciones_, &TforVentanaOpciones::proyeccionCambiada, this,
                [this](bool conica) {
                    // "Proyecci\xF3n C\xF3nica": perspective at the view's angle; else parallel.
                    vtkCamera* camara = visualizacion3D_->dameVista().dameRenderer()->GetActiveCamera();
                    camara->SetParallelProjection(!conica);
                    if (conica) camara->SetViewAngle(kAnguloVista);
                    visualizacion3D_->dameEscena().render();
                });
        // After the options store a new building angle.
        connect(opciones_->findChild<QPushButton*>("btnAceptar"), &QPushButton::clicked, this,
                [this] { bloquearSegunAngulo(*visualizacion3D_); });
    }
    return *opciones_;
}

// The 2D plan editor, made the first time it is asked for; it reads the floors, placed
// afresh, each time it is shown. Nothing opens without a building.
void TforVentanaPrincipal::mostrarEditorPlano() {
    mostrarPanelResultados(0);
    soltarBotones();
    Edificio* edificio = Edificio::dameInstanciaExistente();
    if (!edificio) return;
    for (int i = 0; i < edificio->dameNumeroHijos(); ++i)
        if (auto* planta = dynamic_cast<Planta*>(edificio->dameHijo(i))) planta->recalcularGeometria();
    if (!plano_) plano_ = crearVentanaPoligono();
    mostrarFormulario(plano_);
    plano_->activar();
}

TforVentanaDescripcion& TforVentanaPrincipal::dameVentanaDescripcion() {
    if (!descripcion_) {
        descripcion_ = new TforVentanaDescripcion(proyecto_);
        anadirFormulario(descripcion_);
        connect(descripcion_, &TforVentanaDescripcion::anterior, this, [this] { mostrarFormulario(&dameVentanaFichero()); });
    }
    return *descripcion_;
}

TforVentanaFichero& TforVentanaPrincipal::dameVentanaFichero() {
    if (!fichero_) {
        fichero_ = new TforVentanaFichero;
        anadirFormulario(fichero_);
        connect(fichero_, &TforVentanaFichero::nuevoProyecto, this, &TforVentanaPrincipal::btnNuevoClick);
        connect(fichero_, &TforVentanaFichero::abrirProyecto, this, [this] { abrirProyecto("0"); });
        connect(fichero_, &TforVentanaFichero::elegido, this, [this] {
            fichero_->parentWidget()->hide();
            habilitar({"btn3D", "btnGuardar", "btnComparar", "btnBaseDatos", "btnOpciones"}, true);
        });
    }
    return *fichero_;
}

// ---- closing ----

bool TforVentanaPrincipal::confirmarCierre() {
    PuertoUI& ui = damePuertoUI();
    if (!hayCambios()) return ui.preguntar("\xBF" "Desea salir de la Aplicaci\xF3n?", "Confirmaci\xF3n");
    switch (ui.preguntarConCancelar("\xBF" "Desea guardar los cambios?", "Confirmaci\xF3n")) {
        case PuertoUI::Respuesta::si: return guardar();   // a save that did not happen keeps the window
        case PuertoUI::Respuesta::no: return true;
        case PuertoUI::Respuesta::cancelar: return false;
    }
    return false;
}

void TforVentanaPrincipal::closeEvent(QCloseEvent* evento) {
    if (cerrando_) {
        evento->accept();
        return;
    }
    // The project's library is out in the library manager until it ends.
    if (traspaso_->enCurso()) {
        evento->ignore();
        return;
    }
    if (calculando()) {
        // The calculation is stopped and waited for before anything is asked.
        QEventLoop espera;
        connect(this, &TforVentanaPrincipal::calculoTerminado, &espera, &QEventLoop::quit);
        cancelarCalculo();
        if (calculando()) espera.exec();
    }
    if (!confirmarCierre()) {
        evento->ignore();
        return;
    }
    cerrando_ = true;
    nuevaCarga();
    proyecto_.cerrar();
    evento->accept();
}

bool TforVentanaPrincipal::descargarFicheroControl() {
    if (!servidor_) servidor_ = ServidorActualizaciones::delPrograma();
    servidor_->ponDescargar(&descargarSinBloquear);
    const ResultadoControl control = ::descargarFicheroControl(*servidor_, carpetas_.dameRutaTMP(""));
    accesoSoporte_ = control.accesoSoporte;
    return control.descargado;
}

void TforVentanaPrincipal::comprobarActualizaciones(const FechaVisto& hoy) {
    if (edicion() != 0 && edicion() != 4) return;
    if (!servidor_) servidor_ = ServidorActualizaciones::delPrograma();
    if (!servidor_->configurado() || !descargarFicheroControl()) return;
    VentanasFTP ventanas(mostrarHistorial_);
    VistaFTP vista(*servidor_, ventanas, carpetas_.rutaAuxiliar(""), carpetas_.dameRutaTMP(""));
    comprobarActualizacion(vista, hoy);
}
