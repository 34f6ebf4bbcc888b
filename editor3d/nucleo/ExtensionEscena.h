#pragma once

#include "common/Point3.h"

#include <array>
#include <string>

// The plan extent of the building scene and the ground reference drawn for it: two axes
// a tenth beyond the extent and four labels at their ends. The extent starts at ±30 m,
// only grows, and is made symmetric about the origin when the reference is rebuilt.
class ExtensionEscena {
public:
    // Widens the extent to hold (x, y); true when it changed.
    bool ampliar(float x, float y);
    // Sets the extent as it is (the work plane's), before the reference is rebuilt.
    void ponLimites(float xMin, float xMax, float yMin, float yMax);
    // Each axis symmetric about 0, keeping the larger of its two halves.
    void hacerSimetrica();

    float xMin = -30, xMax = 30, yMin = -30, yMax = 30;   // m
};

// Ground reference of an extent: axis points in order (x start, x end, y start, y end),
// at 0.001 m, and the labels with their positions.
struct ReferenciaSuelo {
    std::array<Point3, 4> ejes;
    struct Etiqueta {
        std::string texto;
        Point3 posicion;
    };
    std::array<Etiqueta, 4> etiquetas;   // "Y", "X", "-X", "-Y"
};
ReferenciaSuelo calcularReferenciaSuelo(const ExtensionEscena& e);
