#pragma once

#include "common/Point3.h"

// Where the normal arrow of a node stands: a shaft from the first vertex p0 to p0 + n and a
// cone head (pointing along +x when made) turned about y, then about z, and moved to
// p0 + 1.4 × n.
struct FlechaNormal {
    Point3 inicio, fin;      // shaft
    Point3 posicionCabeza;
    double giroZ = 0;        // degrees
    double giroY = 0;        // degrees
};

// The arrow for unit normal n at p0.
FlechaNormal calcularFlechaNormal(const Point3& p0, const Vector3& n);
