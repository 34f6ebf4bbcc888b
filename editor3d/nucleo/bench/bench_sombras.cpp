// The building's shadows for one sun position over rows of boxes (walls and a flat roof
// each), as the sun commands compute them for every position they show.
#include <benchmark/benchmark.h>

#include "editor3d/nucleo/AparienciaEscena.h"
#include "editor3d/nucleo/SombrasEdificio.h"

namespace {

std::vector<NodoSombra> filasDeCajas(int cajas) {
    std::vector<NodoSombra> nodos;
    int numero = 0;
    for (int k = 0; k < cajas; ++k) {
        const float x0 = float(k % 10) * 5 - 25, y0 = float(k / 10) * 5 - 25, x1 = x0 + 3, y1 = y0 + 3, h = 3;
        const std::vector<std::vector<Point3>> caras = {
            {{x0, y0, 0}, {x1, y0, 0}, {x1, y0, h}, {x0, y0, h}}, {{x1, y0, 0}, {x1, y1, 0}, {x1, y1, h}, {x1, y0, h}},
            {{x1, y1, 0}, {x0, y1, 0}, {x0, y1, h}, {x1, y1, h}}, {{x0, y1, 0}, {x0, y0, 0}, {x0, y0, h}, {x0, y1, h}}};
        for (const auto& c : caras) nodos.push_back({++numero, codigoEscena::paredExterior, c});
        nodos.push_back({++numero, codigoEscena::cubierta, {{x0, y0, h}, {x1, y0, h}, {x1, y1, h}, {x0, y1, h}}});
    }
    return nodos;
}

void BM_SombrasDeCajas(benchmark::State& estado) {
    const auto nodos = filasDeCajas(static_cast<int>(estado.range(0)));
    const Vector3 sol(-0.4f, -0.3f, -0.866f);
    for (auto _ : estado) benchmark::DoNotOptimize(calcularSombras(nodos, sol, ExtensionEscena()));
    estado.SetItemsProcessed(estado.iterations() * static_cast<int64_t>(nodos.size()));
}
BENCHMARK(BM_SombrasDeCajas)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
