/*
 * Builds the 3D editor window and keeps its buttons, editing state and tools in step. The
 * constructor makes the bars first and the tool objects after them, and both sides work on one
 * shared EstadoEditor. Buttons are reached by name through a map of actions: their toggled signal
 * copies the down state into the shared state, while triggered runs the command, so raising a
 * button in code changes flags without running a command. Showing the window refills the floor
 * list and ends tools whose element is gone, and a change of project clears what the last one
 * left. The view can also be written to a BMP or JPEG file.
 */
#include "TFormVisualizacion3D.h"
#include "TforVentanaArbol.h"

#include "app/Proyecto.h"
#include "climate/Defectos.h"
#include "common/Directorios.h"
#include "common/Version.h"
#include "editor3d/nucleo/FicherosEscena.h"
#include "model/Edificio.h"
#include "model/ElementosSinTerminar.h"
#include "model/Muro.h"
#include "model/Planta.h"
#include "platform/qt/TextoQt.h"

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVTKOpenGLNativeWidget.h>

#include <vtkBMPWriter.h>
#include <vtkJPEGWriter.h>
#include <vtkRenderWindow.h>
#include <vtkWindowToImageFilter.h>

#include <utility>

namespace {

// The creation tools of the left tool bar: name, hint, visible, enabled.
struct Herramienta {
    // Key of the action in acciones_ and its Qt object name; the connections look the button up by
    // this exact text.
    const char* nombre;
    // Latin-1 bytes, turned to Unicode by aUnicode; it serves as both the button's text and its
    // tooltip.
    const char* hint;
    // Independent of each other: btnBorrar is shown but starts greyed out, while btnHacha starts
    // hidden but enabled.
    bool visible, habilitada;
};
// The order here is the order of the buttons in the bar. Renaming an entry means renaming it in
// the connections too: acciones_[...] gives a null action for an unknown name instead of failing.
constexpr Herramienta kHerramientas[] = {
    {"btnMover", "Mover", false, true},
    {"btnCrearPlanta", "Crear Planta", true, true},
    {"btnCrearEspacio", "Crear Espacio", true, true},
    {"btnCrearMuros", "Crear Muros", true, true},
    {"btnCrearVentana", "Crear Ventanas", true, true},
    {"ToolButton8", "Crear Forjados Autom\xE1ticos", true, true},
    {"btnForjados", "Crear Forjados", true, true},
    {"btnSombra", "Crear Sombras", true, true},
    {"btnCrearCubiertas", "Crear Cerramientos Singulares", true, true},
    {"btnLinea", "L\xEDnea Auxiliar 2D", true, true},
    {"btnLineaCumbre", "L\xEDnea Auxiliar 3D", true, true},
    {"btnHacha", "Dividir Espacios", false, true},
    {"btnUnirEspacios", "Unir Espacios", true, true},
    {"btnBorrar", "Borrar V\xE9rtices", true, false},
    {"btnPoliLinea", "Dibujar V\xE9rtices", true, false},
    {"btnInsertarVertice", "Insertar V\xE9rtice", true, false},
};

// A button that stays down (a tool, a camera mode) shows it plainly: the text-only buttons'
// sunken frame alone is easily missed.
constexpr char kBotonPulsado[] =
    "QToolButton:checked { background-color: palette(highlight); color: palette(highlighted-text); "
    "border: 1px solid palette(dark); border-radius: 2px; }";

}  // namespace

