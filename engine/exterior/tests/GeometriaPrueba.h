#pragma once

#include "common/PLinea.h"
#include "common/PoliArea.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace holva::prueba {

// Plane polygons built from their vertices, kept alive together (a polygon does not own
// its outline).
class Poligonos {
public:
    // Polygons judged by `criterio` (the editor's by default).
    explicit Poligonos(const CriterioGeometria& criterio = CriterioGeometria::editor()) : criterio_(criterio) {}

    // A polygon of the given vertices, its plane computed.
    PoliArea* anadir(const std::vector<Space3>& vertices) {
        auto linea = std::make_unique<PLinea>(int(vertices.size()));
        for (int i = 0; i < int(vertices.size()); ++i) linea->ponPunto(i, vertices[size_t(i)]);
        auto area = std::make_unique<PoliArea>(1, criterio_);
        area->ponContorno(0, linea.get());
        area->calcularPlano();
        lineas_.push_back(std::move(linea));
        areas_.push_back(std::move(area));
        return areas_.back().get();
    }
    std::vector<PoliArea*> todas() const {
        std::vector<PoliArea*> r;
        for (const auto& a : areas_) r.push_back(a.get());
        return r;
    }
    std::vector<const PoliArea*> todasConstantes() const {
        std::vector<const PoliArea*> r;
        for (const auto& a : areas_) r.push_back(a.get());
        return r;
    }

private:
    CriterioGeometria criterio_;
    std::vector<std::unique_ptr<PLinea>> lineas_;
    std::vector<std::unique_ptr<PoliArea>> areas_;
};

// A closed box's four walls (outward, listed counter-clockwise seen from outside) and
// its roof, on the plan rectangle [x0, x0 + a] x [y0, y0 + b], height h.
inline void anadirCaja(Poligonos& p, float x0, float y0, float a, float b, float h) {
    const float x1 = x0 + a, y1 = y0 + b;
    p.anadir({{x0, y0, 0}, {x1, y0, 0}, {x1, y0, h}, {x0, y0, h}});   // south
    p.anadir({{x1, y0, 0}, {x1, y1, 0}, {x1, y1, h}, {x1, y0, h}});   // east
    p.anadir({{x1, y1, 0}, {x0, y1, 0}, {x0, y1, h}, {x1, y1, h}});   // north
    p.anadir({{x0, y1, 0}, {x0, y0, 0}, {x0, y0, h}, {x0, y1, h}});   // west
    p.anadir({{x0, y0, h}, {x1, y0, h}, {x1, y1, h}, {x0, y1, h}});   // roof
}

// A building of `cajas` boxes (5 exterior surfaces each) scattered on a plot, and
// `paneles` free-standing shade panels (both faces): surfaces 0 .. 5 cajas - 1 are the
// boxes', the rest the shades'. The same seed gives the same building.
inline void anadirBarrio(Poligonos& p, int cajas, int paneles, unsigned semilla) {
    std::mt19937 generador(semilla);
    auto azar = [&](float a, float b) {
        return a + (b - a) * float(double(generador()) / 4294967296.0);
    };
    for (int k = 0; k < cajas; ++k) {
        const int fila = k / 5, columna = k % 5;
        anadirCaja(p, columna * 14.0f + azar(0, 3), fila * 14.0f + azar(0, 3), azar(5, 9),
                   azar(5, 9), azar(3, 12));
    }
    for (int k = 0; k < paneles; ++k) {
        const float x = azar(-5, 75), y = azar(-5, 60), l = azar(2, 6), h = azar(2, 8);
        const float ang = azar(0, 6.2832f), c = std::cos(ang) * l, s = std::sin(ang) * l;
        p.anadir({{x, y, 0.5f}, {x + c, y + s, 0.5f}, {x + c, y + s, h}, {x, y, h}});
        p.anadir({{x + c, y + s, 0.5f}, {x, y, 0.5f}, {x, y, h}, {x + c, y + s, h}});
    }
}

}  // namespace holva::prueba
