// Sunlit tables of a building of 100 exterior surfaces (20 boxes) and 50 shade faces,
// cast with the spatial index and with the plain search over every surface, for the
// editor's polygons and the engine's.
#include "engine/exterior/SombrasRecinto.h"
#include "engine/exterior/tests/GeometriaPrueba.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace holva;

namespace {

constexpr int kExteriores = 100;

std::vector<TablaSoleamiento> tablas(const prueba::Poligonos& p, bool conIndice) {
    SombrasRecinto sombras(p.todas(), {11, 7, 16, 25}, {}, conIndice);
    std::vector<TablaSoleamiento> r;
    for (int s = 0; s < kExteriores; ++s) r.push_back(sombras.dameSombra(s).tabla);
    return r;
}

CriterioGeometria criterio(bool motor) { return motor ? CriterioGeometria::motor() : CriterioGeometria::editor(); }

// Arguments: index (1) or plain search (0); the engine's polygons (1) or the editor's (0).
void tablasEdificio(benchmark::State& estado) {
    const bool conIndice = estado.range(0) != 0, motor = estado.range(1) != 0;
    prueba::Poligonos p(criterio(motor));
    prueba::anadirBarrio(p, kExteriores / 5, 25, 2026);
    for (auto _ : estado) benchmark::DoNotOptimize(tablas(p, conIndice));
    estado.SetLabel(std::string(conIndice ? "indice" : "lineal") + (motor ? " motor" : " editor"));
}

// Both searches must give the same tables before any time is reported.
void comprobarIguales(bool motor) {
    prueba::Poligonos p(criterio(motor));
    prueba::anadirBarrio(p, kExteriores / 5, 25, 2026);
    const auto a = tablas(p, true), b = tablas(p, false);
    for (size_t s = 0; s < a.size(); ++s)
        for (int k = 0; k < TablaSoleamiento::kValores; ++k)
            if (a[s][k] != b[s][k]) {
                std::fprintf(stderr, "tablas distintas: superficie %zu, nodo %d\n", s, k);
                std::exit(1);
            }
    std::fprintf(stderr, "tablas iguales con y sin indice (%d superficies, %s)\n", kExteriores,
                 motor ? "motor" : "editor");
}

}  // namespace

BENCHMARK(tablasEdificio)->ArgsProduct({{1, 0}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    comprobarIguales(false);
    comprobarIguales(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
