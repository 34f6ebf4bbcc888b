// Costs of the window solar view's work: the shaded fraction of one sun by sampling the
// glass, and the walk over the three days of sun paths.
#include "climate/TrayectoriasSolares.h"
#include "climate/VentanaSolar.h"

#include <benchmark/benchmark.h>

namespace {

VentanaSolar ventanaConDispositivos() {
    const float p[16] = {120, 100, 200, 10, 60, 1.5707963f, 520, 10, -10, 40, 400, 10, -10, 40, 400, 15};
    VentanaSolar v;
    v.cargarVentana(p, {0, 1, 0});
    v.construirModelo();
    v.situarObservador();
    return v;
}

}  // namespace

static void BM_FraccionSombraUnSol(benchmark::State& state) {
    VentanaSolar v = ventanaConDispositivos();
    std::array<float, 3> luz{};
    v.direccionLuz({0.3f, 0.6f, 0.74f}, luz);
    for (auto _ : state) benchmark::DoNotOptimize(v.calcularFraccionSombra(luz));
}
BENCHMARK(BM_FraccionSombraUnSol);

static void BM_RecorrerTresDias(benchmark::State& state) {
    VentanaSolar v = ventanaConDispositivos();
    const std::vector<VectorSol> soles = calcularTrayectorias(40.4f, -3.7f, 15.0f);
    for (auto _ : state) benchmark::DoNotOptimize(v.recorrerTrayectorias(soles));
}
BENCHMARK(BM_RecorrerTresDias);
