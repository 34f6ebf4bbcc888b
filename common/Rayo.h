#pragma once

#include "Point3.h"
#include "Vector3.h"

// A ray of the 3D editor and the solar view: an origin and a direction (unit length
// expected by PoliArea::intersectarRayo).
struct Rayo {
    Point3 origen;
    Vector3 direccion;
};
