#include "engine/zonas/OrientacionElemento.h"

#include <cmath>

namespace holva {

namespace {

constexpr float epsilon = 0.00001f;
constexpr float radianesPorGrado = 0.017453292f;

float grados(float radianes) { return radianes / radianesPorGrado; }

float positivo(float angulo) { return angulo < 0 ? angulo + 360.0f : angulo; }

float inclinacionNormal(float x, float y, float z) {
    if (std::fabs(z) < epsilon) return 90.0f;
    const float d = std::sqrt(x * x + y * y);
    if (d < epsilon) return z > 0 ? 0.0f : 180.0f;
    return grados(std::atan(d / z)) + (z < 0 ? 180.0f : 0.0f);
}

float azimutNormal(float x, float y) {
    if (std::fabs(y) < epsilon) return x > 0 ? 90.0f : 270.0f;
    if (std::fabs(x) < epsilon) return y > 0 ? 0.0f : 180.0f;
    return grados(std::atan(x / y)) + (y < 0 ? 180.0f : 0.0f);
}

}  // namespace

OrientacionElemento OrientacionElemento::desdeNormal(float x, float y, float z) {
    return {positivo(inclinacionNormal(x, y, z)), positivo(azimutNormal(x, y))};
}

}  // namespace holva
