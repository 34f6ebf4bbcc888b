#pragma once

#include <stdexcept>

// A polygon that the engine cannot work with: a missing or repeated vertex, a vertex off
// the plane, a ray of no unit direction. The engine's run ends with the message.
class ErrorGeometria : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How a polygon judges its input. The editor's polygons answer false for what they
// cannot compute; the engine's (`estricto`) stop with ErrorGeometria, take their normal
// from a vertex at least `toleranciaPlano` off the first edge's line, require every
// vertex within that distance of the plane, count a point on a hole's boundary as
// outside, and lay their grid by a number of cells.
struct CriterioGeometria {
    bool estricto = false;
    double toleranciaPlano = 1e-10;    // m
    double toleranciaRayo = 0.00001;   // a ray direction's length lies within 1 +- this
    double toleranciaArista = 0.3;     // sine under which a point lies on an edge

    static CriterioGeometria editor() { return {}; }
    static CriterioGeometria motor() { return {true, 0.01, 0.01, 1e-10}; }
};
