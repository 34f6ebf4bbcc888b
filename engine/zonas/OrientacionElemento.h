#pragma once

namespace holva {

// Tilt and azimuth (degrees, 0-360) of an element from the unit normal of its polygon.
struct OrientacionElemento {
    float inclinacion, azimut;

    static OrientacionElemento desdeNormal(float x, float y, float z);
};

}  // namespace holva
