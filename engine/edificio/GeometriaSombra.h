#pragma once

#include "common/Point3.h"

#include <vector>

class LeerBDL;

namespace holva {

// The outline of a shade (BUILDING-SHADE, FIXED-SHADE, BLOCK-SHADE) or a virtual
// surface: a HEIGHT x WIDTH rectangle from its corner (X, Y, Z) with its AZIMUTH (the
// bearing of its face) and TILT, or, without a size, the record's own vertices. Building
// shades are then moved with the building's placement (azimuth and reference point).
std::vector<Point3> contornoSombra(const LeerBDL& registro, float azimutEdificio, float xRef, float yRef);

}  // namespace holva
