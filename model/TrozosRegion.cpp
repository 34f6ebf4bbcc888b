/*
 * Splits each region of an area with vertical cuts until no piece has a hole or too many vertices.
 * trocear starts one recursion per region. trocearRegion keeps a piece that is simple enough;
 * otherwise it picks a cut, takes the holes out of the outline, intersects the rest with a
 * rectangle on each side and recurses. Pieces go straight into the caller's vector, so those found
 * before a failure stay there.
 */
#include "TrozosRegion.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

std::unique_ptr<AreaBooleana> rectangulo(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    auto lim = [](int64_t v) {
        // Half the int32 range keeps the difference of two coordinates representable: 1073741823 -
        // (-1073741824) is 2147483647.
        return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN / 2, INT32_MAX / 2));
    };
    AreaBooleana::Contorno c = {{lim(x0), lim(y0)}, {lim(x1), lim(y0)}, {lim(x1), lim(y1)}, {lim(x0), lim(y1)}};
    return AreaBooleana::desdeContorno(c);
}

// The cut nearest `ideal` strictly between `desde` and `hasta` that crosses no range to
// avoid; `ideal` itself when there is none.
int64_t corteLibre(int64_t ideal, int64_t desde, int64_t hasta, const std::vector<TrozosRegion::Franja>& evitar) {
    const auto libre = [&](int64_t x) {
        if (x <= desde || x >= hasta) return false;
        // Touching the border of a range is allowed, which is what makes the borders usable as
        // cuts below.
        for (const auto& [a, b] : evitar)
            if (x > a && x < b) return false;
        return true;
    };
    if (libre(ideal)) return ideal;
    int64_t mejor = ideal;
    bool hay = false;
    // Only range borders are tried. With `ideal` 500 and one range from 400 to 550, 550 wins: it
    // is 50 away against 100. On a tie the first one found stays.
    for (const auto& [a, b] : evitar)
        for (int64_t x : {int64_t(a), int64_t(b)})
            if (libre(x) && (!hay || std::llabs(x - ideal) < std::llabs(mejor - ideal))) {
                mejor = x;
                hay = true;
            }
    return mejor;
}

bool trocearRegion(const AreaBooleana::Region& r, int maximo, std::vector<AreaBooleana::Contorno>& trozos,
                   int profundidad, const std::vector<TrozosRegion::Franja>& evitar) {
    const bool grande = static_cast<int>(r.exterior.size()) > maximo;
    if (r.huecos.empty() && !grande) {
        trozos.push_back(r.exterior);
        return true;
    }
    if (profundidad > 64) return false;
    int32_t xmin = INT32_MAX, xmax = INT32_MIN, ymin = INT32_MAX, ymax = INT32_MIN;
    for (const auto& p : r.exterior) {
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    // Cut through the middle of the first hole, or of the region when it only has too
    // many vertices.
    int64_t corte;
    if (!r.huecos.empty()) {
        int32_t hmin = INT32_MAX, hmax = INT32_MIN;
        for (const auto& p : r.huecos.front()) {
            hmin = std::min(hmin, p.x);
            hmax = std::max(hmax, p.x);
        }
        // Bounded by the hole's own extent, the cut is sure to open that hole.
        corte = corteLibre((static_cast<int64_t>(hmin) + hmax) / 2, hmin, hmax, evitar);
    } else {
        std::vector<int32_t> xs;
        for (const auto& p : r.exterior) xs.push_back(p.x);
        // The median x leaves about half of the vertices on each side.
        std::nth_element(xs.begin(), xs.begin() + xs.size() / 2, xs.end());
        corte = xs[xs.size() / 2];
        // Vertices crowded on one border can put the median there: for 0, 0, 0, 0, 10 it is 0, so
        // the middle, 5, is taken.
        if (corte <= xmin || corte >= xmax) corte = (static_cast<int64_t>(xmin) + xmax) / 2;
        corte = corteLibre(corte, xmin, xmax, evitar);
    }
    // A cut on the border would hand the whole piece to the next level unchanged.
    if (corte <= xmin || corte >= xmax) return false;
    auto propia = AreaBooleana::desdeContorno(r.exterior);
    if (!propia) return false;
    std::unique_ptr<AreaBooleana> actual = std::move(propia);
    for (const auto& h : r.huecos) {
        auto hueco = AreaBooleana::desdeContorno(h);
        if (!hueco) return false;
        actual = AreaBooleana::operar(*actual, *hueco, AreaBooleana::Operacion::restar);
        if (!actual) return false;
    }
    // The margin keeps the outer sides of both rectangles clear of the outline, so only the shared
    // line at `corte` divides it.
    const int64_t margen = 1000;
    auto izquierda = rectangulo(xmin - margen, ymin - margen, corte, ymax + margen);
    auto derecha = rectangulo(corte, ymin - margen, xmax + margen, ymax + margen);
    if (!izquierda || !derecha) return false;
    for (auto* lado : {izquierda.get(), derecha.get()}) {
        auto parte = AreaBooleana::operar(*actual, *lado, AreaBooleana::Operacion::intersectar);
        if (!parte) return false;
        for (const auto& sub : parte->dameRegiones())
            if (!trocearRegion(sub, maximo, trozos, profundidad + 1, evitar)) return false;
    }
    return true;
}

}  // namespace

bool TrozosRegion::trocear(const AreaBooleana& area, int maximoVertices,
                           std::vector<AreaBooleana::Contorno>& trozos, const std::vector<Franja>& evitar) {
    bool bien = true;
    // A failed region does not stop the others. The limit is at least 4, the vertices of a plain
    // rectangle.
    for (const auto& r : area.dameRegiones())
        if (!trocearRegion(r, std::max(maximoVertices, 4), trozos, 0, evitar)) bien = false;
    return bien;
}
