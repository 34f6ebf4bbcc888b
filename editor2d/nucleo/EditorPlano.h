#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/ObjetoBase.h"
#include "common/Point3.h"
#include "editor3d/nucleo/AjustePuntos.h"
#include "editor2d/nucleo/PlanoPantalla.h"
#include "editor2d/nucleo/RejillaVertices.h"
#include "model/Poligono.h"

class Edificio;
class Espacio;
class Linea;
class Planta;
class Poligono;
class PuertoLienzo;
class Sombra;

// What the 2D plan editor does to the building, without a window: the current floor,
// space and polygon, the vertex grid, the plan transform, and every command and mouse
// tool as an operation on control pixels or plan metres. The form only translates events.
class EditorPlano {
public:
    // The floor dialog: fills the new floor's properties ("PlantaAnterior", "Z",
    // "AlturaEspacios", "AceptarCosas"); false when it was cancelled.
    using DialogoPlanta = std::function<bool(Planta&)>;
    // The two-heights dialog on a roof line's start and end levels (m).
    using DialogoCotas = std::function<void(float&, float&)>;
    // The calibration dialog: its result for a length measured in bitmap pixels, or
    // nothing when it was not accepted.
    using DialogoCalibrar = std::function<std::optional<double>(double medida)>;

    EditorPlano();

    PlanoPantalla pantalla;
    RejillaVertices rejilla;
    std::string plantaActual;
    std::string espacioActual;
    Poligono* poligonoActual = nullptr;
    int verticeSeleccionado = 0;
    int contadorPlantas = 0;
    bool nombresAutomaticos = true;
    // The next drag measures a known distance on the underlay.
    bool calibrando = false;

    ListaTextos nombresPlantas() const;
    // Empty for a floor without spaces; else a blank entry, then the space names.
    ListaTextos entradasEspacios() const;
    Planta* damePlanta(const std::string& nombre) const;
    Espacio* dameEspacioActual() const;

    // Activation: the current floor stays when the building has it, else the first.
    void activar();
    // The floor shown changes (the grid shows its outline, or the space kept current).
    void cambiarPlanta(const std::string& nombre);
    // Blank: the floor itself.
    void cambiarEspacio(const std::string& nombre);
    // Grid size typed in the edit: 0.001 .. 500 m, else 1.0 after the range message; a
    // text that is no number is refused with its message. The options' grid size
    // ("TamCuad") takes it, as it takes a calibrated one.
    void ponTamanoCuadricula(const std::string& texto);
    // The options' grid size taken as it is; one the box would refuse (a file written by
    // hand) becomes 1 m, in the options too: 0 would put every point at infinity.
    void tomarTamanoCuadricula(double tamano);
    // Level typed for the current floor; a text that is no number of the floor's range is
    // refused with its message and the level kept.
    void ponCota(const std::string& texto);

    // New floor "Planta_<n><nn>" through the floor dialog; its outline polygon and the
    // take-over of the floor below that the dialog asked for. A cancelled dialog leaves
    // no floor (empty answer).
    std::string crearPlanta(const DialogoPlanta& dialogo);
    void aceptarPlantaAnterior();
    void aceptarEspaciosAnteriores();
    // After confirmation; refused while another floor names it as its floor below.
    bool eliminarPlanta();

    // New space of the current floor with an empty polygon; empty name: automatic. The
    // space drawn before it is ended first (terminarEspacio).
    std::string crearEspacio(const std::string& nombreDado = "");
    // Ends the space "Crear Espacio" made last, once: one drawn over another space of its
    // floor, or over a slab a floor laid on the same floor below holds, is removed, the user
    // told which (false). True otherwise, or with none drawn.
    bool terminarEspacio();
    bool eliminarEspacio();
    bool espacioEnPunto(double x, double y, std::string& nombre) const;
    // Walls along every edge, then the slabs of the floor and of the floors around it; a
    // space whose sides cross gets neither, and the user is told. The space drawn last is
    // ended first: none are made when it is refused.
    void crearMuros();

