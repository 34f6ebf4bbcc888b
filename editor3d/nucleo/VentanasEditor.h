#pragma once

#include "ElementosSingulares.h"
#include "OperacionesEditor.h"

#include <optional>
#include <string>

class Muro;
class Ventana;

// The window tool of the 3D editor over the model: the press finds the wall, the release
// makes the window from the project defaults.

// The wall on the side of the floor's first space whose drawn contour passes within
// 7 cm of `p` (its geometry computed); null when no side is near or the floor does not exist.
Muro* muroDeVentana(const std::string& planta, PuntoPlano p);

// What a press of the window tool at `q`, a point picked in the scene, is on.
// Seen at an angle, whatever the current floor: the side near q of a space whose height
// holds q's level (within 7 cm; the current floor's spaces first when two are as near), its
// exterior wall made when missing; else a roof or other tilted exterior surface whose face
// holds q (1 cm inside its outline, within 1 cm of its plane), where the drag makes a
// skylight. Seen from above (`desdeArriba`), where stacked floors draw one line and the
// pick lands on the top one: the current floor's only, as muroDeVentana finds its wall at
// q's plan point, else a roof of one of its spaces holding q.
struct PulsacionVentana {
    Muro* muro = nullptr;   // null: nothing near
    bool cubierta = false;
};
PulsacionVentana muroBajoPulsacion(const std::string& plantaActual, PuntoEspacial q, bool desdeArriba);

// A wall held across events by its floor's, space's and own names, never by its address: a
// wall deleted meanwhile is simply not found.
struct ReferenciaMuro {
    std::string planta, espacio, muro;
};
std::optional<ReferenciaMuro> referenciaDe(const Muro& muro);
// The wall still in the building under those names; null when any of them is gone.
Muro* buscarMuro(const ReferenciaMuro& referencia);

// The release of a window drag taken on the pressed wall's plane: `picado`, the point picked
// under the pointer, when it lies within 7 cm of that plane; else where the pixel's ray (from
// `cerca` to `lejos`, world points) meets the plane, unless the ray runs almost along it (a
// view from above): then `picado`. In plan; crearVentanaEnMuro keeps it within the wall.
PuntoPlano liberacionEnMuro(const Muro& muro, PuntoEspacial picado, PuntoEspacial cerca, PuntoEspacial lejos);

// A window on `muro` dragged from `inicio` to `fin`, its sizes and blinds from the project
// defaults ("Igual al muro": the whole wall less 1 cm at each end). Refusals (no wall, the
// wall full, a wall against the ground) are told through the UI port and change nothing.
// The new window, or null.
Ventana* crearVentanaEnMuro(Muro* muro, PuntoPlano inicio, PuntoPlano fin, bool igualAlMuro);

// The release of a skylight drag on the pressed roof: `picado` when it lies within 7 cm of
// the roof's plane, else where the pixel's ray meets it (`picado` when the ray runs along it).
PuntoEspacial liberacionEnCubierta(Muro& cubierta, PuntoEspacial picado, PuntoEspacial cerca, PuntoEspacial lejos);

// A skylight on `cubierta` over the rectangle the drag from `inicio` to `fin` spans on its
// plane (a side under 10 cm takes the default width or height); the rest from the project
// defaults. Refusals as crearVentanaEnMuro, and a skylight off the roof. The new one, or null.
Ventana* crearLucernarioEnCubierta(Muro* cubierta, PuntoEspacial inicio, PuntoEspacial fin);

// Area of a flat polygon in space (Newell), m².
double areaPoligono3D(const Muro& muro);