// The order of the steps matters: the top bar takes its menus from menus_ and puts its coordinate
// boxes in the status bar, and the tool objects need the view, the state and the actions. The
// project and the folders are held by reference, so they must outlive the window.
TFormVisualizacion3D::TFormVisualizacion3D(Proyecto& proyecto, const Directorios& carpetas, QWidget* padre)
    : QWidget(padre),
      proyecto_(proyecto),
      carpetas_(carpetas),
      vista_(new VistaEdificio3D(this)),
      espacioTrabajo_(proyecto.dameEspacioTrabajo()) {
    setObjectName("FormVisualizacion3D");
    setWindowTitle(aUnicode("Visualizaci\xF3n del Edificio"));
    // Made before the bars because crearBarraSuperior adds the X, Y and Z boxes to it.
    BarraEstado_ = new QStatusBar(this);
    BarraEstado_->setObjectName("BarraEstado");
    BarraEstado_->setSizeGripEnabled(false);
    crearMenus();
    crearBarraSuperior();
    crearBarraHerramientas();
    auto* filas = new QVBoxLayout(this);
    filas->setContentsMargins(0, 0, 0, 0);
    filas->setSpacing(0);
    filas->addWidget(ToolBar1_);
    auto* centro = new QHBoxLayout;
    centro->addWidget(ToolBar2_);
    // Stretch 1 against the tool bar's 0: the spare width goes to the scene.
    centro->addWidget(vista_, 1);
    filas->addLayout(centro, 1);
    filas->addWidget(BarraEstado_);
    planos_ = std::make_unique<PlanosEditor3D>(this, *vista_, estado_, *BarraEstado_, carpetas_);
    planos_->ponSoltarCamara([this] { soltarCamara(); });
    // anadirBoton makes its buttons checkable; this one is a plain command and must not stay down.
    acciones_["btnCargarPlano"]->setCheckable(false);
    connect(acciones_["btnCargarPlano"], &QAction::triggered, this, [this] { planos_->btnCargarPlanoClick(); });
    // Made before elementos_, whose constructor receives *lineas_.
    lineas_ = std::make_unique<LineasEditor3D>(this, *vista_, estado_);
    elementos_ = std::make_unique<ElementosEditor3D>(this, *vista_, estado_, *BarraEstado_, *lineas_,
                                                     [this](const std::string& nombre) { return dameAccion(nombre); });
    elementos_->ponEdificioCambiado([this] { rellenarArbolSiVisible(); });
    elementos_->conectarMenuDerecho(menus_["PopupDerecho"]);
    elementos_->conectarMenuForjados(menus_["PopupForjados"]);
    // The item is found by its visible text, so a changed caption in the menu would leave it
    // without this command, with no error.
    for (QAction* a : menus_["PopupForjados"]->actions())
        if (a->text() == aUnicode("Forjado Autom\xE1tico")) connect(a, &QAction::triggered, this, [this] { ToolButton5Click(); });
    connect(acciones_["btnCrearCubiertas"], &QAction::triggered, this, [this] { elementos_->btnCrearCubiertasClick(); });
    connect(acciones_["btnForjados"], &QAction::triggered, this, [this] { elementos_->btnForjadosClick(); });
    // The width is passed as a function, so it is read from the project when asked for and not
    // frozen at the value it has now.
    sol_ = std::make_unique<HerramientasSol>(dameEscena(), vista_->dameRenderer(), carpetas_.dameRutaTMP("Posicion.dat"),
                                             [this] { return proyecto_.dameEspacioTrabajo().dameAncho(); });
    // Hidden: the sun's path, the shadow sweep, and one that does nothing ("plano3D").
    connect(anadirBoton(ToolBar2_, "btnMallaSol", "Malla Sol", false), &QAction::triggered, this, [this] { sol_->ToolButton1Click(); });
    connect(anadirBoton(ToolBar2_, "ToolButton2", "Barrido Sol", false), &QAction::triggered, this, [this] { sol_->ToolButton2Click(); });
    anadirBoton(ToolBar2_, "plano3D", "plano3D", false);
    QAction* condiciones = anadirBoton(ToolBar2_, "ToolButton7", "", false);
    condiciones->setCheckable(false);
    // Signal joined to signal: the click leaves the window as editarCondiciones, for whoever is
    // connected to it.
    connect(condiciones, &QAction::triggered, this, &TFormVisualizacion3D::editarCondiciones);
    // The line tools' flags follow their buttons, also when another tool raises them.
    connect(acciones_["btnLinea"], &QAction::toggled, this, [this](bool abajo) { estado_.modoLinea2D = abajo; });
    connect(acciones_["btnLineaCumbre"], &QAction::toggled, this, [this](bool abajo) { estado_.modoLinea3D = abajo; });
    const std::pair<const char*, void (TFormVisualizacion3D::*)()> comandos[] = {
        {"btnLinea", &TFormVisualizacion3D::btnLineaClick},
        {"btnLineaCumbre", &TFormVisualizacion3D::btnLineaCumbreClick},
        {"btnCrearVentana", &TFormVisualizacion3D::btnCrearVentanaClick},
        {"btnSombra", &TFormVisualizacion3D::btnSombraClick},
    };
    // These use triggered, which a click emits and setChecked does not, so raising the button from
    // code does not start the command again.
    for (const auto& [nombre, comando] : comandos) connect(acciones_[nombre], &QAction::triggered, this, comando);

    // Every edition but 7 offers the space divider.
    acciones_["btnHacha"]->setVisible(dameVersion().dameCodigoVersion() != 7);
    dameEscena().ponRadioEsferas(Defectos::dameInstancia()->Radio);
    dameEscena().leerTiposPuentes(carpetas_.dameRutaLIB("TPUENTES.DAT"));
    espacioTrabajo_.ponRenderer(vista_->dameRenderer());
    espacioTrabajo_.mostrar();
    // Clicks enter points until a navigation mode is chosen.
    aplicarCamara(terminarCamara(estado_));
    // Mouse and key events go to the VTK widget and not to this one; the filter lets eventFilter
    // see them first.
    vista_->dameVistaVTK()->installEventFilter(this);
    // Escape ends the tool in use, as "Fin" does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape acts while the focus is in this window or one of its children, so other windows keep
    // their own use of the key.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &TFormVisualizacion3D::fin);
    // The writers leave out what a tool is drawing, asked of the tools themselves.
    ponConsultaEnCurso(this, [this] {
        // Stays empty when nothing is being drawn. A floor or space and a singular element are
        // asked for separately, and null answers are left out.
        std::vector<ObjetoBase*> dibujados;
        if (ObjetoBase* e = elementoDibujado()) dibujados.push_back(e);
        if (Muro* m = elementos_->dameElementoEnCurso().elemento()) dibujados.push_back(m);
        return dibujados;
    });
}

