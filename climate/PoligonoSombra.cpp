/*
 * Keeps four corners in step with a contour and with the area that works on it. Both loaders read
 * twelve floats and end in ponEsquinas, which stores the corners and recomputes the plane. Copies
 * go through it too.
 */
#include "PoligonoSombra.h"

namespace {
// Containment is judged on the polygon alone: a sample a few centimetres beyond a shadow's
// edge is sunlit, however long that edge is.
CriterioGeometria criterioSombras() {
    CriterioGeometria c = CriterioGeometria::editor();
    c.toleranciaArista = 1e-6;
    return c;
}
}  // namespace

// area_ receives the address of contorno_, so a memberwise copy would leave it pointing at another
// object's contour.
PoligonoSombra::PoligonoSombra() : contorno_(4), area_(1, criterioSombras()) {
    area_.ponContorno(0, &contorno_);
}

PoligonoSombra::PoligonoSombra(const PoligonoSombra& otro) : PoligonoSombra() { *this = otro; }

PoligonoSombra& PoligonoSombra::operator=(const PoligonoSombra& otro) {
    if (this != &otro && otro.cargado_) ponEsquinas(otro.esquinas_);
    return *this;
}

int PoligonoSombra::cargarEsquinas(const float* valores, int indice) { return cargar(valores, indice, 0.0f); }

int PoligonoSombra::cargarEsquinasDesplazadas(const float* valores, int indice) {
    return cargar(valores, indice, 0.0001f);
}

// With indice 12 the corners start at 12, 15, 18 and 21, and the answer is 24, ready to be the
// next indice.
int PoligonoSombra::cargar(const float* valores, int indice, float desplazamiento) {
    std::array<Point3, 4> e;
    for (int k = 0; k < 4; ++k) {
        const float* v = valores + indice + 3 * k;
        e[size_t(k)] = Point3(v[0], v[1] - desplazamiento, v[2]);
    }
    ponEsquinas(e);
    return indice + 12;
}

void PoligonoSombra::ponEsquinas(const std::array<Point3, 4>& esquinas) {
    esquinas_ = esquinas;
    cargado_ = true;
    for (int k = 0; k < 4; ++k) contorno_.ponPunto(k, esquinas_[size_t(k)]);
    tienePlano_ = area_.calcularPlano();
}
