#pragma once

#include "common/Point3.h"

#include <vector>

// The candidate points the slab tool offers besides the current floor's own vertices:
// the vertices of the neighbouring floors that lie at the current floor's levels, and
// the points where space edges cross at the floor level and at the ceiling level.

// A space as the tool reads it: its absolute contour vertices and its height.
struct EspacioEnPlanta {
    std::vector<Point3> vertices;
    float altura = 0;   // m
};

struct VerticesVecinos {
    std::vector<Point3> puntos;   // those of the floor above first
    int numVerticesSuperior = 0;
    int numVerticesInferior = 0;
};

// The vertices of the spaces of the floor above at their own height, then those of the
// floor below raised by each space's height.
VerticesVecinos calcularVerticesVecinos(const std::vector<EspacioEnPlanta>& superior,
                                        const std::vector<EspacioEnPlanta>& inferior);

struct Cruces {
    std::vector<Point3> puntos;
    float cotaSuelo = 0, cotaTecho = 0;   // m
};

// Crossings of the space edges: the current floor's edges and the raised edges of the
// floor below at the floor level, the current floor's raised edges and the floor above's
// at the ceiling level. A crossing counts when both edges meet strictly inside (not at
// or next to an end); the same point is recorded once per pair that meets there.
Cruces calcularCruces(const std::vector<EspacioEnPlanta>& actual, const std::vector<EspacioEnPlanta>& superior,
                      const std::vector<EspacioEnPlanta>& inferior);
