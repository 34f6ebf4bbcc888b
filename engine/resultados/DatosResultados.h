#pragma once

#include "engine/zonas/LineaHoraZona.h"

#include <span>
#include <string>
#include <vector>

namespace holva {

// An hourly series of the engine read in place: each hour of `serie` plus, where it has
// that hour, the one of `sumando`; an hour past `serie` reads 0.
struct SerieSumada {
    std::span<const float> serie, sumando;

    float en(int hora) const {
        if (hora < 0 || size_t(hora) >= serie.size()) return 0.0f;
        const auto h = size_t(hora);
        return serie[h] + (h < sumando.size() ? sumando[h] : 0.0f);
    }
};

// What the post-processing needs of one element of a zone: its category in the zone,
// its kind text, its area and its hourly fluxes (per m2 of the element). The series are
// the engine's own, read where the zones keep them.
struct ElementoResultados {
    std::string nombre;
    std::string tipo;                    // kind text: "window", "puertaOpaca", ...
    int categoria = 0;                   // 0 exterior, 1 between habitable zones, 2 roof, 3 floor, 4 window or door
    float area = 0.0f;                   // m2
    bool entreZonas = false;             // both sides are zones
    bool ambasHabitables = false;        // this zone and the other side's zone are both habitable
    SerieSumada flujoZona;               // zone-side flux and its bridges' per hour
    SerieSumada flujosVentana;           // the two window fluxes per hour (windows and opaque doors)
    // Ventilated cavity whose air enters the zone (vent mode 0 or 2).
    bool cavidadHaciaZona = false;
    float factorCaudalCavidad = 0.0f;
    std::span<const float> caudalCavidad;      // kg/s per hour
    std::span<const float> temperaturaCavidad; // outlet air, degC per hour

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
    std::span<const float> temperaturaAire;  // degC per hour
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
