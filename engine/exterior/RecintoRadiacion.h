#pragma once

#include <vector>

class PoliArea;

namespace holva {

class PropRad;

// A surface the interior solar tracing sees: its polygon (plane computed; rays hit it
// from the side its normal points to) and its radiative properties, on which the
// traced results are stored.
struct SuperficieRadiante {
    PoliArea* poligono = nullptr;
    PropRad* propiedades = nullptr;
    bool salida = false;   // the building marks it for output: its hours go to radDirecta.sal
};

// What the building gives for the CALCULATED distribution of one zone.
struct RecintoRadiacion {
    // The zone's surfaces seen from its air (inward faces, windows included), in the order
    // in which the zone wants its shares back. A transparent surface among them is a way in
    // only when nothing of the zone stands between it and the outside; virtual surfaces
    // belong elsewhere (what a surface here transmits leaves the zone).
    std::vector<SuperficieRadiante> zona;
    // The building's exterior surfaces (outward faces) and obstacles (both faces of each
    // shade): what shades and filters the sun and sky seen through the zone's windows.
    std::vector<SuperficieRadiante> exteriores;
    std::vector<SuperficieRadiante> obstaculos;
};

}  // namespace holva
