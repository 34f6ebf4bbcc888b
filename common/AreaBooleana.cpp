#include "AreaBooleana.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;
using ClipperLib::PolyNode;

// Twice the signed area in mm², exact for 32-bit coordinates.
__int128 dobleArea(const AreaBooleana::Contorno& c) {
    __int128 s = 0;
    for (size_t i = 0, n = c.size(); i < n; ++i) {
        const auto& a = c[i];
        const auto& b = c[(i + 1) % n];
        s += __int128(int64_t(a.x) * b.y) - __int128(int64_t(b.x) * a.y);
    }
    return s;
}

// Starts the contour at its lowest point, the leftmost of the lowest.
void normalizarInicio(AreaBooleana::Contorno& c) {
    auto menor = std::min_element(c.begin(), c.end(), [](const auto& a, const auto& b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    std::rotate(c.begin(), menor, c.end());
}

// Drops repeated points and points on the line of their neighbours, until none is left.
AreaBooleana::Contorno limpiar(AreaBooleana::Contorno c) {
    bool cambio = true;
    while (cambio && c.size() >= 3) {
        cambio = false;
        for (size_t i = 0; i < c.size() && c.size() >= 3;) {
            const size_t n = c.size();
            const auto& a = c[(i + n - 1) % n];
            const auto& p = c[i];
            const auto& b = c[(i + 1) % n];
            const __int128 cruz = __int128(int64_t(p.x) - a.x) * (int64_t(b.y) - a.y) -
                                  __int128(int64_t(b.x) - a.x) * (int64_t(p.y) - a.y);
            if (p == a || p == b || cruz == 0) {
                c.erase(c.begin() + long(i));
                cambio = true;
            } else {
                ++i;
            }
        }
    }
    if (c.size() < 3) c.clear();
    return c;
}

Path aClipper(const AreaBooleana::Contorno& c) {
    Path p;
    p.reserve(c.size());
    for (const auto& q : c) p.emplace_back(cInt(q.x), cInt(q.y));
    return p;
}

Paths aClipper(const AreaBooleana& a) {
    Paths ps;
    for (const auto& r : a.dameRegiones()) {
        ps.push_back(aClipper(r.exterior));
        for (const auto& h : r.huecos) ps.push_back(aClipper(h));
    }
    return ps;
}

AreaBooleana::Contorno desdeClipper(const Path& p) {
    AreaBooleana::Contorno c;
    c.reserve(p.size());
    for (const auto& q : p) c.push_back({int32_t(q.X), int32_t(q.Y)});
    return c;
}

// Whether outer contour `e` is around hole `h`: most of the hole's area lies in it (a hole
// that touches its outer contour may cross it by the rounding of the crossings to the grid).
bool rodea(const AreaBooleana::Contorno& e, const AreaBooleana::Contorno& h) {
    ClipperLib::Clipper kit;
    kit.AddPath(aClipper(e), ClipperLib::ptSubject, true);
    kit.AddPath(aClipper(h), ClipperLib::ptClip, true);
    Paths comun;
    if (!kit.Execute(ClipperLib::ctIntersection, comun, ClipperLib::pftNonZero, ClipperLib::pftNonZero)) return false;
    long double dentro = 0;
    for (const Path& p : comun) dentro += std::fabs(static_cast<long double>(ClipperLib::Area(p)));
    return 4 * dentro > -static_cast<long double>(dobleArea(h));
}

// Every contour of the tree, by its turn: counter-clockwise ones are outer contours (each a
// region), clockwise ones holes.
void recogerContornos(const PolyNode& nodo, std::vector<AreaBooleana::Region>& regiones,
                      std::vector<AreaBooleana::Contorno>& huecos) {
    for (const PolyNode* hijo : nodo.Childs) {
        AreaBooleana::Contorno c = limpiar(desdeClipper(hijo->Contour));
        if (!c.empty()) {
            normalizarInicio(c);
            if (dobleArea(c) > 0) regiones.push_back({std::move(c), {}});
            else huecos.push_back(std::move(c));
        }
        recogerContornos(*hijo, regiones, huecos);
    }
}

// The regions of the tree, each hole in the smallest outer contour around it. The tree's
// nesting is not followed: the kit can hang a hole that touches its outer contour at a vertex
// on another region, or give it as an outer contour of its own (it would count as area).
void recogerRegiones(const PolyNode& arbol, std::vector<AreaBooleana::Region>& regiones) {
    std::vector<AreaBooleana::Contorno> huecos;
    recogerContornos(arbol, regiones, huecos);
    std::vector<std::pair<__int128, AreaBooleana::Region*>> porArea;
    for (AreaBooleana::Region& r : regiones) porArea.emplace_back(dobleArea(r.exterior), &r);
    std::stable_sort(porArea.begin(), porArea.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (AreaBooleana::Contorno& h : huecos) {
        // The outer contours larger than the hole, smallest first; the only one holds it.
        const __int128 area = -dobleArea(h);
        std::vector<AreaBooleana::Region*> mayores;
        for (const auto& [a, r] : porArea)
            if (a > area) mayores.push_back(r);
        AreaBooleana::Region* elegida = mayores.size() == 1 ? mayores.front() : nullptr;
        for (std::size_t i = 0; !elegida && i < mayores.size(); ++i)
            if (rodea(mayores[i]->exterior, h)) elegida = mayores[i];
        if (elegida) elegida->huecos.push_back(std::move(h));
    }
}

// The kit run on `sujeto` (filled by `relleno`) and `corte` (even-odd), strictly simple; the
// regions in the order of their first points, so equal inputs give equal lists. False when
// the kit fails.
bool recortar(const Paths& sujeto, ClipperLib::PolyFillType relleno, const Paths& corte, ClipperLib::ClipType tipo,
              std::vector<AreaBooleana::Region>& regiones) {
    ClipperLib::Clipper kit;
    kit.StrictlySimple(true);
    if (!sujeto.empty()) kit.AddPaths(sujeto, ClipperLib::ptSubject, true);
    if (!corte.empty()) kit.AddPaths(corte, ClipperLib::ptClip, true);
    ClipperLib::PolyTree arbol;
    if (!kit.Execute(tipo, arbol, relleno, ClipperLib::pftEvenOdd)) return false;
    recogerRegiones(arbol, regiones);
    std::sort(regiones.begin(), regiones.end(), [](const AreaBooleana::Region& a, const AreaBooleana::Region& b) {
        const auto& p = a.exterior.front();
        const auto& q = b.exterior.front();
        return p.y != q.y ? p.y < q.y : p.x < q.x;
    });
    return true;
}

}  // namespace

bool AreaBooleana::aRejilla(double metros, int32_t& milimetros) {
    const double v = std::trunc(metros * 1000.0);
    if (!(v >= -2147483648.0 && v <= 2147483647.0)) return false;
    milimetros = static_cast<int32_t>(v);
    return true;
}

std::unique_ptr<AreaBooleana> AreaBooleana::desdeContorno(const Contorno& contorno) {
    auto area = std::make_unique<AreaBooleana>();
    Contorno c = limpiar(contorno);
    if (c.empty()) return area;
    if (dobleArea(c) < 0) std::reverse(c.begin(), c.end());
    // The outline goes through the kit once: a self-crossing one becomes simple regions,
    // one that encloses nothing an empty area.
    Region r;
    r.exterior = std::move(c);
    area->regiones_.push_back(std::move(r));
    return operar(*area, AreaBooleana(), Operacion::unir);
}

std::unique_ptr<AreaBooleana> AreaBooleana::operar(const AreaBooleana& a, const AreaBooleana& b,
                                                   Operacion op) {
    ClipperLib::ClipType tipo;
    switch (op) {
        case Operacion::unir: tipo = ClipperLib::ctUnion; break;
        case Operacion::intersectar: tipo = ClipperLib::ctIntersection; break;
        case Operacion::restar: tipo = ClipperLib::ctDifference; break;
        case Operacion::oExclusivo: tipo = ClipperLib::ctXor; break;
        default: return nullptr;
    }
    if (a.estaVacia() && b.estaVacia()) return std::make_unique<AreaBooleana>();
    try {
        auto resultado = std::make_unique<AreaBooleana>();
        if (!recortar(aClipper(a), ClipperLib::pftEvenOdd, aClipper(b), tipo, resultado->regiones_)) return nullptr;
        return resultado;
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::unique_ptr<AreaBooleana> AreaBooleana::sinFranjas(const AreaBooleana& a, int32_t ancho) {
    if (a.estaVacia() || ancho <= 0) return std::make_unique<AreaBooleana>(a);
    try {
        const double radio = ancho / 2.0;
        ClipperLib::ClipperOffset encoger;
        encoger.AddPaths(aClipper(a), ClipperLib::jtSquare, ClipperLib::etClosedPolygon);
        Paths dentro;
        encoger.Execute(dentro, -radio);
        if (dentro.empty()) return std::make_unique<AreaBooleana>();
        // Grown back with sharp corners, and cut to the area: what grows beyond it is not its.
        ClipperLib::ClipperOffset crecer(1000.0);
        crecer.AddPaths(dentro, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
        Paths fuera;
        crecer.Execute(fuera, radio + 1);
        // The grown outlines may overlap one another: filled non-zero.
        auto resultado = std::make_unique<AreaBooleana>();
        if (!recortar(fuera, ClipperLib::pftNonZero, aClipper(a), ClipperLib::ctIntersection, resultado->regiones_))
            return nullptr;
        return resultado;
    } catch (const std::exception&) {
        return nullptr;
    }
}

const AreaBooleana::Region& AreaBooleana::dameRegion(int i) const {
    if (i < 0 || i >= dameNumeroRegiones()) throw std::out_of_range("AreaBooleana::dameRegion");
    return regiones_[size_t(i)];
}

double AreaBooleana::dameArea() const {
    long double total = 0;
    for (const auto& r : regiones_) {
        long double a = std::fabs(static_cast<long double>(dobleArea(r.exterior)));
        for (const auto& h : r.huecos) a -= std::fabs(static_cast<long double>(dobleArea(h)));
        total += a;
    }
    return static_cast<double>(total / 2.0L / 1.0e6L);
}
