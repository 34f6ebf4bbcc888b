#pragma once

#include "DibujoEspacioTrabajo.h"
#include "ElementosEditor3D.h"
#include "HerramientasSol.h"
#include "LineasEditor3D.h"
#include "PlanosEditor3D.h"
#include "VistaEdificio3D.h"
#include "editor3d/nucleo/ArbolProyecto.h"
#include "editor3d/nucleo/CambioTipoMuro.h"
#include "editor3d/nucleo/DespachoRaton.h"
#include "editor3d/nucleo/HerramientasCamara.h"
#include "editor3d/nucleo/MenuElementos.h"
#include "editor3d/nucleo/OperacionesEditor.h"
#include "editor3d/nucleo/VentanasEditor.h"
#include "editor3d/nucleo/VisibilidadEditor.h"

#include <QPoint>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class Directorios;
class ObjetoBase;
class Planta;
class Proyecto;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QStatusBar;
class QToolBar;
class QToolButton;
class TforVentanaArbol;

// The 3D editor window: the building's scene with its toolbars (floor choice, navigation,
// views, visible elements, display and selection modes, picture, measuring) and the tool
// bar of creation tools, the editing state its mouse handlers read and write, and the
// status bar where the tools prompt. Made once by the main window, before any project is
// read, so the model draws into its scene.
class TFormVisualizacion3D : public QWidget {
    Q_OBJECT
public:
    TFormVisualizacion3D(Proyecto& proyecto, const Directorios& carpetas, QWidget* padre = nullptr);
    ~TFormVisualizacion3D() override;

    Vedificio& dameEscena() { return vista_->dameEscena(); }
    VistaEdificio3D& dameVista() { return *vista_; }
    EstadoEditor& dameEstado() { return estado_; }
    const VisibilidadEditor& dameVisibilidad() const { return visibilidad_; }

    // Each time the window is shown: the floor list refilled; the current floor kept while
    // it exists, else the floor the plan editor shows (`plantaMostrada`), else the first.
    void activar(const std::string& plantaMostrada = {});
    // A project opened or made anew (after the model was emptied and read): nothing of the
    // previous one stays, no floor in the list, no current floor, level, space or polygon,
    // no element being drawn; every creation tool ends without touching the model.
    void reiniciarEstado();
    // Before the project is saved: the element or hand-drawn slab being drawn, once it has
    // three vertices, is finished as "Nuevo Elemento" finishes it (refused and told when it
    // may not stay), so that the file holds it only as a finished element. The tool stays
    // on for the next one.
    void terminarElementoEnCurso();
    // "Vista en Planta": the camera over the building looking down.
    void PVPlantaClick();
    // The building is turned: the creation tools are off.
    void deshabilitarEdicion();
    void ponerCursorEspera(bool espera);
    // The options changed "Radio": the spheres drawn from now on, the slab tool's
    // auxiliary spheres and the auxiliary lines take it.
    void actualizarRadio(double radio);
    // Escape: points again, every tool ended (the slab tool too) and its button raised.
    void fin();

    // A component by its name (btnCrearPlanta, cbListaPlantas, PVPlanta ...); null when unknown.
    QAction* dameAccion(const std::string& nombre) const;
    QComboBox& dameListaPlantas() { return *cbListaPlantas_; }
    QStatusBar& dameBarraEstado() { return *BarraEstado_; }
    QMenu* dameMenu(const std::string& nombre) const;

