#pragma once

#include "EsferasAuxiliares.h"
#include "PantallaEspacio.h"
#include "editor3d/nucleo/ElementosSingulares.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

class LineasEditor3D;
class ObjetoBase;
class Planta;
class QAction;
class QMenu;
class QStatusBar;
class QWidget;
class VistaEdificio3D;
class vtkProp3D;
struct EstadoEditor;

// The 3D editor's tools that build elements from picked vertex spheres: "Crear
// Cerramientos Singulares" (roofs, other singular elements, shades) and "Crear Forjados"
// (slabs equal to a space or drawn by hand). While a tool is on, the current floor's
// spaces show their vertex spheres; a press picks the spheres under the cursor, and the
// headless rules decide what it enters. The kinds come from the tools' menus.
class ElementosEditor3D {
public:
    // The kinds of "Tipo de Elemento", in menu order.
    enum class Clase { cubierta, exterior, terreno, trombe, medianera, sombra };

    ElementosEditor3D(QWidget* ventana, VistaEdificio3D& vista, EstadoEditor& estado, QStatusBar& barra,
                      LineasEditor3D& lineas, std::function<QAction*(const std::string&)> accion);
    ~ElementosEditor3D();

    // The tools' buttons: start the tool, or end it (finishing what is drawn).
    void btnCrearCubiertasClick();
    void btnForjadosClick();
    // A press of a tool at pixel (X, Y) (origin top left) and plan point `p`; a point typed
    // in the points window (`tecleado`) has no pixel: it picks the spheres shown on it.
    void verticeSingularClick(int X, int Y);
    void forjadoClick(int X, int Y, PuntoPlano p, bool tecleado = false);
    // "Fin" and "Nuevo Elemento": the element or hand-drawn slab being drawn is finished.
    void terminarElemento();
    // "Fin" of the slab menu (the window releases the camera first): the hand-drawn slab
    // finished and the tool off; false when nothing was pending or the slab was not valid
    // (told), and the tool stays on.
    bool btnFin2Click();
    // Both tools off, what they drew finished, their spheres gone.
    void fin();
    // Another command ends the slab tool, or the singular-element tool, without a
    // question: the element being drawn is finished (or dropped with fewer than three
    // vertices) and the spheres go. Nothing when the tool is off.
    void dejarForjados();
    void dejarCerramientosSingulares();
    // Whether `o` is the element or slab being drawn (it has no scene node yet).
    bool esElementoEnCurso(const ObjetoBase* o) const { return curso_.es(o); }
    // A new project: both tools off, the element being drawn dropped unfinished (it was
    // the previous project's), the spheres gone.
    void reiniciar();
    // Floors or spaces deleted under a tool (the tree, another window): with its floor gone
    // the tool ends, dropping what it drew there; the spheres of spaces gone leave the scene.
    void quitarEliminados();

    void ponClase(Clase clase);
    Clase dameClase() const { return clase_; }
    // Slab kind 1 to 8 ("Suelo"/"Techo" items) and sub-mode ("Manual" or "Igual al Espacio").
    void ponTipoForjado(int tipo);
    void ponForjadoManual(bool manual);
    // "Suelo" (floor level) or "Techo" (`superiores`): only those vertex spheres shown.
    void mostrarNivel(bool superiores);
    // Told after the tools changed the building: an element or slab made, finished, turned
    // into another kind or removed.
    void ponEdificioCambiado(std::function<void()> aviso) { edificioCambiado_ = std::move(aviso); }
    // The owner-space menu (a QMenu at the cursor unless replaced; tests).
    void ponElegirEspacio(ElegirEspacio elegir) { elegirEspacio_ = std::move(elegir); }
    // The owner menu's spaces painted green and `resaltado` (when not empty) blue.
    void resaltarEspacios(const std::vector<std::string>& espacios, const std::string& resaltado);

    const ElementoEnCurso& dameElementoEnCurso() const { return curso_; }
    // The spheres a space shows while a tool is on (null when none).
    const PantallaEspacio* damePantalla(const std::string& espacio) const;
    // The slab tool's auxiliary spheres (neighbouring floors' vertices, edge crossings).
    const EsferasAuxiliares& dameEsferasAuxiliares() const { return auxiliares_; }
    // The options changed "Radio": the auxiliary vertex spheres take it.
    void actualizarRadio(double radio) { auxiliares_.actualizarRadio(radio); }
    // The kinds submenus: "Tipo de Elemento" of PopupDerecho; "Suelo", "Techo" and the
    // sub-modes of PopupForjados.
    void conectarMenuDerecho(QMenu* menu);
    void conectarMenuForjados(QMenu* menu);

private:
    Planta* plantaActual() const;
    bool puedeEmpezar(const char* elemento);
    void dejarOtrasHerramientas(bool sombras);
    void mostrarEsferas();
    void quitarEsferas();
    std::set<vtkProp3D*> tocadosBajo(int X, int Y);
    std::set<vtkProp3D*> tocadosEn(PuntoPlano p);
    std::vector<EsferaTocada> esferasBajo(const std::set<vtkProp3D*>& tocados);
    static std::vector<EsferaTocada> auxiliaresBajo(const std::vector<Esfera>& esferas, const std::set<vtkProp3D*>& tocados,
                                                    const double* color);
    void crearEsferasAuxiliares();
    std::string elegirEnMenu(const std::vector<std::string>& espacios);
    void finalizarSegunClase();
    void seleccionarEspacio(Planta& planta, const std::string& espacio);
    void avisarCambio() const;

    QWidget* ventana_;
    VistaEdificio3D& vista_;
    EstadoEditor& estado_;
    QStatusBar& barra_;
    LineasEditor3D& lineas_;
    std::function<QAction*(const std::string&)> accion_;
    std::map<std::string, std::unique_ptr<PantallaEspacio>> pantallas_;
    ElementoEnCurso curso_;
    Clase clase_ = Clase::cubierta;
    ElegirEspacio elegirEspacio_;
    EsferasAuxiliares auxiliares_;
    std::function<void()> edificioCambiado_;
};
