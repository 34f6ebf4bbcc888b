/*
 * Checks plane outlines while they are drawn and rectangles placed on them. A new vertex goes
 * through aceptarVerticeNuevo, which asks ladoNuevoCruzaCadena and tells the user when it is
 * refused. That check rests on segment crossing, the rectangle check on a point-in-outline test,
 * and both share one distance measure and one tolerance. Nothing is stored between calls.
 */
#include "ContornoPlano.h"

#include <algorithm>
#include <cmath>

#include "Poligono.h"
#include "platform/PuertoUI.h"

namespace {

constexpr double kTolerancia = 1e-3;   // m

// Cross product of oa and ob: positive when b lies to the left of the line from o to a, zero when
// the three are in line. With o (0,0), a (1,0) and b (0,1) it gives 1.
double cruz(PuntoContorno o, PuntoContorno a, PuntoContorno b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double distanciaASegmento(PuntoContorno p, PuntoContorno a, PuntoContorno b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double largo2 = dx * dx + dy * dy;
    // `t` is the place of the projection of p along ab, 0 at a and 1 at b. A segment of no length
    // would divide by zero, so it takes 0 and the distance is that to a.
    double t = largo2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / largo2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The closed segments ab and cd cross, or come within the tolerance of each other.
bool segmentosSeTocan(PuntoContorno a, PuntoContorno b, PuntoContorno c, PuntoContorno d) {
    // Segments cross when each has its ends on opposite sides of the other. For (0,0)-(2,2) and
    // (0,2)-(2,0) the values are 4, -4, -4 and 4, so they do.
    const double d1 = cruz(a, b, c), d2 = cruz(a, b, d), d3 = cruz(c, d, a), d4 = cruz(c, d, b);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    // Two segments that do not cross are nearest at an end of one of them, so these four distances
    // cover touching, overlapping in line and near misses.
    return distanciaASegmento(c, a, b) <= kTolerancia || distanciaASegmento(d, a, b) <= kTolerancia ||
           distanciaASegmento(a, c, d) <= kTolerancia || distanciaASegmento(b, c, d) <= kTolerancia;
}

// Inside the closed outline, or within the tolerance of its edge.
bool puntoDentro(const std::vector<PuntoContorno>& contorno, PuntoContorno p) {
    const std::size_t n = contorno.size();
    bool dentro = false;
    // `j` trails `i` by one and starts at the last vertex, which brings in the closing side. With
    // an empty outline the loop does not run and the answer is false.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const PuntoContorno a = contorno[i], b = contorno[j];
        if (distanciaASegmento(p, a, b) <= kTolerancia) return true;
        // Counts the sides crossed by a ray going right from p; an odd number means inside. The
        // uneven comparison of heights counts a vertex at the ray's height once and skips level
        // sides, which would divide by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) dentro = !dentro;
    }
    return dentro;
}

}  // namespace

std::vector<PuntoContorno> contornoDe(const Poligono& poligono) {
    std::vector<PuntoContorno> puntos;
    for (int i = 0; i < poligono.dameNumeroVertices(); ++i) puntos.push_back({poligono.dameX(i), poligono.dameY(i)});
    return puntos;
}

bool ladoNuevoCruzaCadena(const std::vector<PuntoContorno>& cadena, PuntoContorno nuevo) {
    // With two vertices the only side is the one being continued, so there is nothing to cross.
    if (cadena.size() < 3) return false;
    const PuntoContorno ultimo = cadena.back();
    // Back on the first vertex, the outline closes there: the first side meets it by right.
    const bool cierra = std::hypot(nuevo.x - cadena[0].x, nuevo.y - cadena[0].y) <= kTolerancia;
    // The bound leaves out the last side, which shares its end with the new one. With four
    // vertices, sides 0-1 and 1-2 are tested, and only 1-2 when closing.
    for (std::size_t i = cierra ? 1 : 0; i + 2 < cadena.size(); ++i)
        if (segmentosSeTocan(cadena[i], cadena[i + 1], ultimo, nuevo)) return true;
    return false;
}

bool aceptarVerticeNuevo(const std::vector<PuntoContorno>& cadena, PuntoContorno nuevo) {
    if (!ladoNuevoCruzaCadena(cadena, nuevo)) return true;
    damePuertoUI().mostrar("El v\xE9rtice definido no se insertar\xE1. Su lado se cruza con otro lado del contorno",
                           "Error", PuertoUI::Icono::error);
    return false;
}

bool rectanguloDentroDeContorno(const std::vector<PuntoContorno>& contorno, double x, double y, double anchura,
                                double altura) {
    if (contorno.size() < 3) return false;
    const PuntoContorno esquinas[] = {{x, y}, {x + anchura, y}, {x + anchura, y + altura}, {x, y + altura}};
    for (const PuntoContorno& e : esquinas)
        if (!puntoDentro(contorno, e)) return false;
    // A corner of a concave outline inside the rectangle cuts into it.
    const double x0 = std::min(x, x + anchura) + kTolerancia, x1 = std::max(x, x + anchura) - kTolerancia;
    // Drawn in by the tolerance on each side, so that an outline vertex on the rectangle's edge
    // does not count as inside: heights 0 to 1 become 0.001 to 0.999. The minimum and maximum
    // allow for a negative size.
    const double y0 = std::min(y, y + altura) + kTolerancia, y1 = std::max(y, y + altura) - kTolerancia;
    for (const PuntoContorno& p : contorno)
        if (p.x > x0 && p.x < x1 && p.y > y0 && p.y < y1) return false;
    return true;
}