    // The window tool ("Crear Ventanas") and its menu's "Definir Ventana", "Seleccionar
    // espacio" (the button stays down, presses make no window) and "Fin".
    void btnCrearVentanaClick();
    void btnDefinirVentanaClick();
    void btnSeleccionarEspacioClick();
    void btnFin3Click();
    // "Crear Sombras", "L\xEDnea Auxiliar 2D" and "L\xEDnea Auxiliar 3D": start or end the tool.
    void btnSombraClick();
    void btnLineaClick();
    void btnLineaCumbreClick();
    // The camera tools: "Zoom" (ToolButton15), "Desplazar" (ToolButton14) and "Movimiento
    // Libre" (ToolButton16) of the top tool bar, the hidden "Mover", the camera items of the
    // right-button menus, and "Fin" of the camera menu.
    void ToolButton15Click();
    void ToolButton14Click();
    void ToolButton16Click();
    void btnMoverClick();
    void btnZoomClick();
    void btnDesplazarClick();
    void btnTrackballClick();
    void btnDefinirPuntosClick();
    void btnFin1Click();
    // "Para medir distancias": the camera tools end, then the ruler goes on or off.
    void btnReglaClick();
    // The drawing tools' menu ("PopupDerecho") and the camera menu as they open.
    void PopupDerechoPopup();
    void PopUpZoomPopup();
    // "Nuevo Elemento": the floor, space, singular element or dividing line being drawn is
    // ended (a dividing line closed and applied) and the tool waits for the next one.
    void btnNuevoElementoClick();
    // "Fin" of the slab menu ("PopupForjados").
    void btnFin2Click();
    // "Fin" of that menu: fin() but for the slab tool. False when a kept half-drawn
    // auxiliary line stopped it.
    bool btnFinClick();

    // The creation commands. Without sender ("Nuevo Elemento") the floor or space being
    // drawn is ended and the next one started.
    void btnCrearPlanta1Click(bool conEmisor = true);
    void btnCrearEspacioClick(bool conEmisor = true);
    void btnCrearMurosClick();
    // "Crear Forjados Automáticos" (without sender: after a floor copy, no checks).
    void ToolButton5Click(bool conEmisor = true);
    // The floor dialog a new floor opens on: false when it was cancelled. Unset, the
    // floor takes its defaults.
    using DialogoPlanta = std::function<bool(Planta&)>;
    void ponDialogoPlanta(DialogoPlanta dialogo) { dialogoPlanta_ = std::move(dialogo); }

    // The element commands of the context menu, on the element's scene node.
    void NoVisible1Click(poligono& elemento);
    void MostrarFloor1Click(poligono& elemento);
    void OcultarFloor1Click(poligono& elemento);
    void MostrarSpace1Click(poligono& elemento);
    void OcultarSpaceClick(poligono& elemento);
    void MostrarNormal(poligono& elemento);
    void MarcarElemento(poligono& elemento);
    // "Editar": the element's property dialog, opened through the editor installed by the
    // main window (false: the element has no dialog, "No es posible editar el elemento").
    // The editor takes no pick while the dialog is open.
    using EditorElementos = std::function<bool(ObjetoBase& elemento, QWidget* padre)>;
    void ponEditorElementos(EditorElementos editor) { editorElementos_ = std::move(editor); }
    bool EditarElemento(poligono& elemento);
    bool edicionBloqueada() const { return dialogoAbierto_; }
    // "Cambiar a...": the surface turned into another kind (CambiarAMuroExt, ...Int,
    // ...Cub, ...Ter, ...Med, ...Trombe). True when it changed.
    bool CambiarTipoMuro(poligono& elemento, TipoCambio tipo);
    // Asks, then deletes the element with what belongs to it. True when it went.
    bool EliminarElemento(poligono& elemento);
    // The element context menu ("PopupMenu2") for what lies under pixel (X, Y), or the
    // floor menu ("PopupPlantaSeleccionada") when nothing does; popped up when `mostrar`.
    void VentanaVisualizacionDblClick(int X, int Y, bool mostrar = true);

    // The mouse handlers, also called with a typed point (conEmisor false: X and Y are
    // millimetres of the plan, see coordenadaTecleada).
    void VentanaVisualizacionMouseDown(BotonRaton boton, int X, int Y, bool conEmisor = true);
    void VentanaVisualizacionMouseUp(BotonRaton boton, int X, int Y);
    // A move at pixel (X, Y): the coordinate boxes stX, stY, stZ follow the pointer.
    void VentanaVisualizacionMouseMove(int X, int Y);
    // The menu the last right press asked for (the window pops it up at the cursor).
    std::optional<MenuDerecho> dameUltimoMenu() const { return ultimoMenu_; }

