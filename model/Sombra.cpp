#include "Sombra.h"

#include <cmath>
#include <cstdio>

#include "bdSombras.h"

Contenedor* Sombra::dameLista() { return dameBdSombras(); }

void Sombra::escribir(FILE* f) {
    std::fprintf(f, "\"%s\" = BUILDING-SHADE\n", nombre.c_str());
    escribirRectangulo(f);
    escribirOptica(f);
    std::fprintf(f, "    ..\n");
}

bool Sombra::puntoSobreBase(float px, float py) const {
    const double a = azimuth * 3.14159265 / 180;
    const double c1x = x - anchura * std::cos(a), c1y = y + anchura * std::sin(a);
    if (x > c1x) {
        if (px < c1x - 1 || px > x + 1) return false;
    } else {
        if (px < x - 1 || px > c1x + 1) return false;
    }
    const double ax = x - px, ay = y - py, bx = c1x - px, by = c1y - py;
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    // A point at an end of the base lies on it.
    if (la == 0 || lb == 0) return true;
    const double s = std::fabs(ax * by - ay * bx) / (la * lb);
    return s < 0.1;
}
