#pragma once

#include "engine/elementos/Elemento.h"

namespace holva {

// A one-dimensional opaque wall (walls, roofs, ground elements, Trombe walls): no sun
// passes through it, the zone sees face 1's absorptance, and its UA and mass follow its
// construction's U and surface mass.
class MuroOpaco : public Elemento1D {
public:
    using Elemento1D::Elemento1D;

    float dameU() const { return u; }
    void dameMasaSuperficial(float& salida) const override { salida = masa; }
    void dameFactorSolar(float& salida) const override { salida = 0.0f; }
    void dameFactorSolarActual(float& salida) const override { salida = 0.0f; }
    void dameTransmitanciaSolar(float& salida) const override { salida = 0.0f; }
    void dameAbsortanciaInterior(float& salida) const override { salida = absortividadCara1; }
    void dameUA(float& salida) const override { salida = u * area[0]; }
    // UA with the two surface films in series.
    void dameUAConSuperficies(float& salida, float h1, float h2) const override;
    void dameUAConSuperficies2(float& salida, float h1, float h2) const override;
    bool tieneUAFija() const override { return true; }

protected:
    float u = 0.0f;      // W/m2K, without films
    float masa = 0.0f;   // kg/m2
};

}  // namespace holva