    // The picture of the view: BMP, or JPEG at quality 100. False when nothing was written.
    bool guardarImagen(const std::string& ruta, bool jpeg);
    // "Obtener Imagen del Edificio": asks the file; the dialog can be replaced (tests).
    using ElegirImagen = std::function<std::string(bool& jpeg)>;
    void ponElegirImagen(ElegirImagen elegir) { elegirImagen_ = std::move(elegir); }
    // The name of a new space or shade when the options do not name elements ("Nombre" dialog).
    using PedirNombre = std::function<bool(std::string& nombre)>;
    void ponPedirNombre(PedirNombre pedir) { pedirNombre_ = std::move(pedir); }
    // The result of a plan calibration's "Distancia Real" dialog.
    void ponPedirCalibracion(PedirCalibracion pedir) { planos_->dameDialogos().calibrar = std::move(pedir); }
    // The plan underlays: their list, loading, actors and picks.
    PlanosEditor3D& damePlanos() { return *planos_; }
    // The singular-element and slab tools.
    ElementosEditor3D& dameElementos() { return *elementos_; }
    // The hidden sun tools ("btnMallaSol", "ToolButton2").
    HerramientasSol& dameSol() { return *sol_; }
    // The auxiliary lines and dividing polylines.
    LineasEditor3D& dameLineas() { return *lineas_; }

    // The scene point under a pixel of the render window (origin top left): the visible
    // surface there, else the current floor's plane; nothing off every surface and plane.
    std::optional<PuntoPlano> puntoEnPantalla(int X, int Y) const;
    // The same point with its height (the floor's level off every surface).
    std::optional<PuntoEspacial> puntoEnEscena(int X, int Y) const;
    // The pixel's ray, from the near to the far clipping plane, in world points.
    bool rayoDePixel(int X, int Y, PuntoEspacial& cerca, PuntoEspacial& lejos) const;

