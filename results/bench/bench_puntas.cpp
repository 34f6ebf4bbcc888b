// Peak searches of a peak-load run: every space of the hourly files searched at variable
// and constant temperature (run by hand, never by CTest).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "results/MaxMin.h"
#include "results/ResEspacio.h"

namespace {

// An hourly file of n spaces whose loads vary with record and hour.
std::string ficheroDePrueba(int n) {
    const std::string ruta = (std::filesystem::temp_directory_path() / "bench_puntas.TV").string();
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    std::vector<float> registro(RegistroDia::series * 24);
    for (int e = 0; e < n; ++e)
        for (int r = 0; r < kRegistrosPorEspacio; ++r) {
            for (std::size_t i = 0; i < registro.size(); ++i)
                registro[i] = float((e * 31 + r * 7 + int(i) * 13) % 997) - (r < 84 ? 900.0f : 100.0f);
            std::fwrite(registro.data(), 4, registro.size(), f);
        }
    std::fclose(f);
    return ruta;
}

void BM_PuntasDeEspacios(benchmark::State& estado) {
    const int n = static_cast<int>(estado.range(0));
    const std::string ruta = ficheroDePrueba(n);
    FicheroCargas fichero;
    fichero.abrir(ruta);
    for (auto _ : estado) {
        MaxMin maxMin;
        for (int e = 0; e < n; ++e) {
            ResEspacio espacio("E");
            espacio.ponIndiceEspacio(e);
            espacio.ponFicheros(&fichero, &fichero);
            espacio.calcularPuntasVariable(maxMin);
            espacio.calcularPuntasConstante(maxMin);
            benchmark::DoNotOptimize(espacio.damePicos());
        }
    }
    estado.SetItemsProcessed(estado.iterations() * n);
    std::filesystem::remove(ruta);
}
BENCHMARK(BM_PuntasDeEspacios)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
