// Sunlit tables of a building of 100 exterior surfaces (20 boxes) and 50 shade faces,
// cast with the spatial index and with the plain search over every surface.
#include "engine/exterior/SombrasRecinto.h"
#include "engine/exterior/tests/GeometriaPrueba.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

using namespace holva;

namespace {

constexpr int kExteriores = 100;

std::vector<TablaSoleamiento> tablas(const prueba::Poligonos& p, bool conIndice) {
    SombrasRecinto sombras(p.todas(), {11, 7, 16, 25}, {}, conIndice);
    std::vector<TablaSoleamiento> r;
    for (int s = 0; s < kExteriores; ++s) r.push_back(sombras.dameSombra(s).tabla);
    return r;
}

void tablasEdificio(benchmark::State& estado) {
    prueba::Poligonos p;
    prueba::anadirBarrio(p, kExteriores / 5, 25, 2026);
    const bool conIndice = estado.range(0) != 0;
    for (auto _ : estado) benchmark::DoNotOptimize(tablas(p, conIndice));
    estado.SetLabel(conIndice ? "indice" : "lineal");
}

// Both searches must give the same tables before any time is reported.
void comprobarIguales() {
    prueba::Poligonos p;
    prueba::anadirBarrio(p, kExteriores / 5, 25, 2026);
    const auto a = tablas(p, true), b = tablas(p, false);
    for (size_t s = 0; s < a.size(); ++s)
        for (int k = 0; k < TablaSoleamiento::kValores; ++k)
            if (a[s][k] != b[s][k]) {
                std::fprintf(stderr, "tablas distintas: superficie %zu, nodo %d\n", s, k);
                std::exit(1);
            }
    std::fprintf(stderr, "tablas iguales con y sin indice (%d superficies)\n", kExteriores);
}

}  // namespace

BENCHMARK(tablasEdificio)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    comprobarIguales();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