    // Mouse tools, pointer in control pixels.
    void rectangulo(int x0, int y0, int x1, int y1);
    // The polyline's next vertex; refused, with a message, when its side crosses the
    // outline drawn so far.
    void poliLinea(int x, int y);
    void pulsarDesplaza(int x, int y);
    void arrastrarDesplaza(int x, int y);
    void soltarDesplaza(int x, int y);
    // Deletes the vertex within sqrt(2) m of the pointer.
    bool borrarEnPunto(int x, int y);
    // A grid cell was typed into and Enter pressed: the grid copied into the polygon. False,
    // the user told and the polygon not changed, when a cell holds no number or one out of
    // the coordinates' range; false too, the polygon already changed, when its outline then
    // crosses itself (message 18), or when the space's slab would lie where another floor
    // laid on the same floor below holds it.
    bool aceptarRejilla();
    // The text typed into a grid cell. Typing into the empty entry row enters it first (it
    // becomes a vertex row); the grid is then copied into the polygon as by Enter, except
    // while the last vertex row still lacks one of its coordinates. A copy refused leaves
    // the grid and the polygon as they were. True when the grid was copied or restored.
    bool escribirCelda(int fila, int columna, const std::string& texto);
    // The grid's cell selection. A cell whose text is no number gives message 17. A filled
    // vertex row above the entry row is copied into the polygon and answers its row, the
    // vertex to mark, when every filled row holds numbers; otherwise `celdaMala` is the
    // first bad cell (message 17 unless it is empty). Entering the empty entry row below a
    // filled row opens it as a vertex row. 0 when no vertex is to be marked.
    int seleccionarCelda(int fila, int columna, std::pair<int, int>& celdaMala);
    // Shade drawn from press to release: false when shorter than 0.01 m (nothing made).
    bool crearSombra(int x0, int y0, int x1, int y1);

    // Window tool: the press picks the side of the current space under the pointer, takes
    // its exterior wall (made when the side has no element; any other element is left as
    // it is and takes no window) and starts the window line; the release places a window
    // of the dragged width in that wall. False when nothing was placed.
    bool pulsarVentana(int x, int y);
    bool soltarVentana(int x, int y);

    // Snap point of a plan point: a vertex of the current floor's outline within the pick
    // radius, else the first end of any line within it.
    std::optional<Point3> puntoCercano(double x, double y) const;
    // The free ends of a finished line onto the floor's outline or onto another line.
    void ajustarExtremosLinea(Linea& linea) const;
    // Auxiliary (0) or roof (1) line: the press starts it on the current floor, the release
    // ends, snaps and (auxiliary) splits it; a roof line's levels go through the dialog.
    // False (null) when no line was made; the release answers the line of the press.
    bool pulsarLinea(int x, int y, int tipo);
    Linea* soltarLinea(int x, int y, const DialogoCotas& cotas);
    // The ruler's length in plan metres between two pointer positions.
    double medirDistancia(int x0, int y0, int x1, int y1) const;
    // The ruler's release: the measured length in its message.
    void mostrarDistancia(int x0, int y0, int x1, int y1) const;
    // The calibration prompt; sets `calibrando`.
    void iniciarCalibracion();
    // The calibration drag's release: under 10 bitmap pixels the prompt again; else the
    // grid size from the dialog's result. True when the grid size changed.
    bool soltarCalibracion(int x0, int y0, int x1, int y1, const DialogoCalibrar& dialogo);

    bool actualizarPoligono();
    // Crossing sides (message 18) of the polygon under edit, then a vertex of one space
    // strictly inside another of the floor (message 19).
    bool comprobarPoligono();

    // What a right click at a plan point opens: a shade's or a line's menu (the element
    // kept in sombraSeleccionada / lineaSeleccionada), the current space's menu (inside),
    // its side menu (on a side, which becomes the polygon's selected side), the floor's
    // menu (inside the floor, no space current), the outer menu, or nothing (on a vertex).
    enum class Menu { ninguno, sombra, linea, espacio, lado, planta, exterior };
    Menu menuEnPunto(double x, double y);
    Sombra* sombraSeleccionada = nullptr;
    Linea* lineaSeleccionada = nullptr;
    // The floor below is "Ninguna" (or not given).
    bool esPrimeraPlanta(const std::string& planta) const;
    // The current floor is in the building and not its last floor.
    bool hayPlantaPosterior() const;
    // The current space has a ceiling.
    bool tieneTecho() const;

