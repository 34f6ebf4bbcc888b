#pragma once

#include "engine/zonas/ComunDispositivos.h"
#include "engine/zonas/WaterRadiator.h"

#include <memory>
#include <string>
#include <vector>

class LeerBDL;

namespace holva {

// What the wall carrying a roof pond reads of its ROOFPOND record.
struct DatosEstanque {
    std::string nombre;                      // the record, for messages
    float profundidad = 0.0f;                // DEPTH, m
    float alturaPulverizacion = 0.0f;        // SPRAY-HEIGHT, m
    float renovacionesAgua = 0.0f;           // WCH, pond volumes per hour
    float radioGota = 0.0f;                  // DROP-RADIUS, m
    std::vector<float> programaPulverizacion;   // WCH-SCH (empty: 0)
    std::vector<float> programaCubierta;        // COVER-SCH, 1 = closed (empty: 0)
    float transmitanciaCubierta = 0.0f;      // COVER-TR
    float espesorCubierta = 0.0f;            // COVER-TH, m
    float conductividadCubierta = 0.0f;      // COVER-CO, W/mK
    bool camaraAireCubierta = false;         // COVER-AIR = YES
    std::vector<int> zonas;                  // zones whose cooling panels return water here
    float pasoTiempo = 3600.0f;              // s
};

// The outdoor side and the water returning to a pond in one call.
struct EntradaEstanque {
    float ta = 0.0f;         // outdoor air, C
    float trad = 0.0f;       // outdoor radiant (sky), C
    float thumeda = 0.0f;    // outdoor wet bulb, C
    float hr = 0.0f;         // outdoor relative humidity, %
    float viento = 1.0f;     // m/s
    float q = 0.0f;          // heat from the roof below, W/m2
    float hcExt = 0.0f, hrExt = 0.0f;   // outer face, W/m2K
    float angulo = 0.0f;     // solar incidence, rad
    float difusa = 0.0f, directa = 0.0f;   // W/m2
    float caudalRetorno = 0.0f;   // kg/s per m2 of pond
    float temperaturaRetorno = 0.0f;   // C
};

// A layer of water on a roof, under an optional movable cover: each step its new
// temperature from the water's heat capacity and a balance with outdoor air and sky,
// absorbed sun, evaporation, spray, heat from the roof below and returning water.
class WaterPondSurface {
public:
    // A DEPTH of 0, or a DROP-RADIUS of 0 with spraying, is an input error naming the
    // record (exit 3).
    WaterPondSurface(const EntornoDispositivos& entorno, DatosEstanque datos);
    // The variant with a night radiator: reads the WATER-RADIATOR record `radiador`
    // of `origen` (missing: "No se encuentra: " + name, exit 3).
    WaterPondSurface(const EntornoDispositivos& entorno, DatosEstanque datos, const LeerBDL& origen,
                     const std::string& radiador);

    // Step s, hour h; returns and stores the water temperature, bounded to 10 .. 50 C.
    float calcularTemperaturaAgua(int paso, int hora, const EntradaEstanque& e);
    float dameFraccionDirectaFondo(int hora, float angulo) const;
    float dameFraccionDifusaFondo(int hora) const;
    static float dameCoefAguaFondo(float tAgua, float tFondo);   // W/m2K
    // Sun absorbed in the water and reaching the roof below, W/m2.
    float dameSolarAbsorbido(int hora, const EntradaEstanque& e) const;

    float dameTemperaturaAgua(int paso) const { return temperaturaAgua.at(size_t(paso)); }
    int numZonas() const { return int(zonas.size()); }

    std::vector<float> temperaturaAgua;   // per step
    std::vector<int> zonas;               // -1 for the radiator's single entry
    static constexpr float densidadAgua = 1000.0f;      // kg/m3
    static constexpr float calorEspecificoAgua = 4180.0f;   // J/kgK
    static constexpr float coefMasa = 0.00938f;
    static constexpr float constanteVapor = 461.89f;     // J/kgK
    static constexpr float calorLatente = 2501000.0f;    // J/kg
    float tasaEvaporacion = 0.0f;         // kg/s per m2, on the second call of a pair
    // Terms of the last balance, W/m2.
    float evaporacion = 0.0f, pulverizacion = 0.0f;
    std::unique_ptr<WaterRadiator> radiador;
    bool tieneRadiador() const { return radiador != nullptr; }

private:
    float fraccionCubierta(int hora) const;

    const EntornoDispositivos& entorno_;
    DatosEstanque d_;
    TrazaAlterna traza_;
};

}  // namespace holva
