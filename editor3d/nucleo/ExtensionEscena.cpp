/*
 * Keeps the limits of the scene's plan and derives from them where the ground axes and their
 * labels stand.
 */
#include "ExtensionEscena.h"

#include <cmath>

bool ExtensionEscena::ampliar(float x, float y) {
    bool cambia = false;
    // The comparisons are strict: a point exactly on a limit changes nothing and reports false.
    if (x < xMin) xMin = x, cambia = true;
    if (x > xMax) xMax = x, cambia = true;
    if (y < yMin) yMin = y, cambia = true;
    if (y > yMax) yMax = y, cambia = true;
    return cambia;
}

void ExtensionEscena::ponLimites(float x0, float x1, float y0, float y1) {
    xMin = x0;
    xMax = x1;
    yMin = y0;
    yMax = y1;
}

void ExtensionEscena::hacerSimetrica() {
    // With x from -50 to 30, xMax becomes 50; with x from -20 to 30, xMin becomes -30.
    if (std::fabs(xMin) > xMax) xMax = -xMin;
    else xMin = -xMax;
    if (std::fabs(yMin) > yMax) yMax = -yMin;
    else yMin = -yMax;
}

ReferenciaSuelo calcularReferenciaSuelo(const ExtensionEscena& e) {
    constexpr float z = 0.001f, k = 1.1f;
    ReferenciaSuelo r;
    // The limits are scaled about the origin, so 30 gives an axis end at 33 and its label at 33.5.
    r.ejes = {Point3(k * e.xMin, 0, z), Point3(k * e.xMax, 0, z), Point3(0, k * e.yMin, z), Point3(0, k * e.yMax, z)};
    r.etiquetas = {{{"Y", Point3(-0.5f, k * e.yMax + 0.5f, -0.1f)},
                    {"X", Point3(k * e.xMax + 0.5f, -0.5f, -0.1f)},
                    {"-X", Point3(k * e.xMin - 0.5f, -0.5f, -0.1f)},
                    {"-Y", Point3(-0.5f, k * e.yMin - 0.5f, -0.1f)}}};
    return r;
}
