// One step of the zonal model of a room with a cold supply jet (87 cells) and without
// it (24 cells); counters: dense systems solved and factorisations made per step (a
// system whose matrix did not change reuses its factorisation). The model prints its
// clock and iterations: run with --benchmark_out=<file> to keep the figures apart.
#include "engine/flujos/ZonalModel.h"
#include "engine/flujos/tests/ZonalFixture.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace holva;

static void pasoZonal(benchmark::State& estado) {
    const int chorro = int(estado.range(0));
    const std::string carpeta = (std::filesystem::temp_directory_path() / "zonal_bench").string();
    std::filesystem::create_directories(carpeta);
    SalaDePrueba sala;
    sala.dominio.pollutantCount = 1;
    sala.dominio.diffusivities = {2e-5f};
    sala.dominio.jetConcentrations = {1e-6f};
    ZonalModel modelo(&sala.dominio, carpeta + "/", 8.0f);
    int pasos = 0;
    for (auto _ : estado) {
        modelo.prepareStep(600, 600.0f, 100.0f, chorro);
        modelo.solveStep({std::vector<float>(size_t(modelo.cellCount()), 0.0f)});
        modelo.releaseStep();
        ++pasos;
    }
    estado.counters["sistemas/paso"] = double(modelo.solves()) / pasos;
    estado.counters["factorizaciones/paso"] = double(modelo.factorizations()) / pasos;
    std::filesystem::remove_all(carpeta);
}
BENCHMARK(pasoZonal)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
