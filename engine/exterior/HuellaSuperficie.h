#pragma once

#include "common/PoliArea.h"

namespace holva {

// The extent of a polygon's outer contour seen along its normal, with what its point test
// needs to be settled from afar: how far its vertices lie off the plane, how many there
// are and the reach of its on-edge tolerance. Taken when built, from the polygon as it is.
class HuellaSuperficie {
public:
    HuellaSuperficie() = default;   // settles nothing
    explicit HuellaSuperficie(const PoliArea& s);

    // True when p lies so far outside the extent that the polygon's own test surely
    // answers outside (contienePunto false); false leaves the question to the polygon.
    bool descarta(const Point3& p) const;
    // True when descarta holds for the hit point of every ray of that direction from a
    // point of the box [min, max] that meets the plane from its front, and no such ray can
    // make the plane test stop the run: the rays can skip the polygon.
    bool descartaHaz(const float min[3], const float max[3], const Vector3& direccion) const;

private:
    // Beyond this (m) off the extent, a point at `altura` (m) off the plane is ruled out.
    double margen(double altura) const;

    bool valida_ = false;
    Vector3d origen_, normal_, ejeU_, ejeV_;   // normal_ unit; ejeU_, ejeV_ unit across it
    Vector3d normalPlano_;                     // the polygon's own normal, as its ray test takes it
    double toleranciaRayo_ = 0.0;
    double minU_ = 0.0, maxU_ = 0.0, minV_ = 0.0, maxV_ = 0.0;   // m, from origen_
    double alturaVertices_ = 0.0;   // m, the farthest vertex off the plane
    double margenArista_ = 0.0;     // m, beyond which no edge counts a point as its own
    int vertices_ = 0;
};

}  // namespace holva
