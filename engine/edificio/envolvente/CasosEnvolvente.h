#pragma once

#include <string>
#include <vector>

// The envelope cases of the public building-simulation test suite (light and heavy
// single-room boxes, 8 x 6 x 2.7 m, in the Denver year), written as engine inputs from
// the published description: constructions, windows, overhang, infiltration, internal
// gains, thermostats and night ventilation. Each case carries the range the suite's
// example programs give (data/README.md names the source).
namespace envolvente {

enum class Ventanas { sur, esteOeste, ninguna };

// A published range; the empty one (no figure published) is not checked.
struct Rango {
    double minimo = 0, maximo = -1;
    bool vacio() const { return maximo < minimo; }
    bool contiene(double v) const { return v >= minimo && v <= maximo; }
};

struct CasoEnvolvente {
    std::string nombre;                 // "600", "600FF", ...
    bool pesado = false;                // block walls and slab floor (900 series)
    Ventanas ventanas = Ventanas::sur;
    bool voladizo = false;              // 1 m deep overhang over the south windows
    bool libre = false;                 // no heating and no cooling
    bool reduccionNocturna = false;     // heating at 10 C from 23 to 7 h
    bool ventilacionNocturna = false;   // vent fan from 18 to 7 h, cooling only from 7 to 18 h, no heating
    bool conduccion = false;            // no gains, no air, low emissivity and absorptance, 20 C both ways
    // Published ranges: heating, cooling (MWh), peak heating, peak cooling (kW); free
    // floating: maximum, minimum and mean air temperature (C).
    Rango calefaccion, refrigeracion, puntaCalefaccion, puntaRefrigeracion;
    Rango maxima, minima, media;
};

const std::vector<CasoEnvolvente>& casos();
const CasoEnvolvente& caso(const std::string& nombre);

// Infiltration of the suite at the site (0.5 air changes an hour) and the vent fan (1700 m3/h
// at the site, 13.12 air changes). The engine takes the air's heat capacity at the site from
// the installed sea-level value and the case's altitude; the suite's 0.414 air changes and
// 1409 m3/h are the same air for a program that keeps sea-level air, and given to the engine
// they took the altitude off twice.
constexpr double renovaciones = 0.5;
constexpr double renovacionesVentilador = 1700.0 / (8 * 6 * 2.7);

// The engine input of a case.
std::string descripcion(const CasoEnvolvente& c);

}  // namespace envolvente
