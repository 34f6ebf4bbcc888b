#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "common/AreaBooleana.h"

// Cuts a plan area into pieces without holes and of at most a given number of vertices,
// so that each piece can stand as one surface (a surface has one outline of at most 100
// vertices). A region with a hole is cut through the hole by a vertical line: the
// pieces together cover the region exactly, so its area is never counted twice.
class TrozosRegion {
public:
    // An x range of the grid (mm) no cut may cross, such as a skylight's.
    using Franja = std::pair<int32_t, int32_t>;

    // The outer contours of the pieces, counter-clockwise, in the order of the regions.
    // False when a cut failed (the pieces are then incomplete). A cut goes through no
    // range of `evitar` unless the hole it opens lies wholly within them.
    static bool trocear(const AreaBooleana& area, int maximoVertices,
                        std::vector<AreaBooleana::Contorno>& trozos, const std::vector<Franja>& evitar = {});
};
