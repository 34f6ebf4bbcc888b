#pragma once

#include "engine/zonas/ComunDispositivos.h"

#include <string>
#include <vector>

class LeerBDL;

namespace holva {

// Night water radiator: a flat plate with embedded pipes exposed to the sky, taken as
// a flat-plate collector working backwards. Loss coefficient, fin efficiency, plate
// efficiency factor and heat-removal factor are fixed when the record is read; each
// step gives the outlet water temperature. It runs while the "Night" schedule is not 0.
class WaterRadiator {
public:
    explicit WaterRadiator(const EntornoDispositivos& entorno);

    // The WATER-RADIATOR record `nombre`; RADIATOR-WIDTH is required and positive, and
    // the flow and pipe geometry must be positive (input errors naming the record).
    void leerDatos(const LeerBDL& registro, const std::string& nombre);
    // One step for outdoor air `ta` and sky `ts`, C.
    void calcular(float ta, float ts);
    float dameArea() const { return numTubos * distanciaTubos * longitudRadiador; }   // m2

    float temperaturaEntrada = 22.0f;     // C
    float anchoRadiador = 0.0f;           // m
    float caudalAgua = 0.231f;            // kg/s
    float numTubos = 15.0f;
    float distanciaTubos = 0.2f;          // W, m
    float longitudRadiador = 10.0f;       // L, m
    float emisividad1 = 0.9f, emisividad2 = 0.9f, emisividad3 = 0.9f;
    float espesorAislante = 0.02f;        // m
    float conductividadAislante = 0.04f;  // W/mK
    float diametroExterior = 0.012f;      // D_o, m
    float diametroInterior = 0.01f;       // D_i, m
    float conductividadTubo = 30.0f;      // W/mK
    float velocidadViento = 2.0f;         // m/s
    std::vector<float> programaNoche;

    // Fixed coefficients.
    float velocidadAgua = 0.0f, reynolds = 0.0f, nusselt = 0.0f, coefAgua = 0.0f;   // h_w
    float coefConveccionExterior = 0.0f, coefRadiacion = 0.0f, coefRadiacionCielo = 0.0f;
    float coefPerdidas = 0.0f;            // U_L, W/m2K
    float eficienciaAleta = 0.0f;         // F
    float factorEficiencia = 0.0f;        // F'
    float factorEvacuacion = 0.0f;        // F_R

    float temperaturaSalida = 22.0f;      // C
    float calorExtraido = 0.0f;           // W

private:
    const EntornoDispositivos& entorno_;
    TrazaAlterna traza_;
};

}  // namespace holva