// The query registered in the constructor captures this, so it has to go before the object does.
// The tool objects are destroyed next, as members, while the view they refer to still lives: Qt
// deletes child widgets later, in the QWidget destructor.
TFormVisualizacion3D::~TFormVisualizacion3D() { quitarConsultaEnCurso(this); }

// Adds a checkable action, owned by the bar, and files it under its name. Names must be unique
// across both bars: a repeated one would take over the entry in acciones_ and leave the earlier
// button out of reach.
QAction* TFormVisualizacion3D::anadirBoton(QToolBar* barra, const char* nombre, const char* hint, bool visible) {
    QAction* a = barra->addAction(aUnicode(hint));
    a->setObjectName(nombre);
    a->setToolTip(aUnicode(hint));
    a->setCheckable(true);
    a->setVisible(visible);
    acciones_[nombre] = a;
    return a;
}

// A button that opens a menu on a single click. It is not filed in acciones_, so dameAccion does
// not find it, and setMenu does not make the button the owner of the menu.
QToolButton* TFormVisualizacion3D::anadirDesplegable(const char* nombre, const char* hint, QMenu* menu) {
    auto* b = new QToolButton(ToolBar1_);
    b->setObjectName(nombre);
    b->setText(aUnicode(hint));
    b->setToolTip(aUnicode(hint));
    b->setMenu(menu);
    b->setPopupMode(QToolButton::InstantPopup);
    ToolBar1_->addWidget(b);
    return b;
}