    // The lock of a turned building: the creation tools off and disabled (or enabled
    // again), and the geometry placed again by the building's angle.
    void habilitarEdicion();
    // "Visualizar árbol del Edificio": shows or hides the project tree.
    void btnArbolClick();
    TforVentanaArbol& dameVentanaArbol();
    // After a change of the building: the tree again, when it is shown.
    void rellenarArbolSiVisible();
    // The commands of the tree's menus on an element's scene node.
    bool puedeEjecutarComandoArbol(arbol::Comando comando) const;
    bool ejecutarComandoArbol(arbol::Comando comando, poligono& elemento, const std::string& caption);
    // "Eliminar Cerramientos": every surface of every space of the floor.
    bool EliminarMuros(poligono& elemento);
    // The space's type, and its condition: the first of that type, or the building's for
    // a conditioned space. "No habitable" also mirrors its partitions in its neighbours.
    void ponerTipoEspacio(poligono& elemento, const std::string& tipo);
    // The project's operating conditions of a space type, by name.
    std::vector<std::string> condicionesDeTipo(const std::string& tipo) const;
    // "Dividir Espacios": switches the dividing tool.
    void btnHachaClick();
    // "Unir Espacios": shows or hides the join-spaces window, which the main window installs.
    void btnUnirEspaciosClick();
    // The floor list: a floor chosen outside the creation tools becomes current; Delete
    // deletes the current floor (after asking), refused while another floor stands on it.
    void cbListaPlantasChange(const std::string& nombre);
    bool eliminarPlantaActual();
    // "Mostrar Planta Seleccionada" / "Mostrar S\xF3lo la Planta Actual": only the listed
    // floor's elements stay in the view (the selected element keeps its visibility).
    void MostrarPlantaSeleccionada1Click();
    // "Llevar espacio de Trabajo a la Planta actual": switches the work plane between the
    // current floor's level and its own.
    void LlevarespaciodeTrabajoalacotaactual1Click();
    bool espacioTrabajoEnPlantaActual() const { return llevarEspacioTrabajo_; }
    // The work plane drawn again from the project's width, depth and height, its arrow
    // turned to the building angle, and the scene's ground reference spread over it:
    // after the options or the description are accepted, a project is read, or "3D" opens.
    void actualizarEspacioTrabajo();
    const DibujoEspacioTrabajo& dameDibujoEspacioTrabajo() const { return espacioTrabajo_; }
    // The work plane's colour (0 ... 255 per channel), drawn at once when the plane shows.
    void ponColorEspacioTrabajo(int rojo, int verde, int azul) { espacioTrabajo_.ponColor(rojo, verde, azul); }
    using VentanaUnion = std::function<void()>;
    void ponVentanaUnion(VentanaUnion alternar) { alternarUnion_ = std::move(alternar); }
    // "Definir vértices": shows (true) or hides the point-coordinates window, which the
    // main window installs; its typed points enter as the mouse's (VentanaVisualizacionMouseDown
    // without sender). The window closed raises the button again (soltarCoordenadas).
    using VentanaCoordenadas = std::function<void(bool mostrar)>;
    void ponVentanaCoordenadas(VentanaCoordenadas mostrar) { ventanaCoordenadas_ = std::move(mostrar); }
    void soltarCoordenadas();
    // Each point picked with the mouse (not a typed one) is echoed there, shown or not.
    using EcoPunto = std::function<void(float x, float y)>;
    void ponEcoPunto(EcoPunto eco) { ecoPunto_ = std::move(eco); }

signals:
    // The hidden ToolButton7: the operating-conditions window over this building.
    void editarCondiciones();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void crearBarraSuperior();
    void crearBarraHerramientas();
    void crearMenus();
    QMenu* crearMenuVisibles();
    QAction* anadirBoton(QToolBar* barra, const char* nombre, const char* hint, bool visible = true);
    QToolButton* anadirDesplegable(const char* nombre, const char* hint, QMenu* menu);
    void aplicarCamara(const RespuestaCamara& respuesta);
    void alternarVisibles(VisibilidadEditor::Clase clase);
    void marcarModo(QMenu* menu, QAction* elegida);
    void conectarNavegacion(QMenu* menu);
    void aplicarNavegacion();
    void ejecutarPulsacion(AccionPulsacion accion, PuntoPlano p);
    // An editing press at pixel (X, Y), or a typed point (conEmisor false).
    void editar(AccionPulsacion accion, int X, int Y, bool conEmisor);
    void abrirMenu(MenuDerecho menu, int X, int Y, bool conEmisor);
    // A press of the free view, while it has not moved beyond a click.
    struct ClicLibre {
        BotonRaton boton;
        QPoint pixel;
    };
    void clicEnVistaLibre(const ClicLibre& clic);
    // What a window press found: the wall by its names, and where the drag began.
    struct ArrastreVentana {
        std::optional<ReferenciaMuro> muro;   // none: no wall side near the press
        PuntoPlano inicio;
        PuntoEspacial pulsado;                // the press in space
        bool cubierta = false;                // a skylight on a roof
    };
    // The releases of the window and shade tools (none: over the sky). True when the
    // element was made.
    bool soltarVentana(const std::optional<ArrastreVentana>& arrastre, int X, int Y);
    bool soltarSombra(const std::string& sombra, std::optional<PuntoPlano> p);
    // The drags in course dropped (a shade made by its press leaves the list).
    void abandonarArrastres();
    void medirClick(PuntoPlano p);
    void mostrarMenuElementos(const std::set<vtkProp3D*>& tocados, const std::vector<poligono*>& nodos,
                              bool mostrar);
    void anadirItemMenu(QMenu* padre, const ItemMenu& item, const ObjetivoMenu& objetivo);
    // Taken by value: the item that runs it may be deleted meanwhile.
    void ejecutarAccionMenu(AccionMenu accion, ObjetivoMenu objetivo, std::string caption);
    // The scene node an item was made for, while it and its model object are still there.
    poligono* nodoDe(const ObjetivoMenu& objetivo);
    void triangularCubierta(poligono& nodo);
    void obtenerImagenClick();
    void ponerHerramientasVertice(bool activas);
    void ponerHerramienta(const char* boton, bool EstadoEditor::*modo, bool abajo);
    void soltarCamara();
    void iniciarPlanta();
    void terminarPlantaDibujada();
    void forjadosDeEspacioTerminado(Planta& planta);
    void dibujarVerticeClick(PuntoPlano p);
    // The vertex tools on the contour being drawn: "Insertar V\xE9rtice" (a vertex, then the
    // point after it) and "Borrar V\xE9rtices"; a floor's spaces follow its outline.
    void herramientaVerticeClick(const char* boton);
    void insertarVerticeClick(PuntoPlano p);
    void borrarVerticeClick(PuntoPlano p);
    // The floor or the space being drawn (null when none).
    ObjetoBase* elementoDibujado();
    // A tool whose floor or space was deleted under it ends: nothing is left for its picks.
    void dejarHerramientasSinElemento();
    // After an edit of the contour being drawn (a floor's outline was `antes`).
    void contornoEditado(ObjetoBase& elemento, const std::vector<PuntoPlano>& antes);
    bool sinPlantaNiEspacioEnCurso(const char* elemento);
    bool antesDelClic(const char* boton, bool EstadoEditor::*modo);
    void terminarHerramienta(const char* boton, bool EstadoEditor::*modo);
    bool lineaPuedeEmpezar(const char* boton, bool EstadoEditor::*modo);
    void cerrarCerramientosSingulares();
    void soltarPlantaYEspacio();
    void soltarZoomYDesplazar();
    QAction* itemVentanas(const char* nombre) const;
    bool cerrarDivisionClick();
    // With "Manual" naming, the name the "Nombre" dialog gives a new element; empty when
    // the options name elements or no name was given (the automatic name stays).
    std::string nombreManual();
    void elegirPlanta(const std::string& nombre);

