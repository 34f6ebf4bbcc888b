#pragma once

#include "engine/elementos/Muro1D.h"

namespace holva {

// A wall, floor or roof in contact with the ground: a layer of ground in front of the
// construction (face 0, the ground face), the building's perimeter insulation added
// to its most resistive layer, a steady ground conductance after EN ISO 13370 for the
// run-mean temperatures, and the transfer-function response of the layers to the
// zone side's deviations from its means, with the ground face insulated. It shares
// the opaque wall's layers, series, zone filtering and condensation check.
class Underground : public Muro1D {
public:
    // From the UNDERGROUND-WALL record `nombre`: areas {net area, perimeter of its
    // polygon}, face codes, and its zone's height and floor level.
    Underground(const EntornoElementos& entorno, const LeerBDL& lector, const std::string& nombre,
                const std::array<float, 2>& areas, const std::array<int, 2>& codigos, float alturaZona,
                float cotaZona, bool invertidas);

    // Equivalent resistance of a perimeter insulation band D m wide of resistance Ra.
    static float resistenciaEquivalente(float anchoAislamiento, float resistenciaAislamiento);
    // Ground kind from LOCATION, else from TILT (degrees); false when neither is given
    // (then a wall).
    enum class Posicion { muro, suelo, cubierta };
    static Posicion clasificarPosicion(bool hayLocalizacion, const std::string& localizacion, bool hayInclinacion,
                                       float inclinacion);

    void dameUAConSuperficies(float& salida, float h1, float h2) const override;
    void dameUAConSuperficies2(float& salida, float h1, float h2) const override;
    // H_g: the conductance the element conducts its run-mean temperatures with.
    void dameUAEstacionaria(float& salida, float, float) const override { salida = conductanciaTerreno; }
    void dameUSolera(float& salida, float anchoAislamiento, float resistenciaAislamiento, float h1,
                     float h2) const override;
    // The layers' Glaser check, ground layer included, without the surface check.
    void comprobarCondensacionIntersticial(float fRsiMinimo, float hExterior, float hInterior,
                                           const std::array<float, 12>& tExterior,
                                           const std::array<float, 12>& tInterior,
                                           const std::array<float, 12>& hrExterior,
                                           const std::array<float, 12>& hrInterior) override;
    void dameCoeficientesPaso(float& y0, float& x0, float& z0, float& s1, float& s0) override;
    void avanzarHistoria(float t0, float t1) override;
    void anadirPerimetro(float longitud) override { perimetroExpuesto += longitud; }
    void leerTerreno(const LeerBDL& lector) override;
    void calcularRespuestaImpulso(int codigoZona, int m, std::span<float> q0, std::span<float> q1,
                                  std::span<float> t0, std::span<float> t1, std::span<const float> hc0,
                                  std::span<const float> hr0, std::span<const float> hc1,
                                  std::span<const float> hr1) override;
    void calcularConduccion(int n, int codigoZona, const SeriesCara& cara0, const SeriesCara& cara1,
                            bool periodico) override;

    float dameConductanciaTerreno() const { return conductanciaTerreno; }   // H_g, W/K
    float dameEspesorEquivalente() const { return espesorEquivalente; }     // d_t, m
    float dameAnchoAislamiento() const { return anchoAislamiento; }
    float dameResistenciaAislamiento() const { return resistenciaAislamiento; }

private:
    int caraTerreno() const { return codigoCara[0] >= 0 ? 0 : 1; }
    float absortividadZona() const { return caraTerreno() == 0 ? absortividadCara1 : absortividadCara0; }
    void leerPosicion(const LeerBDL& registro);
    void anadirAislamientoPerimetral();
    float uSoleraConFormula(float bPrima, float d, float ra) const;

    float areaSolera = 0.0f, perimetroSolera = 0.0f;
    float anchoAislamiento = 0.0f, resistenciaAislamiento = 0.0f;
    float cotaZona = 0.0f, alturaZona = 0.0f, zTerreno = 0.0f, altura = 0.0f;
    float conductividadTerreno = 0.0f;
    float areaTerreno = 0.0f, dimensionCaracteristica = 0.0f;
    float conductanciaTerreno = 0.0f, espesorEquivalente = 0.0f;
    float transmitanciaBorde = 0.0f;
};

}  // namespace holva
