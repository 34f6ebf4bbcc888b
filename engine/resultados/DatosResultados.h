#pragma once

#include "engine/zonas/LineaHoraZona.h"

#include <span>
#include <string>
#include <vector>

namespace holva {

// What the post-processing needs of one element of a zone: its category in the zone,
// its kind text, its area and its hourly fluxes (per m2 of the element).
struct ElementoResultados {
    std::string nombre;
    std::string tipo;                    // kind text: "window", "puertaOpaca", ...
    int categoria = 0;                   // 0 exterior, 1 between habitable zones, 2 roof, 3 floor, 4 window or door
    float area = 0.0f;                   // m2
    bool entreZonas = false;             // both sides are zones
    bool ambasHabitables = false;        // this zone and the other side's zone are both habitable
    std::vector<float> flujoZona;        // zone-side flux per hour
    std::vector<float> flujosVentana;    // sum of the two window fluxes per hour (windows and opaque doors)
    // Ventilated cavity whose air enters the zone (vent mode 0 or 2).
    bool cavidadHaciaZona = false;
    float factorCaudalCavidad = 0.0f;
    std::vector<float> caudalCavidad;      // kg/s per hour
    std::vector<float> temperaturaCavidad; // outlet air, degC per hour

    bool esVentanaOPuerta() const { return tipo == "window" || tipo == "puertaOpaca"; }
    // Counted in the zone's element balance.
    bool seCuenta() const { return categoria != 1 || tipo == "window"; }
};

// What the post-processing and the comfort summary need of one zone.
struct ZonaResultados {
    std::string nombre;
    int planta = 0;                      // index in the floor list
    bool multiplicado = false;           // a MULTIPLIED space
    float multiplicador = 1.0f;
    float area = 0.0f;                   // floor area, m2
    bool habitable = true;
    bool acondicionada = true;
    float rangoConfort = 2.5f;           // degC
    std::vector<float> temperaturaAire;  // degC per hour
    std::vector<ElementoResultados> elementos;
    // The lines of the zone hour file as they read back, kept by the zone that wrote them;
    // empty: the file is read.
    std::span<const HoraZona> horas;

    bool seInforma() const { return !multiplicado && habitable && acondicionada; }
};

struct EdificioResultados {
    std::vector<std::string> plantas;    // floor names
    std::vector<ZonaResultados> zonas;   // in zone order
};

}  // namespace holva