    Proyecto& proyecto_;
    const Directorios& carpetas_;
    VistaEdificio3D* vista_ = nullptr;
    DibujoEspacioTrabajo espacioTrabajo_;
    EstadoEditor estado_;
    VisibilidadEditor visibilidad_;
    QToolBar* ToolBar1_ = nullptr;
    QToolBar* ToolBar2_ = nullptr;
    QComboBox* cbListaPlantas_ = nullptr;
    QLineEdit* stX_ = nullptr;
    QLineEdit* stY_ = nullptr;
    QLineEdit* stZ_ = nullptr;
    QStatusBar* BarraEstado_ = nullptr;
    std::map<std::string, QAction*> acciones_;
    std::map<std::string, QMenu*> menus_;
    std::optional<MenuDerecho> ultimoMenu_;
    ElegirImagen elegirImagen_;
    std::unique_ptr<PlanosEditor3D> planos_;
    PedirNombre pedirNombre_;
    std::unique_ptr<LineasEditor3D> lineas_;
    std::unique_ptr<ElementosEditor3D> elementos_;
    std::unique_ptr<HerramientasSol> sol_;
    QPoint pixelPulsado_;   // the pixel of the press being handled
    bool tecleado_ = false;   // that press is a point typed in the points window (no pixel)
    std::optional<ClicLibre> clicLibre_;
    bool seleccion_ = true;
    // From a press of the window or shade tool to its release; held by names, so that an
    // element deleted meanwhile is not reached.
    std::optional<ArrastreVentana> arrastreVentana_;
    std::string sombraEnCurso_;
    DialogoPlanta dialogoPlanta_;
    bool crearEspacioAlTerminar_ = false;
    EditorElementos editorElementos_;
    bool dialogoAbierto_ = false;   // one space equal to the floor when it is ended
    void bloquearEdicion(bool bloquear);
    void puntoDivisionClick(PuntoPlano p);
    void aplicarAceptarCosas(Planta& planta);
    bool creandoEnPlanta() const;
    void volverAPlantaActual();
    void instalarTeclasListaPlantas();
    void redibujarEspacioTrabajo();
    QMenu* menuPlantaSeleccionada();
    bool llevarEspacioTrabajo_ = false;
    TforVentanaArbol* arbol_ = nullptr;
    VentanaUnion alternarUnion_;
    VentanaCoordenadas ventanaCoordenadas_;
    EcoPunto ecoPunto_;
    // "Ocultar Esferas" / "Ocultar Lineas Auxiliares" of "Elementos Visibles".
    void mostrarEsferas(bool visibles);
    bool esferasVisibles_ = true;
    bool lineasVisibles_ = true;
};
