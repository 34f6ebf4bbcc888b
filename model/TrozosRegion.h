#pragma once

#include <vector>

#include "common/AreaBooleana.h"

// Cuts a plan area into pieces without holes and of at most a given number of vertices,
// so that each piece can stand as one surface (a surface has one outline of at most 100
// vertices). A region with a hole is cut through the hole by a vertical line: the
// pieces together cover the region exactly, so its area is never counted twice.
class TrozosRegion {
public:
    // The outer contours of the pieces, counter-clockwise, in the order of the regions.
    // False when a cut failed (the pieces are then incomplete).
    static bool trocear(const AreaBooleana& area, int maximoVertices,
                        std::vector<AreaBooleana::Contorno>& trozos);
};
