#pragma once

#include "OperacionesEditor.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Espacio;
class Muro;
class ObjetoBase;
class Planta;

// The singular-element and slab tools of the 3D editor over the model: a press picks the
// spheres under the cursor (space vertices, 3D line ends, auxiliary spheres), and these
// rules decide which point it enters, which space owns the element, and what is built.
// The window picks and shows the menus; nothing here needs a display.

struct PuntoEspacial {
    float x = 0, y = 0, z = 0;   // m
};

// A sphere the press hit: its centre, and for a space's vertex sphere the space and the
// contour vertex (empty space for a line end or an auxiliary sphere).
struct EsferaTocada {
    PuntoEspacial centro;
    std::string espacio;
    int vertice = -1;
};

// What one press found: the point it enters (the last hit stored), whether it hit an
// entered vertex again, and the candidate spaces with their vertex, in hit order.
struct VerticeElegido {
    std::optional<PuntoEspacial> punto;
    bool repetido = false;
    std::vector<std::string> espacios;
    std::vector<int> vertices;
};

// Singular elements: a hit within 0.01 m of an entered point makes the press a repeat,
// and no later hit of the press is stored.
VerticeElegido elegirVerticeSingular(const std::vector<PuntoEspacial>& entrados, const std::vector<EsferaTocada>& tocadas);
// Hand-drawn slabs: no repeat test; the first auxiliary set counts only while nothing was
// found among `tocadas`, the second only while still nothing.
VerticeElegido elegirVerticeForjado(const std::vector<EsferaTocada>& tocadas, const std::vector<EsferaTocada>& auxiliares1,
                                    const std::vector<EsferaTocada>& auxiliares2);

// The owner-space menu: the spaces offered; the chosen one, or "" when dismissed.
using ElegirEspacio = std::function<std::string(const std::vector<std::string>& espacios)>;
// The owner of a new element: the only candidate; the menu of the candidates when
// several; with none, the floor's only space (singular elements), else the menu of all
// the floor's spaces. "" when nothing was chosen.
std::string asignarEspacio(const VerticeElegido& v, Planta& planta, bool singular, const ElegirEspacio& elegir);

// The element the tool is drawing, across presses until "Fin". It belongs to its space:
// the tool keeps only its unique number and finds it again on each use, so an element
// deleted meanwhile (with its space, its floor, a new project) is never used.
struct ElementoEnCurso {
    std::vector<PuntoEspacial> puntos;   // entered points
    bool primerVertice = true;           // waiting for the owner space
    std::string espacioAsignado;
    int codigo = 0;                      // the element's unique number, once its space is known

    // The element as the building holds it now; null before the first point or once gone.
    Muro* elemento() const;
    // Whether `o` is this element.
    bool es(const ObjetoBase* o) const;
};

enum class ResultadoVertice { anadido, repetido, noValido, sinEspacio, lleno };

// A press of "Crear Cerramientos Singulares". The first found point chooses the owner and
// makes the roof element there ("<space>C"); with "Elemento de Sombra" and no owner the
// points are only collected. Warnings at the 30th and later vertices; a repeat, a press
// on nothing valid, a refused owner and a full element are told and enter nothing.
ResultadoVertice pulsarVerticeSingular(ElementoEnCurso& curso, Planta& planta, const VerticeElegido& v, bool sombra,
                                       const ElegirEspacio& elegir);

// A press of a hand-drawn slab of kind `tipo` (1 to 8): its owner as for singular elements
// but always by menu when no candidate; the slab ("<space>F") of the kind's class and
// construction; then the point is entered. A press without owner enters nothing.
ResultadoVertice pulsarForjadoManual(ElementoEnCurso& curso, Planta& planta, int tipo, const VerticeElegido& v,
                                     const ElegirEspacio& elegir);

// "Fin" for the element: under three vertices it is told and removed; a roof
// (`cubierta`) is triangulated when the options say so; its geometry computed. With
// "Elemento de Sombra" the element (or the collected points) becomes a building shade.
// An element over (or under) a part of its space that another piece covers already is
// told ("No se creará el elemento: " and the overlap) and removed with its triangles.
// The tool's element is cleared. The finished element, null when none is left.
Muro* terminarElementoSingular(ElementoEnCurso& curso, bool sombra, bool cubierta = true);
// A hand-drawn slab of kind `tipo` when its kind or sub-mode changes: under three
// vertices it is removed without a word, else its geometry computed (kinds 7 and 8 stay
// adiabatic) and, with `referencia` in edition 7, its kind's reference construction
// given. The tool's element is cleared.
Muro* terminarForjadoManual(ElementoEnCurso& curso, int tipo, bool referencia);
// "Fin" of the slab menu on the hand-drawn slab: none pending; under three vertices told
// ("El elemento definido no es correcto") and removed; or finished as above, with the
// reference construction.
enum class FinForjado { sinPendiente, incorrecto, terminado };
FinForjado finForjadoManual(ElementoEnCurso& curso, int tipo);

// A slab equal to the space that contains `p` on the floor, of kind `tipo` (1 to 8). The
// checks come before the old floor or ceiling goes, so a refused slab leaves the space as
// it was. Null when nothing was built (told, or no space there).
Muro* crearForjadoIgualAlEspacio(Planta& planta, int tipo, PuntoPlano p);
// The space of the floor whose drawn contour holds `p`.
Espacio* buscarEspacioQueContiene(Planta& planta, PuntoPlano p);
