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

// Area of a flat polygon in space (Newell), m².
double areaPoligono3D(const Muro& muro);
