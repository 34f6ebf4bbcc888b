#pragma once

#include "engine/zonas/ComunDispositivos.h"

#include <string>
#include <vector>

class LeerBDL;

namespace holva {

// Night air radiator: outdoor air drawn through a flat channel under a plate that
// radiates to the sky, delivered to the zone cooler than it entered. The channel and
// outer-face coefficients are fixed when the record is read.
class AirRadiator {
public:
    explicit AirRadiator(const EntornoDispositivos& entorno);

    // The AIR-RADIATOR record `nombre`; RADIATOR-WIDTH is required and positive (input
    // error naming the record, exit 3). Missing keywords keep their defaults.
    void leerDatos(const LeerBDL& registro, const std::string& nombre);
    // "Funcionamiento": the schedule value of the hour; any other word leaves `valor`.
    void dameFuncionamiento(const std::string& palabra, int hora, float& valor) const;
    // Outlet temperature for outdoor air `ta` (also the inlet) and sky `ts`, C.
    float calcularSalida(float ta, float ts);
    float dameCaudal() const { return caudalAncho * anchoRadiador; }   // kg/s delivered

    float temperaturaSalida = 0.0f;
    float coefConveccionCanal = 0.0f;     // h_c, W/m2K
    float coefRadiacionCanal = 0.0f;      // h_r, W/m2K
    float nusselt = 0.0f;
    float reynolds = 0.0f;
    float diametroEquivalente = 0.0f;     // m
    float emisividadInterior = 0.8f;
    float espesorCanal = 0.02f;           // m
    float anchoRadiador = 0.0f;           // m
    std::vector<float> programa;
    float coefConveccionExterior = 0.0f;  // h_ce, W/m2K
    float velocidadViento = 2.0f;         // m/s
    float coefRadiacionCielo = 0.0f;      // h_sky, W/m2K
    float emisividadCielo = 0.9f;
    float factorVistaCielo = 0.32f;
    float caudalAncho = 0.028f;           // kg/s per m of width
    float velocidadAire = 0.0f;           // m/s
    float longitudRadiador = 10.0f;       // m

private:
    const EntornoDispositivos& entorno_;
    TrazaAlterna traza_;
};

// Linearised radiation coefficient of a black body at 20 C: 4 sigma T^3, W/m2K.
constexpr float radiacionLineal20C = 293.15f * 293.15f * 293.15f * 2.2712e-7f;

// Outer-face convection to the outdoor air for a wind speed, W/m2K.
float coefConveccionViento(float v);

}  // namespace holva