// Needs menus_ filled and BarraEstado_ made: a missing menu would be passed on as null, and the
// coordinate boxes are children of the status bar.
void TFormVisualizacion3D::crearBarraSuperior() {
    ToolBar1_ = new QToolBar("ToolBar1", this);
    ToolBar1_->setObjectName("ToolBar1");
    ToolBar1_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolBar1_->setStyleSheet(kBotonPulsado);
    auto* etiqueta = new QLabel(aUnicode("Planta actual:"), ToolBar1_);
    etiqueta->setObjectName("Label6");
    QFont negrita = etiqueta->font();
    negrita.setBold(true);
    etiqueta->setFont(negrita);
    ToolBar1_->addWidget(etiqueta);
    cbListaPlantas_ = new QComboBox(ToolBar1_);
    cbListaPlantas_->setObjectName("cbListaPlantas");
    cbListaPlantas_->setMinimumWidth(120);
    ToolBar1_->addWidget(cbListaPlantas_);
    // This signal also fires when code changes the list, which is why activar and reiniciarEstado
    // block it while they refill or clear.
    connect(cbListaPlantas_, &QComboBox::currentTextChanged, this,
            [this](const QString& texto) { cbListaPlantasChange(desdeUnicode(texto)); });
    instalarTeclasListaPlantas();
    connect(anadirBoton(ToolBar1_, "btnArbol", "Visualizar \xE1rbol del Edificio"), &QAction::triggered, this,
            [this] { btnArbolClick(); });
    const std::pair<const char*, void (TFormVisualizacion3D::*)()> camara[] = {
        {"btnDesplazar3", &TFormVisualizacion3D::ToolButton14Click},
        {"btnZoom3", &TFormVisualizacion3D::ToolButton15Click},
        {"btnTrackball3", &TFormVisualizacion3D::ToolButton16Click},
    };
    // Paired by position with the table above: index 1 gives btnZoom3 the text "Zoom" and the
    // command ToolButton15Click. Reorder both together.
    const char* const captions[] = {"Desplazar", "Zoom", "Movimiento Libre"};
    for (int i = 0; i < 3; ++i)
        connect(anadirBoton(ToolBar1_, camara[i].first, captions[i]), &QAction::triggered, this, camara[i].second);
    anadirDesplegable("BotonPVista", "Puntos de vista", menus_["PopupPVista"]);
    anadirDesplegable("BotonElementosVisibles", "Elementos Visibles", menus_["popElementosVisibles"]);
    anadirDesplegable("BotonModoVisualizacion", "Modo de Visualizaci\xF3n", menus_["popModoVisualizacion"]);
    anadirDesplegable("BotonModoSeleccion", "Modo de Selecci\xF3n", menus_["popModoSeleccion"]);
    anadirDesplegable("Botonimagen", "Imagen", menus_["popImagen"]);
    anadirBoton(ToolBar1_, "btnCargarPlano", "Gesti\xF3n de Planos");
    QAction* regla = anadirBoton(ToolBar1_, "btnRegla", "Para medir distancias");
    // On toggled and not triggered, so the flag also drops when the group raises the ruler because
    // btnCoordenadas went down. reglaSinPunto is set both ways, so no first point is carried over
    // to the next measurement.
    connect(regla, &QAction::toggled, this, [this](bool abajo) {
        estado_.modoRegla = abajo;
        estado_.reglaSinPunto = true;
    });
    connect(regla, &QAction::triggered, this, &TFormVisualizacion3D::btnReglaClick);
    QAction* coordenadas = anadirBoton(ToolBar1_, "btnCoordenadas", "Definir v\xE9rtices");
    // The window is installed later through ponVentanaCoordenadas; until then the function is
    // empty, and calling an empty std::function throws.
    connect(coordenadas, &QAction::toggled, this, [this](bool abajo) {
        if (ventanaCoordenadas_) ventanaCoordenadas_(abajo);
    });
    // The ruler and the points window: one of them down at most, or neither.
    auto* grupo = new QActionGroup(this);
    grupo->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    grupo->addAction(regla);
    grupo->addAction(coordenadas);
    // The pointer's coordinates stay in sight whatever the width: in the status bar, not at
    // the end of a tool bar that folds.
    for (auto [caja, texto] : {std::pair{&stX_, " X:"}, {&stY_, " Y:"}, {&stZ_, " Z:"}}) {
        // The label also names its box: character 1 of " X:" is X, which gives "stX". The leading
        // space therefore has to stay.
        BarraEstado_->addPermanentWidget(new QLabel(texto, BarraEstado_));
        *caja = new QLineEdit(BarraEstado_);
        (*caja)->setObjectName(QString("st") + texto[1]);
        (*caja)->setReadOnly(true);
        (*caja)->setFixedWidth(64);
        BarraEstado_->addPermanentWidget(*caja);
    }
}

// Raises the button after the points window has closed. With the signal blocked, the toggled
// handler does not ask that window to hide again.
void TFormVisualizacion3D::soltarCoordenadas() {
    const QSignalBlocker bloqueo(acciones_["btnCoordenadas"]);
    acciones_["btnCoordenadas"]->setChecked(false);
}

