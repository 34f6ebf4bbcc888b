// The CALCULATED interior distribution of one room, traced with 16 and 64 grid points per
// surface, and of a room with its floor in 12 tiles: the tracing grows with the points
// times the surfaces, the exchange solve with the surfaces squared.
#include "engine/exterior/RadiacionCalculada.h"
#include "engine/exterior/tests/SalaPrueba.h"

#include <benchmark/benchmark.h>

using namespace holva;

namespace {

void trazarSala(benchmark::State& estado) {
    const int puntos = int(estado.range(0));
    const int tiras = int(estado.range(1));
    std::vector<float> cortes;
    for (int k = 1; k < tiras; ++k) cortes.push_back(5.0f * k / tiras);
    const TrayectoriaSolar trayectoria(40.0f, 7, 49);
    for (auto _ : estado) {
        estado.PauseTiming();
        prueba::Sala sala;
        sala.caja(4, 5, 3, 1, 1, 2, 1.2f, 0.8f, cortes, puntos);
        estado.ResumeTiming();
        RadiacionCalculada r(trayectoria, 13, sala.recinto);
        r.trazarRecinto();
        benchmark::DoNotOptimize(r.dameHazEntrante(24));
    }
}

}  // namespace

BENCHMARK(trazarSala)->Args({16, 1})->Args({64, 1})->Args({16, 12})->Unit(benchmark::kMillisecond);
