#pragma once

#include "common/Point3.h"
#include "common/Rayo.h"
#include "common/Vector3.h"

#include <vector>

class PoliArea;

namespace holva {

// What the tracer of one surface leaves on it (meaning: the interior solar tracing):
// per sun position arrays and per surface fractions, averaged over its grid points.
struct ResultadosTrazado {
    float alcanzaCielo = 0.0f;            // fraction of rays that reach the sky
    std::vector<float> directaPorSol;     // per sun position
    float difusaReflejada = 0.0f;
    std::vector<float> reflejadaPorSol;
    std::vector<float> especularPorSol;
    float difusaTotal = 0.0f;
    std::vector<float> totalPorSol;
    std::vector<float> fraccionesSuperficie;   // per surface of the enclosure
    float fraccionCielo = 0.0f;
};

// Radiative properties of a traced surface, seen by the solar tracer and the
// inter-reflection set-up. Every operation has a neutral default; the owner surface is
// the polygon the properties belong to.
class PropRad {
public:
    virtual ~PropRad() = default;

    void ponSuperficie(const PoliArea* superficie) { superficie_ = superficie; }
    const PoliArea* dameSuperficie() const { return superficie_; }

    virtual int dameTipo() const { return 0; }
    virtual float dameReflectanciaSolar() const { return 0.0f; }
    // A random direction of diffuse emission in building axes (null: none).
    virtual bool dameDireccionDifusa(Vector3&) { return false; }
    virtual void sortearAngulos(float&, float&) {}
    // Angles of sampling direction k of the surface's grid; `puntos` is fitted to a grid.
    virtual void dameAngulosMuestra(int, int&, float&, float&) const {}
    virtual void dameAngulosMuestraRejilla(int, int, int, int, float&, float&) const {}
    virtual void ajustarRejilla(int&, int&, int&) const {}
    // 0: absorbed; 1: the ray goes on (with a new direction for kind 1).
    virtual int sortearReflexion(int, Rayo&) { return 0; }
    virtual double dameUmbralAbsorcion() const { return 0.0; }
    virtual float dameAbsortancia() const { return 0.0f; }
    virtual float dameReflectancia() const { return 0.0f; }
    virtual float dameReflectanciaAngular(float) const { return 0.0f; }
    virtual float dameTransmitanciaAngular(float) const { return 0.0f; }
    virtual int dameNumeroPuntos() const { return 0; }
    virtual void dameRejilla(int&, int&, int&) const {}
    virtual void reservarResultados(int, int, int, int, int) {}
    virtual void guardarResultados(const ResultadosTrazado&) {}
    virtual const ResultadosTrazado* dameResultados() const { return nullptr; }

private:
    const PoliArea* superficie_ = nullptr;
};

}  // namespace holva