    // The space menu's boundary items: the current space's floor or ceiling, or the
    // element of its selected side, becomes an element of that kind unless it already is
    // of that type. Each answers the element, or null without a current space.
    ObjetoBase* definirSuelo(const std::string& clase, int tipo);
    ObjetoBase* definirTecho(const std::string& clase, int tipo);
    // A roof stays a roof; any other ceiling becomes an exterior one.
    ObjetoBase* definirTechoExterior();
    ObjetoBase* definirContorno(const std::string& clase, int tipo);
    // "Acondicionado", "No acondicionado", "No habitable".
    bool ponTipoEspacio(const std::string& tipo);
    // The shade and line menus' "Eliminar".
    bool eliminarSombra();
    bool eliminarLinea();

    // After the general-data view: its "Localidad", "Nombre", "Building", "Dia" and
    // "Mes" into the building.
    void copiarDatosGenerales(ObjetoBase& datos);

    // A DXF underlay's lines in plan metres, drawn light blue under the plan; the view is
    // fitted to them (grid cell and origin) so that the drawing fills the bitmap.
    void ponerFondoDXF(std::vector<TrazoPlano> trazos);
    const std::vector<TrazoPlano>& dameFondoDXF() const { return fondoDXF_; }

    // The whole plan: background, other floors in gray, the floor and its spaces, shades,
    // the polygon under edit in red.
    void redibujar(PuertoLienzo& lienzo) const;

private:
    Edificio* edificio() const;
    void fijarTamanoCuadricula(double valor);
    void ponerDefectosVentana(ObjetoBase& ventana) const;

    std::string espacioDibujado_;   // the space "Crear Espacio" made, until it is ended
    ObjetoBase* muroVentana_ = nullptr;
    std::string sinVentana_;   // why the pressed side takes no window (a partition, the ground)
    Linea* lineaVentana_ = nullptr;
    Linea* lineaNueva_ = nullptr;   // the line between its press and its release
    double xPlano_ = 0, yPlano_ = 0;
    std::vector<TrazoPlano> fondoDXF_;
    void dibujarFondoDXF(PuertoLienzo& lienzo) const;
    std::vector<PuntoPlano> verticesAntes_;   // the polygon under edit when a vertex move began
    // The polygon under edit, its vertices where they lie on the plan.
    std::vector<PuntoPlano> verticesEnPlano() const;
    // After a finished edit of the polygon under edit (its vertices were `antes`): the
    // spaces follow an edit of the floor's outline (seguirContornoPlanta); the floor's
    // contour, its spaces and their walls, floors and ceilings follow the polygons.
    // False, making nothing again, when the edited space's slab would lie where another
    // floor laid on the same floor below holds it (the user is told): the caller puts the
    // polygon back.
    bool propagarEdicion(const std::vector<PuntoPlano>& antes);
    void devolverPoligono(const RejillaVertices& rejillaAntes, Poligono& previo);
    RejillaVertices rejillaAntes_;   // and the grid and the polygon then, to go back to
    std::unique_ptr<Poligono> poligonoAntes_ = std::make_unique<Poligono>("");
    void mostrarPoligonoDe(ObjetoBase* elemento);
    ObjetoBase* sustituir(ObjetoBase* actual, const std::string& clase, int tipo);
    void copiarEspacio(Planta& destino, Espacio& origen);
    // After its spaces changed: the slabs of the floor and of the floors around it made
    // again from the geometry (derivarForjados), keeping what the user chose on them.
    void seguirForjados(Planta& planta);
    // Whether a space of the floor holds a floor of its own (its slab on the floor below
    // was laid).
    static bool tieneSuelos(Planta& planta);
    // Whether the floor's slab on its floor below, made again, would lie where another floor
    // laid on the same one holds it; the user is told.
    bool forjadosRechazados(Planta& planta) const;
    bool esPlantaAnteriorDeOtra(const std::string& nombre) const;
    void dibujarOtrasPlantas(PuertoLienzo& lienzo) const;
    void dibujarSombras(PuertoLienzo& lienzo) const;
    void dibujarLineas(PuertoLienzo& lienzo, int tipo) const;
    void dibujarVentanas(PuertoLienzo& lienzo) const;
    void trazo(PuertoLienzo& lienzo, double x0, double y0, double x1, double y1) const;
};

// Shade azimuth (degrees) of a base from (x0, y0) to (x1, y1): 180 towards +X, 90
// towards +Y, 0 towards -X, 270 towards -Y.
double azimutSombra(double x0, double y0, double x1, double y1);
