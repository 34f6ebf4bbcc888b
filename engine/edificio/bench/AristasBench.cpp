// The building's edge list filled with the outlines of n box rooms in a row (floor,
// ceiling and four walls each, the walls between rooms shared): every new edge is
// compared with all the stored ones.
#include "engine/edificio/ListaAristas.h"
#include "engine/nucleo/Global2.h"

#include <benchmark/benchmark.h>

using namespace holva;

namespace {

std::vector<std::vector<Point3>> caras(int n) {
    const float ancho = 4, fondo = 3, alto = 2.5f;
    std::vector<std::vector<Point3>> c;
    for (int i = 0; i < n; ++i) {
        const float x0 = ancho * float(i), x1 = x0 + ancho;
        c.push_back({{x0, 0, 0}, {x1, 0, 0}, {x1, fondo, 0}, {x0, fondo, 0}});
        c.push_back({{x0, 0, alto}, {x0, fondo, alto}, {x1, fondo, alto}, {x1, 0, alto}});
        c.push_back({{x0, 0, 0}, {x1, 0, 0}, {x1, 0, alto}, {x0, 0, alto}});
        c.push_back({{x0, fondo, 0}, {x0, fondo, alto}, {x1, fondo, alto}, {x1, fondo, 0}});
        c.push_back({{x0, 0, 0}, {x0, 0, alto}, {x0, fondo, alto}, {x0, fondo, 0}});
        if (i + 1 == n) c.push_back({{x1, 0, 0}, {x1, fondo, 0}, {x1, fondo, alto}, {x1, 0, alto}});
    }
    return c;
}

void llenarAristas(benchmark::State& estado) {
    const auto contorno = caras(int(estado.range(0)));
    Global2 global;
    for (auto _ : estado) {
        ListaAristas aristas(1 << 20, global);
        for (size_t k = 0; k < contorno.size(); ++k) aristas.anadirContorno(contorno[k], int(k));
        benchmark::DoNotOptimize(aristas.dameAristas().size());
    }
    estado.SetComplexityN(estado.range(0));
}

}  // namespace

BENCHMARK(llenarAristas)->RangeMultiplier(4)->Range(4, 256)->Complexity();