void TFormVisualizacion3D::crearBarraHerramientas() {
    ToolBar2_ = new QToolBar("ToolBar2", this);
    ToolBar2_->setObjectName("ToolBar2");
    ToolBar2_->setOrientation(Qt::Vertical);
    ToolBar2_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ToolBar2_->setStyleSheet(kBotonPulsado);
    for (const Herramienta& h : kHerramientas) {
        QAction* a = anadirBoton(ToolBar2_, h.nombre, h.hint, h.visible);
        // Separate from visibility: the three vertex tools show from the start but cannot be
        // pressed until they are enabled elsewhere.
        a->setEnabled(h.habilitada);
    }
    // The down state the mouse dispatch reads follows the buttons.
    const std::pair<const char*, bool EstadoEditor::*> botones[] = {
        {"btnMover", &EstadoEditor::btnMover},         {"btnCrearPlanta", &EstadoEditor::btnCrearPlanta},
        {"btnCrearEspacio", &EstadoEditor::btnCrearEspacio}, {"btnLinea", &EstadoEditor::btnLinea},
        {"btnCrearCubiertas", &EstadoEditor::btnCrearCubiertas}, {"btnForjados", &EstadoEditor::btnForjados},
        {"btnCrearVentana", &EstadoEditor::btnCrearVentana}, {"btnHacha", &EstadoEditor::btnHacha},
        {"btnSombra", &EstadoEditor::btnSombra},       {"btnPoliLinea", &EstadoEditor::btnPoliLinea},
    };
    // campo is copied into the lambda by an explicit capture because it is a structured binding,
    // which C++17 does not let a lambda capture by its plain name.
    for (const auto& [nombre, campo] : botones)
        connect(acciones_[nombre], &QAction::toggled, this, [this, campo = campo](bool abajo) { estado_.*campo = abajo; });
    // A tool raised in the middle of its drag drops it.
    connect(acciones_["btnSombra"], &QAction::toggled, this, [this](bool abajo) {
        estado_.modoSombra = abajo;
        // The name is taken out of sombraEnCurso_ before the shade is discarded, so code run by
        // the discard already finds no drag in course.
        if (!abajo) descartarSombra(std::exchange(sombraEnCurso_, std::string()));
    });
    connect(acciones_["btnCrearVentana"], &QAction::toggled, this, [this](bool abajo) {
        estado_.modoVentana = abajo;
        if (!abajo) arrastreVentana_.reset();
    });
    // The lambda is needed: connected directly, triggered would pass its checked value as
    // conEmisor, and raising the button would look like a call without sender. The same holds for
    // btnCrearEspacioClick and ToolButton5Click.
    connect(acciones_["btnCrearPlanta"], &QAction::triggered, this, [this] { btnCrearPlanta1Click(); });
    connect(acciones_["btnCrearEspacio"], &QAction::triggered, this, [this] { btnCrearEspacioClick(); });
    connect(acciones_["btnCrearMuros"], &QAction::triggered, this, [this] { btnCrearMurosClick(); });
    connect(acciones_["ToolButton8"], &QAction::triggered, this, [this] { ToolButton5Click(); });
    connect(acciones_["btnHacha"], &QAction::triggered, this, [this] { btnHachaClick(); });
    connect(acciones_["btnMover"], &QAction::triggered, this, &TFormVisualizacion3D::btnMoverClick);
    connect(acciones_["btnUnirEspacios"], &QAction::triggered, this, [this] { btnUnirEspaciosClick(); });
    // One handler for three buttons; n is captured by value and points to a string literal, so it
    // stays valid after the loop.
    for (const char* n : {"btnPoliLinea", "btnBorrar", "btnInsertarVertice"})
        connect(acciones_[n], &QAction::triggered, this, [this, n] { herramientaVerticeClick(n); });
}

// The current floor: picks on the work plane go to its level, and the plane is drawn where
// the floor shows over it.
void TFormVisualizacion3D::elegirPlanta(const std::string& nombre) {
    // The name is stored even when no floor answers to it.
    estado_.plantaActual = nombre;
    Edificio* edificio = Edificio::dameInstanciaExistente();
    // The search is by name over the building's objects, so the cast turns anything that is not a
    // floor into null, the same as no match or no building. The level is then 0; a floor whose
    // dameZ() is 3 gives 3.
    auto* planta = edificio ? dynamic_cast<Planta*>(edificio->buscarPorNombre(nombre)) : nullptr;
    estado_.cotaActual = planta ? planta->dameZ() : 0;
    redibujarEspacioTrabajo();
}

