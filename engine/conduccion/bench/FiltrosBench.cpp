// A zone's element series filtered through its weighting factors side by side, from a
// periodic first day, over the 200 hours of its unit responses (where the warm-up weighs
// most): fast denominators, and a slow triple pole whose day repeated in single precision
// went round a cycle of passes and never settled.
#include "engine/conduccion/FuncTran.h"
#include "engine/conduccion/MemoriaCalculos.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

using namespace holva;

namespace {

constexpr int horas = 200;

void filtrarAno(benchmark::State& estado, std::vector<float> den) {
    const int nSeries = int(estado.range(0));
    const std::vector<float> num = {0.02f, -0.03f, 0.011f};
    std::vector<std::vector<float>> x(static_cast<size_t>(nSeries));
    std::vector<std::vector<float>> y(static_cast<size_t>(nSeries), std::vector<float>(horas));
    for (int s = 0; s < nSeries; ++s)
        for (int i = 0; i < horas; ++i)
            x[size_t(s)].push_back(float(std::sin(0.2618 * i + s)) * float(s % 5 + 1) + 0.1f * float(i % 7));
    std::vector<FuncTran::Filtrado> filtros;
    for (int s = 0; s < nSeries; ++s)
        filtros.push_back({int(num.size()), num.data(), int(den.size()), den.data(), x[size_t(s)].data(),
                           y[size_t(s)].data()});
    for (auto _ : estado) {
        MemoriaCalculos::vaciarTodas();   // every pass filters, none answers from memory
        FuncTran::filtrarSeries(filtros, horas, true);
        benchmark::DoNotOptimize(y.back().back());
    }
}

void Rapidos(benchmark::State& estado) { filtrarAno(estado, {1.0f, -0.9f, 0.2f, -0.01f}); }
// A triple pole at 0.93.
void EnCiclo(benchmark::State& estado) { filtrarAno(estado, {1.0f, -2.79f, 2.5947f, -0.804357f}); }

}  // namespace

BENCHMARK(Rapidos)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);
BENCHMARK(EnCiclo)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);
