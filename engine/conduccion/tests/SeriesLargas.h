#pragma once

// A heavy element's 30 conduction terms: its history reaches past the first day.

#include "engine/conduccion/SeriesConduccion.h"

#include <cmath>

namespace prueba {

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
