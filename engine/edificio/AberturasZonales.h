#pragma once

#include "common/Point3.h"

#include <string>
#include <vector>

namespace holva {

class Domain;
class GeometriaCerramiento;

// Where the building puts a space's zonal room: its plan from the space's outline and its
// supply inlet and outlet on the elements the space names, all in building coordinates
// (the room takes them into its own frame once the space is read).

// Whether `nombre` (an element's quoted name) is the opening wall `muro` of a room; a room
// without zonal data names no element.
bool nombraElemento(const std::string& muro, const std::string& nombre);

// The room's inlet (outlet) centre on a wall: INLET-X along its base line from its first
// point and INLET-Y up its slope, carried to building coordinates as its corners are.
void situarEntradaMuro(Domain& d, const GeometriaCerramiento& muro);
void situarSalidaMuro(Domain& d, const GeometriaCerramiento& muro);

// The same on a polygon element (a cooling panel): along its first side and, with `lado`
// "TOP" or "BOTTOM", across it in its plane, otherwise straight up.
void situarEntradaPoligono(Domain& d, const std::string& lado, const std::vector<Point3>& vertices);
void situarSalidaPoligono(Domain& d, const std::string& lado, const std::vector<Point3>& vertices);

// The room's origin (the outline's first vertex), its axis (the first side's direction)
// and its length and width (the first two straight runs of sides).
void medirPlantaZona(Domain& d, const std::vector<Point3>& contorno);

// The points themselves.
Point3 puntoEnMuro(const GeometriaCerramiento& muro, double a, double b);
Point3 puntoEnPoligono(const std::string& lado, const std::vector<Point3>& vertices, double a, double b);

}  // namespace holva
