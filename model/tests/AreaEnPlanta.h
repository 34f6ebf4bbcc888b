#pragma once

#include <cmath>

#include "model/Muro.h"

namespace prueba {

// Plan area of a surface's absolute vertices (shoelace); 0 for what is no surface.
inline double areaEnPlanta(ObjetoBase* superficie) {
    auto* m = dynamic_cast<Muro*>(superficie);
    if (!m) return 0;
    double a = 0;
    const int n = m->dameNumeroVertices();
    for (int i = 0; i < n; ++i) {
        float x0, y0, z0, x1, y1, z1;
        m->dameVertice(i, x0, y0, z0);
        m->dameVertice((i + 1) % n, x1, y1, z1);
        a += double(x0) * y1 - double(x1) * y0;
    }
    return std::fabs(a) / 2;
}

}  // namespace prueba
