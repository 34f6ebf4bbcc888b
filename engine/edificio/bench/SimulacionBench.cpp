// Annual indirect-method runs of generated buildings of n spaces in a row: each space
// has two facades, a roof and a floor to the outside and a partition to the next one.
// Object buildings take standard factors, reference buildings (floor weight 0) fit their
// own. The peak resident memory of the process is reported with each run.
#include "engine/edificio/SimulacionIndirecta.h"
#include "engine/zonas/tests/PruebasZona.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cmath>

using namespace holva;
using namespace holva::pruebas;

namespace {

void generar(EdificioPrueba& e, int n, float pesoSuelo) {
    std::vector<float> aire(size_t(e.n));
    for (size_t h = 0; h < aire.size(); ++h)
        aire[h] = 15.0f - 10.0f * std::cos(6.2831853f * float(h) / 8760.0f) + 6.0f * std::sin(6.2831853f * float(h) / 24.0f);
    e.ponExterior(aire);
    for (int i = 0; i < n; ++i) {
        EdificioPrueba::DatosZona d;
        d.nombre = i == 0 ? "\"P1\"" : "\"P2\"";
        d.pesoSuelo = pesoSuelo;
        d.condiciones = i % 2 ? "\"Oficina\"" : "\"Vivienda\"";
        d.suelos = {"\"LIGERO\""};
        e.anadirZona(d);
    }
    int superficie = 0;
    for (int i = 0; i < n; ++i) {
        const int c = codigoZona(i);
        e.anadirMuro("\"MURO\"", 15.0f, superficie++, c);
        e.anadirMuro("\"MURO\"", 15.0f, superficie++, c);
        e.anadirMuro("\"LIGERO\"", 20.0f, superficie++, c);
        e.anadirMuro("\"LIGERO\"", 20.0f, superficie++, c);
        if (i + 1 < n) e.anadirMuro("\"TABIQUE\"", 12.0f, c, codigoZona(i + 1));
    }
    e.prepararZonas();
}

void anoDeEdificio(benchmark::State& estado, float pesoSuelo) {
    const int n = int(estado.range(0));
    for (auto _ : estado) {
        estado.PauseTiming();
        EdificioPrueba e;
        generar(e, n, pesoSuelo);
        estado.ResumeTiming();
        SimulacionIndirecta s(e.global, e.defectos, e.punteros(), std::vector<float>(size_t(n), 1.0f), "Unifamiliar");
        s.simular();
        benchmark::DoNotOptimize(e.zonas.back()->dameCargaSistema(e.n - 1));
    }
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    estado.counters["maxRSS_MB"] = double(uso.ru_maxrss) / 1024.0;
    estado.SetComplexityN(n);
}

void Objeto(benchmark::State& estado) { anoDeEdificio(estado, 300.0f); }
void Referencia(benchmark::State& estado) { anoDeEdificio(estado, 0.0f); }

}  // namespace

BENCHMARK(Objeto)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1)->Complexity(benchmark::oN);
BENCHMARK(Referencia)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(1)->Complexity(benchmark::oN);
