#pragma once

// Constructions and series the conduction tests and benchmarks share.

#include "engine/conduccion/SeriesConduccion.h"

#include <cmath>

namespace prueba {

// Brick, insulation, concrete (face 0 outside).
inline holva::CapasConstruccion muroTresCapas() {
    return {{0.115f, 0.06f, 0.20f}, {0.85f, 0.035f, 1.65f}, {1800.0f, 30.0f, 2300.0f}, {840.0f, 1450.0f, 900.0f}};
}

// Steady transmittance of the layers alone (no films), W/m2K.
inline float transmitancia(const holva::CapasConstruccion& c) {
    float r = 0.0f;
    for (int i = 0; i < c.numCapas(); ++i) r += c.espesor[size_t(i)] / c.conductividad[size_t(i)];
    return 1.0f / r;
}

inline holva::AjusteConduccion ajusteMuro() {
    holva::AjusteConduccion a;
    a.numPasos = 100;
    a.inicioAjuste = 2;
    a.razonValores = 50.0f;
    a.maxDen = 4;
    a.maxNum = 12;
    return a;
}

// A heavy element's 30 terms: its history reaches past the first day.
inline holva::SeriesConduccion seriesLargas() {
    holva::SeriesConduccion s;
    s.n = 30;
    for (int k = 0; k < s.n; ++k) {
        const double r = std::pow(0.8, k);
        s.x.push_back(k == 0 ? -4.0 : -0.3 * r);
        s.y.push_back(k == 0 ? 0.05 : 0.02 * r);
        s.z.push_back(k == 0 ? -3.5 : -0.25 * r);
        s.d.push_back(k == 0 ? 1.0 : (k % 2 ? -0.4 : 0.1) * r);
    }
    return s;
}

}  // namespace prueba
