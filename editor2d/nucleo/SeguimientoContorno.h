#pragma once

#include "editor3d/nucleo/OperacionesEditor.h"

#include <vector>

class Planta;

// The spaces of a floor follow an edit of the floor's outline, whichever editor made it.
// `antes` holds the outline's vertices on the plan before the edit; the floor's polygon
// already holds the new ones.
// - A moved vertex takes the spaces' vertices standing on it along.
// - A removed vertex: the spaces' vertices on its two edges are laid on the new edge, the
//   removed corner at its foot on that edge; a room's corner left on a straight line goes,
//   and with it the wall of its second edge.
// - An inserted vertex: the spaces' vertices on the edge it splits are laid on the two new
//   edges, the point right below the new corner onto the corner; a room whose edge runs
//   past it gains it, and the new edge a wall of the kind of the edge it came from.
// Then the floor's contour, its spaces and their walls, floors and ceilings are placed
// again. Any other change of the outline only places them again.
void seguirContornoPlanta(Planta& planta, const std::vector<PuntoPlano>& antes);

// The floor's outline vertices on the plan (its polygon; empty without one).
std::vector<PuntoPlano> verticesPlanta(Planta& planta);
