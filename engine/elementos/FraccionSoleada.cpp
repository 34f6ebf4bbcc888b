#include "FraccionSoleada.h"

#include "common/AreaBooleana.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace holva {

namespace {

// Small offsets that keep the shading surfaces clear of the window's edges, m.
constexpr double e1 = 0.0015;
constexpr double e2 = 0.001;

// Polygons are clipped on a micrometre grid; a shadow is first cut to this margin
// around the window so that grazing suns stay on the grid.
constexpr double rejilla = 1.0e6;   // grid points per m
constexpr double margen = 1.0;      // m

// Sutherland-Hodgman clip of a polygon to one side of an axis-aligned line.
Poligono2 recortar(const Poligono2& p, bool enX, double limite, bool mayor) {
    Poligono2 r;
    auto dentro = [&](const PuntoPlano& q) { return mayor ? (enX ? q.x : q.y) >= limite : (enX ? q.x : q.y) <= limite; };
    for (size_t i = 0; i < p.size(); ++i) {
        const PuntoPlano& a = p[i];
        const PuntoPlano& b = p[(i + 1) % p.size()];
        if (dentro(a)) r.push_back(a);
        if (dentro(a) != dentro(b)) {
            const double t = enX ? (limite - a.x) / (b.x - a.x) : (limite - a.y) / (b.y - a.y);
            r.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
        }
    }
    return r;
}

std::unique_ptr<AreaBooleana> aArea(const Poligono2& p) {
    AreaBooleana::Contorno c;
    for (const PuntoPlano& q : p)
        c.push_back({int32_t(std::lround(q.x * rejilla)), int32_t(std::lround(q.y * rejilla))});
    return AreaBooleana::desdeContorno(c);
}

class Soleado {
public:
    Soleado(double ancho, double alto) : ancho_(ancho), alto_(alto) {
        area_ = aArea({{-ancho / 2, alto / 2}, {ancho / 2, alto / 2}, {ancho / 2, -alto / 2}, {-ancho / 2, -alto / 2}});
        areaVentana_ = area_->dameArea();
    }

    // Removes the shadow of a surface (subtractShadow).
    void subtractShadow(const Poligono2& sombra) {
        Poligono2 s = sombra;
        s = recortar(s, true, -ancho_ / 2 - margen, true);
        s = recortar(s, true, ancho_ / 2 + margen, false);
        s = recortar(s, false, -alto_ / 2 - margen, true);
        s = recortar(s, false, alto_ / 2 + margen, false);
        if (s.size() < 3) return;
        std::unique_ptr<AreaBooleana> resta = AreaBooleana::operar(*area_, *aArea(s), AreaBooleana::Operacion::restar);
        if (resta) area_ = std::move(resta);
    }
    void subtractShadow(const Poligono3& superficie, double sx, double sy, double sz) {
        subtractShadow(projectOnWindow(superficie, sx, sy, sz));
    }
    bool hayArea() const { return !area_->estaVacia(); }
    float sunlitArea() const { return float(area_->dameArea() / areaVentana_); }   // fraction of the window

private:
    double ancho_, alto_;
    std::unique_ptr<AreaBooleana> area_;
    double areaVentana_;
};

}  // namespace

SuperficiesSombra buildShadingPolygons(const GeometriaVentana& g) {
    const double pi = std::acos(-1.0);
    const double w = g[0], h = g[1], s = g[2];
    SuperficiesSombra r;
    r.revesSuperior = {{-w / 2 - e1, h / 2 + e2, 0}, {w / 2 + e1, h / 2 + e2, 0}, {w / 2 + e1, h / 2 + e2, s},
                       {-w / 2 - e1, h / 2 + e2, s}};
    const double xi = -w / 2 - e2;
    r.revesIzquierdo = {{xi, h / 2 + e1, 0}, {xi, -h / 2 - e1, 0}, {xi, -h / 2 - e1, s}, {xi, h / 2 + e1, s}};
    const double yb = -h / 2 - e2;
    r.revesInferior = {{-w / 2 - e1, yb, 0}, {w / 2 + e1, yb, 0}, {w / 2 + e1, yb, s}, {-w / 2 - e1, yb, s}};
    const double xd = w / 2 + e2;
    r.revesDerecho = {{xd, h / 2 + e1, 0}, {xd, -h / 2 - e1, 0}, {xd, -h / 2 - e1, s}, {xd, h / 2 + e1, s}};

    const double a = g[8] * pi / 180, d = g[3], caida = g[4];
    const PuntoVentana p0{-w / 2 - e1 - g[6], h / 2 + e2 + g[5], s};
    const PuntoVentana p1{w / 2 + e1 + g[7], p0.y, s};
    const PuntoVentana p2{p1.x, p0.y - std::cos(a) * d, s + std::sin(a) * d};
    const PuntoVentana p3{p0.x, p2.y, p2.z};
    r.voladizo = {p0, p1, p2, p3};
    if (caida != 0) r.faldon = {p3, p2, {p2.x, p2.y - caida, p2.z}, {p3.x, p2.y - caida, p2.z}};

    auto aleta = [&](double x0, double signo, int i) {
        const double ang = g[size_t(i) + 4] * pi / 180, prof = g[size_t(i)];
        const double arriba = h / 2 + e1 + g[size_t(i) + 2], abajo = -h / 2 - e1 - g[size_t(i) + 3];
        const double x1 = x0 + signo * std::cos(ang) * prof, z1 = s + std::sin(ang) * prof;
        return Poligono3{{x0, arriba, s}, {x0, abajo, s}, {x1, abajo, z1}, {x1, arriba, z1}};
    };
    r.aletaIzquierda = aleta(-w / 2 - e2 - g[10], 1.0, 9);
    r.aletaDerecha = aleta(w / 2 + e2 + g[15], -1.0, 14);
    return r;
}

Poligono2 projectOnWindow(const Poligono3& poligono, double sx, double sy, double sz) {
    Poligono2 r;
    r.reserve(poligono.size());
    for (const PuntoVentana& p : poligono) r.push_back({p.x - p.z * sx / sz, p.y - p.z * sy / sz});
    return r;
}

float calcularFraccionSoleada(float sx, float sy, float sz, const GeometriaVentana& g) {
    if (!(sz > 0) || g[0] <= 0 || g[1] <= 0) return 0.0f;
    const SuperficiesSombra sup = buildShadingPolygons(g);
    Soleado sol(g[0], g[1]);
    auto restar = [&](const Poligono3& p) {
        if (sol.hayArea()) sol.subtractShadow(p, sx, sy, sz);
    };
    if (g[2] != 0) {
        if (sy > 0) restar(sup.revesSuperior);
        if (sx < 0) restar(sup.revesIzquierdo);
        if (sy < 0) restar(sup.revesInferior);
        if (sx > 0) restar(sup.revesDerecho);
    }
    if (g[9] != 0) restar(sup.aletaIzquierda);
    if (g[14] != 0) restar(sup.aletaDerecha);
    if (g[3] != 0 || g[4] != 0) {
        restar(sup.voladizo);
        if (!sup.faldon.empty()) restar(sup.faldon);
    }
    return sol.hayArea() ? sol.sunlitArea() : 0.0f;
}

float calcularFraccionSoleada(float sx, float sy, float sz, const float* registro) {
    GeometriaVentana g;
    std::copy(registro, registro + g.size(), g.begin());
    return calcularFraccionSoleada(sx, sy, sz, g);
}

}  // namespace holva
