#pragma once

#include "LeerDXF.h"
#include "OperacionesEditor.h"

#include <string>
#include <vector>

class Poligono;

// Snapping of a picked plan point onto what is drawn, within the options' selection
// radius (plan distances; the first vertex in order wins, not the nearest).

// The point on an edge of the polygon (by its classification) is projected onto that
// edge: 1 when it moved. A nearly vertical edge takes the edge's x with no distance test.
int ajustarPuntoALado(PuntoPlano& p, const Poligono& poligono);

// A line of a plan underlay shown in the view, in plan coordinates (m).
struct TrazoPlano {
    PuntoPlano a, b;
};
// A drawing's lines in plan coordinates: its points moved by the plan's offset `origen`.
std::vector<TrazoPlano> trazosDeDibujo(const DibujoDXF& dibujo, PuntoPlano origen);
// The lines of the plan underlays shown; picks snap to them (replaces the previous set).
void ponerTrazosPlanos(std::vector<TrazoPlano> trazos);

// A floor's or space's vertex, or an end of a line, picked with the mouse: onto a vertex of
// the current floor, then of its spaces, then onto an end of an auxiliary line (window
// marks excepted), then a vertex of a polyline (newest first), then a vertex of the floor
// below and its spaces; else
// projected onto an edge of the current floor (not while that floor is being drawn), then
// of the floor below and its spaces. Then, with or without a current floor, onto an end of
// a plan underlay's line, else onto the line. 1 when the point moved, 0 otherwise.
int ajustarPunto(const std::string& plantaActual, bool creandoPlanta, PuntoPlano& p);

// A point of a dividing line: 1 when it moved onto a vertex or edge of the current floor
// or its spaces (an edge point then takes a near vertex of the floor below or its spaces);
// 2 onto an end of an auxiliary line, a vertex of a polyline, or the floor below and its
// spaces; 0 unchanged (also without a current floor).
int ajustarPuntoDivision(const std::string& plantaActual, PuntoPlano& p);
