#pragma once

#include <array>
#include <vector>

namespace holva {

// The APPROACHED distribution of the sun entering a zone over the zone's pseudo-surfaces:
// 0 the wall of the first window orientation o0, 1 the wall at o0 + 270, 2 at o0 + 180,
// 3 at o0 + 90, 4 the floor, 5 the ceiling, 6 .. 5+K the window groups by orientation,
// and last the furniture when the zone has any. Beam follows correlations by window
// orientation and room shape; diffuse and reflections are exchanged by area.
class Radiacion {
public:
    // What the zone gives: per pseudo-surface its area (m2), solar reflectance and
    // transmittance; per window group its orientation (degrees, the walls' frame), the
    // room-shape ratio X and the glazed area.
    struct Zona {
        std::vector<float> areas, reflectancias, transmitancias;
        std::vector<float> orientaciones, ratios, areasVentana;
        float fraccionMuebles = 0.0f;   // FURN-FRACTION
        int dameGrupos() const { return static_cast<int>(orientaciones.size()); }
    };
    // Energy entering through one window group in a season: beam and diffuse.
    struct Entrada {
        float haz = 0.0f;
        float difusa = 0.0f;
    };
    // One season's outcome: what each pseudo-surface absorbs (same units as the entering
    // energies), what leaves back through the windows, and the shares absorbed / entered.
    struct Balance {
        std::vector<double> absorbida;
        double saliente = 0.0;
        double entrante = 0.0;
        std::vector<float> fracciones;
    };

    // Beam fractions of a window group of orientation o toward the walls at o + 270,
    // o + 180, o + 90 and the floor, for a room of ratio X and floor area A.
    static std::array<float, 4> repartoHaz(float o, float X, float A, bool verano);
    // The whole distribution of one season.
    static Balance repartir(const Zona& zona, const std::vector<Entrada>& entradas, bool verano);
};

}  // namespace holva