void TFormVisualizacion3D::deshabilitarEdicion() { bloquearEdicion(true); }

// Goes through the action, so a call from code runs the same connected slots as choosing it by
// hand.
void TFormVisualizacion3D::PVPlantaClick() { acciones_["PVPlanta"]->trigger(); }

// The interactor style reads the same modes.
void TFormVisualizacion3D::aplicarNavegacion() {
    // A one-time copy into the view's own modes: after changing any of these five flags in
    // estado_, call this again or the mouse goes on navigating in the old mode.
    ModosNavegacion& m = vista_->dameModos();
    m.modoTrackball = estado_.modoTrackball;
    m.modoZoom = estado_.modoZoom;
    m.modoDesplazar = estado_.modoDesplazar;
    m.modoRotar = estado_.modoRotar;
    m.modoGirar = estado_.modoGirar;
}

// Qt also sends this when a minimised window is restored, so activar must bear being repeated.
// From here it gets no floor from the plan editor.
void TFormVisualizacion3D::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    activar();
}

// Brings the window up to date with a model that may have changed elsewhere. Tools and lines whose
// objects are gone are dropped first, then the floor list is rebuilt and a current floor chosen.
void TFormVisualizacion3D::activar(const std::string& plantaMostrada) {
    planos_->sincronizar();
    // The plan editor may have deleted what a tool was drawing, or lines, or floors with
    // their lines, meanwhile.
    dejarHerramientasSinElemento();
    lineas_->quitarEliminadas();
    ListaTextos plantas;
    if (Edificio* edificio = Edificio::dameInstanciaExistente()) edificio->listarNombres(plantas);
    // Clearing the list and adding to it change the current text (the first item added becomes
    // current), and each change would otherwise reach cbListaPlantasChange as if the user had
    // picked a floor.
    const QSignalBlocker bloqueo(cbListaPlantas_);
    cbListaPlantas_->clear();
    for (const std::string& p : plantas) cbListaPlantas_->addItem(aUnicode(p));
    // A floor deleted meanwhile is no longer the one new elements go to.
    const std::string seguida = plantaASeguir(plantas, estado_.plantaActual, plantaMostrada);
    // Called by hand because the list's signal is blocked; an unchanged choice skips the redrawing
    // of the work plane.
    if (seguida != estado_.plantaActual) elegirPlanta(seguida);
    // findText gives -1 for a name that is not in the list, and index -1 leaves the list with
    // nothing selected.
    cbListaPlantas_->setCurrentIndex(cbListaPlantas_->findText(aUnicode(seguida)));
}

// Acts for the singular-element and slab tools: with 2 points nothing happens, with 3 the element
// is finished.
void TFormVisualizacion3D::terminarElementoEnCurso() {
    // One of fewer vertices is left out of the file as it is, and goes on being drawn.
    if ((estado_.modoCerramientoSingular || estado_.modoForjado) && elementos_->dameElementoEnCurso().puntos.size() >= 3)
        elementos_->terminarElemento();
}

// Forgets the old project in a set order: drags and names, the floor list, the shared state, the
// tools, and last the buttons, whose handlers then find nothing left to act on.
void TFormVisualizacion3D::reiniciarEstado() {
    // Names of the previous project: forgotten before any button is raised, never looked up.
    arrastreVentana_.reset();
    // Raising btnSombra further down passes this name to descartarSombra; emptied here, it cannot
    // match a shade of the new project.
    sombraEnCurso_.clear();
    {
        // The blocker lives just for this block, so the list's signal works again straight after
        // the clear.
        const QSignalBlocker bloqueo(cbListaPlantas_);
        cbListaPlantas_->clear();
    }
    estado_.plantaActual.clear();
    estado_.espacioActual.clear();
    estado_.espacioAsignado.clear();
    estado_.cotaActual = 0;
    estado_.numeroVertices = 0;
    // What the tools were drawing belonged to the model just emptied: dropped, not finished.
    elementos_->reiniciar();
    planos_->reiniciar();
    // setChecked emits toggled but not triggered: the flags in estado_ drop and no creation
    // command runs on the new model.
    for (QAction* a : ToolBar2_->actions()) a->setChecked(false);
    estado_.quitarHerramientas();
    ponerHerramientasVertice(false);
    // Back to the greyed state they have in kHerramientas, since there is no contour left to edit.
    for (const char* n : {"btnBorrar", "btnPoliLinea", "btnInsertarVertice"}) acciones_[n]->setEnabled(false);
    crearEspacioAlTerminar_ = false;
    BarraEstado_->showMessage(" ");
    // arbol_ starts null, and without a tree window there is nothing to refill.
    if (arbol_) arbol_->rellenarArbol();
}

