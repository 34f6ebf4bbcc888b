// Ray casting and view factors over an enclosure of a zone's size: a box whose six
// faces are each split into a grid of engine polygons.
#include "engine/numerico/FactoresForma.h"
#include "engine/numerico/Recinto.h"

#include "common/PoliArea.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct Caja {
    std::vector<std::unique_ptr<PLinea>> lineas;
    std::vector<std::unique_ptr<PoliArea>> caras;
    std::unique_ptr<holva::Recinto> recinto;

    // A 6 x 5 x 3 m box, every face split into n x n panels facing inwards.
    explicit Caja(int n) {
        const float L[3] = {6, 5, 3};
        for (int eje = 0; eje < 3; ++eje)
            for (int lado = 0; lado < 2; ++lado)
                for (int i = 0; i < n; ++i)
                    for (int j = 0; j < n; ++j) anadir(eje, lado, i, j, n, L);
        recinto = std::make_unique<holva::Recinto>(int(caras.size()));
        for (size_t k = 0; k < caras.size(); ++k) recinto->ponSuperficie(int(k), caras[k].get());
    }

    void anadir(int eje, int lado, int i, int j, int n, const float L[3]) {
        const int u = (eje + 1) % 3, v = (eje + 2) % 3;
        auto punto = [&](float a, float b) {
            float p[3];
            p[eje] = lado * L[eje];
            p[u] = a * L[u] / n;
            p[v] = b * L[v] / n;
            return Space3(p[0], p[1], p[2]);
        };
        // Counter-clockwise about the inward normal.
        const Space3 q[4] = {punto(i, j), punto(i + 1, j), punto(i + 1, j + 1), punto(i, j + 1)};
        lineas.push_back(std::make_unique<PLinea>(4));
        for (int k = 0; k < 4; ++k) lineas.back()->ponPunto(k, q[lado == 0 ? k : 3 - k]);
        caras.push_back(std::make_unique<PoliArea>(1, CriterioGeometria::motor()));
        caras.back()->ponContorno(0, lineas.back().get());
        caras.back()->calcularPlano();
    }
};

void BM_InterseccionMasCercana(benchmark::State& estado) {
    Caja caja(int(estado.range(0)));
    const Rayo rayo{{3, 2.5f, 1.5f}, {0.6f, 0.0f, -0.8f}};
    for (auto _ : estado) {
        Point3 p;
        int indice = -1;
        benchmark::DoNotOptimize(caja.recinto->interseccionMasCercana(rayo, p, indice));
    }
    estado.counters["superficies"] = double(caja.caras.size());
}
BENCHMARK(BM_InterseccionMasCercana)->Arg(1)->Arg(2)->Arg(4);

void BM_FactoresForma(benchmark::State& estado) {
    Caja caja(int(estado.range(0)));
    holva::FactoresForma f;
    f.ponRecinto(*caja.recinto);
    for (auto _ : estado) {
        f.calcular();
        benchmark::DoNotOptimize(f.dameFactores().data());
    }
    estado.counters["superficies"] = double(caja.caras.size());
}
BENCHMARK(BM_FactoresForma)->Arg(1)->Arg(2)->Arg(4);

}  // namespace
