#pragma once

#include "OperacionesEditor.h"

#include <functional>
#include <string>

class Espacio;
class Linea;
class PoliLinea;

// The points the 3D editor enters in plan for auxiliary lines and for the polylines that
// divide a space, over the model's line lists. The window picks (and snaps picked points);
// `ajustado` says whether the point was moved onto something drawn.

// The free ends (state 0) of a new line moved onto a crossing closer than the selection
// radius: an end on an edge of the floor's contour onto that edge (state 2), else onto
// the first other line through it (for the start: of the same type, on `planta` or the
// floor below it). Told and nothing done when the floor has fewer than three vertices.
void ajustarExtremosLinea(const std::string& planta, Linea& linea);

// First end of a line on `planta` at level `cota`: a new line ("Linea"), 2D (type 0) or
// 3D (type 1), its start marked when snapped. Null when it could not be made.
Linea* primerPuntoLinea(const std::string& planta, PuntoPlano p, bool ajustado, float cota, bool tresD);

// Second end of the 2D line under construction (the last of the list): a line shorter in
// plan than `radio` is removed and null answered (a new first end comes next); otherwise
// it is split where it crosses the floor's other lines and finished.
Linea* segundoPuntoLinea2D(PuntoPlano p, bool ajustado, float cota, float radio);

// The levels of a 3D line's ends (the "Cota" dialog); false when not accepted.
using PedirCotas = std::function<bool(float& cota1, float& cota2)>;
// Second end of the 3D line under construction: at `cota` when snapped, else at 0, then
// the levels the dialog gives; finished. Null when no line is under construction.
Linea* segundoPuntoLinea3D(PuntoPlano p, bool ajustado, float cota, const PedirCotas& pedir);
