#pragma once

#include "engine/exterior/PropRad.h"
#include "engine/exterior/RecintoRadiacion.h"

#include "common/CriterioGeometria.h"
#include "common/PLinea.h"
#include "common/PoliArea.h"

#include <memory>
#include <vector>

namespace holva::prueba {

// Radiative properties of a test surface: fixed transmittance and reflectance, its grid
// points, and the traced results kept.
class PropRadPrueba : public PropRad {
public:
    PropRadPrueba(float tau, float rho, int puntos) : tau_(tau), rho_(rho), puntos_(puntos) {}
    float dameReflectancia() const override { return rho_; }
    float dameReflectanciaAngular(float) const override { return rho_; }
    float dameTransmitanciaAngular(float) const override { return tau_; }
    int dameNumeroPuntos() const override { return puntos_; }
    void guardarResultados(const ResultadosTrazado& r) override { resultados_ = r; }
    const ResultadosTrazado* dameResultados() const override { return &resultados_; }

private:
    float tau_, rho_;
    int puntos_;
    ResultadosTrazado resultados_;
};

// Rectangles o, o + e1, o + e1 + e2, o + e2 (normal e1 x e2) with the engine's geometry
// rules, each with its properties, gathered into the groups of a zone's tracing.
class Sala {
public:
    struct Rect {
        Space3 o, e1, e2;
        float tau = 0.0f, rho = 0.5f;
        int puntos = 16;
    };
    SuperficieRadiante crear(const Rect& r, bool salida = false) {
        auto linea = std::make_unique<PLinea>(4);
        const Space3 v[4] = {r.o, suma(r.o, r.e1), suma(suma(r.o, r.e1), r.e2), suma(r.o, r.e2)};
        for (int i = 0; i < 4; ++i) linea->ponPunto(i, v[i]);
        auto area = std::make_unique<PoliArea>(1, CriterioGeometria::motor());
        area->ponContorno(0, linea.get());
        area->calcularPlano();
        auto prop = std::make_unique<PropRadPrueba>(r.tau, r.rho, r.puntos);
        prop->ponSuperficie(area.get());
        SuperficieRadiante s{area.get(), prop.get(), salida};
        lineas_.push_back(std::move(linea));
        areas_.push_back(std::move(area));
        props_.push_back(std::move(prop));
        return s;
    }
    void zona(const Rect& r, bool salida = false) { recinto.zona.push_back(crear(r, salida)); }
    void obstaculo(const Rect& r) { recinto.obstaculos.push_back(crear(r)); }
    void exterior(const Rect& r, bool salida = false) { recinto.exteriores.push_back(crear(r, salida)); }

    // The inward faces of the box [0, a] x [0, b] x [0, h] with a window of w x v m on
    // its south wall (y = 0), from x0 and sill z0; the wall is the four rectangles around
    // it. Floor split at the depths `cortes` (ascending, inside (0, b)).
    void caja(float a, float b, float h, float x0, float z0, float w, float v, float tauVentana,
              const std::vector<float>& cortes = {}, int puntosVentana = 64) {
        float y = 0.0f;
        std::vector<float> bordes = cortes;
        bordes.push_back(b);
        for (float yc : bordes) {
            zona({{0, y, 0}, {a, 0, 0}, {0, yc - y, 0}, 0.0f, 0.3f});   // floor
            y = yc;
        }
        zona({{0, 0, h}, {0, b, 0}, {a, 0, 0}, 0.0f, 0.7f});            // ceiling
        zona({{0, b, 0}, {a, 0, 0}, {0, 0, h}});                          // north
        zona({{0, 0, 0}, {0, b, 0}, {0, 0, h}});                          // west
        zona({{a, 0, 0}, {0, 0, h}, {0, b, 0}});                          // east
        zona({{0, 0, 0}, {0, 0, z0}, {a, 0, 0}});                         // south, below the sill
        zona({{0, 0, z0 + v}, {0, 0, h - z0 - v}, {a, 0, 0}});            // south, above the head
        zona({{0, 0, z0}, {0, 0, v}, {x0, 0, 0}});                        // south, left
        zona({{x0 + w, 0, z0}, {0, 0, v}, {a - x0 - w, 0, 0}});           // south, right
        zona({{x0, 0, z0}, {0, 0, v}, {w, 0, 0}, tauVentana, 0.1f, puntosVentana});   // window
    }

    RecintoRadiacion recinto;

private:
    static Space3 suma(const Space3& a, const Space3& b) { return Space3(a.x + b.x, a.y + b.y, a.z + b.z); }
    std::vector<std::unique_ptr<PLinea>> lineas_;
    std::vector<std::unique_ptr<PoliArea>> areas_;
    std::vector<std::unique_ptr<PropRadPrueba>> props_;
};

}  // namespace holva::prueba