void TFormVisualizacion3D::actualizarRadio(double radio) {
    dameEscena().ponRadioEsferas(radio);
    elementos_->actualizarRadio(radio);
    lineas_->actualizarRadio();
    // Rendered once, after the scene, the elements and the lines have all taken the new radius.
    dameEscena().render();
}

// Qt keeps override cursors on a stack for the whole application, so each call with true needs its
// own call with false: after two with true, one with false still leaves the wait cursor.
void TFormVisualizacion3D::ponerCursorEspera(bool espera) {
    if (espera) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

// Uses find and not [], which would add a null entry for an unknown name and is not allowed in a
// const method.
QAction* TFormVisualizacion3D::dameAccion(const std::string& nombre) const {
    const auto i = acciones_.find(nombre);
    return i == acciones_.end() ? nullptr : i->second;
}

QMenu* TFormVisualizacion3D::dameMenu(const std::string& nombre) const {
    const auto i = menus_.find(nombre);
    return i == menus_.end() ? nullptr : i->second;
}

// Renders the view, reads its pixels and writes them in the chosen format. An empty path writes
// nothing and returns false.
bool TFormVisualizacion3D::guardarImagen(const std::string& ruta, bool jpeg) {
    if (ruta.empty()) return false;
    vtkRenderWindow* ventana = vista_->dameVentanaRender();
    ventana->Render();
    vtkNew<vtkWindowToImageFilter> filtro;
    filtro->SetInput(ventana);
    // Reads the back buffer: the front one could carry whatever lies over the window on the
    // screen.
    filtro->ReadFrontBufferOff();
    filtro->Update();
    if (jpeg) {
        vtkNew<vtkJPEGWriter> escritor;
        escritor->SetQuality(100);
        escritor->SetFileName(ruta.c_str());
        escritor->SetInputConnection(filtro->GetOutputPort());
        escritor->Write();
        // Code 0 is VTK's "no error"; a file that cannot be opened or written gives another value
        // and so false.
        return escritor->GetErrorCode() == 0;
    }
    vtkNew<vtkBMPWriter> escritor;
    escritor->SetFileName(ruta.c_str());
    escritor->SetInputConnection(filtro->GetOutputPort());
    escritor->Write();
    return escritor->GetErrorCode() == 0;
}

// Gets a path and a format, from the installed chooser or else from the file dialog, and hands
// both to guardarImagen.
void TFormVisualizacion3D::obtenerImagenClick() {
    bool jpeg = false;
    std::string ruta;
    if (elegirImagen_) {
        // The chooser fills jpeg through its reference; if it leaves it alone, the picture is a
        // BMP.
        ruta = elegirImagen_(jpeg);
    } else {
        const QString bmp = "Mapa de bits (.BMP) (*.BMP *.bmp)";
        const QString jpg = "JPEG (.JPG) (*.JPG *.jpg)";
        QString filtro = jpg;   // the dialog opens on the JPEG filter
        const QString nombre =
            QFileDialog::getSaveFileName(this, "Guardar Imagen", QString(), bmp + ";;" + jpg, &filtro);
        // The dialog returns the chosen filter's text in filtro. It is compared whole with bmp, so
        // the same string must be the one offered to the dialog; any other filter counts as JPEG.
        jpeg = filtro != bmp;
        ruta = desdeUnicode(nombre);
    }
    guardarImagen(rutaImagen(ruta, jpeg), jpeg);
}
