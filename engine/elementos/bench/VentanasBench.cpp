// Costs of the window's per-hour and per-table work: the multi-layer glazing network,
// the sunlit fraction of a window with reveal, overhang and fins, and the set-up of a
// slat blind's beam table.
#include "engine/elementos/FraccionSoleada.h"
#include "engine/elementos/VidrioComplejo.h"
#include "engine/elementos/lamas.h"
#include "engine/nucleo/Global2.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <string>

using namespace holva;

static void BM_VidrioComplejoDoble(benchmark::State& state) {
    const std::string ruta = "/tmp/bench_bdllib.dat";
    std::ofstream(ruta) << "$LIBRARY-ENTRY DOBLE                           GLASS-TYPE-CODE\n"
                           " NLAYER = 2\n"
                           " ABS-1 = ( 0.10, 0.10, 0.10, 0.10, 0.11, 0.11, 0.11, 0.10, 0.08, 0.0, 0.09 )\n"
                           " ABS-2 = ( 0.07, 0.07, 0.07, 0.07, 0.07, 0.07, 0.06, 0.05, 0.03, 0.0, 0.06 )\n"
                           " TSOL = ( 0.70, 0.70, 0.69, 0.68, 0.66, 0.62, 0.54, 0.39, 0.18, 0.0, 0.60 )\n"
                           " RBSOL-HEMI = 0.15\n PANES-THICK = ( 4.0, 4.0 )\n PANES-COND = ( 1.0, 1.0 )\n"
                           " PANES-TIR = ( 0.0, 0.0 )\n PANES-EMIS-F = ( 0.84, 0.84 )\n PANES-EMIS-B = ( 0.10, 0.84 )\n"
                           " FILMS-COND = ( 20.0, 4.0, 7.7 )\n U-CENTER = 1.8\n ..\n";
    Global2 g;
    auto v = VidrioComplejo::leer(ruta, "DOBLE", g);
    float t0, t1;
    for (auto _ : state) {
        v->calcularTemperaturas(35, 500, 120, 5, 0, 30, 21, 20, t0, t1);
        benchmark::DoNotOptimize(t1);
    }
}
BENCHMARK(BM_VidrioComplejoDoble);

static void BM_FraccionSoleada(benchmark::State& state) {
    GeometriaVentana g{};
    g[0] = 1.2f, g[1] = 1.5f, g[2] = 0.15f, g[3] = 0.6f, g[4] = 0.1f, g[8] = 90;
    g[9] = g[14] = 0.4f, g[13] = g[18] = 90;
    const float sx = 0.3f, sy = 0.5f, sz = std::sqrt(1 - sx * sx - sy * sy);
    for (auto _ : state) benchmark::DoNotOptimize(calcularFraccionSoleada(sx, sy, sz, g));
}
BENCHMARK(BM_FraccionSoleada);

static void BM_LamasOrientacion(benchmark::State& state) {
    lamas l(0.05f, 0.04f, 30, 40, 70, 0.1f, 0.6f, false);
    for (auto _ : state) {
        l.ponOrientacion(180);
        benchmark::DoNotOptimize(l.dameFactorDifuso());
    }
}
BENCHMARK(BM_LamasOrientacion);
