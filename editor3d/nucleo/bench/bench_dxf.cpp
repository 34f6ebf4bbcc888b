// Reading a DXF drawing of plan underlays: both passes over drawings of growing size, up to
// the one-million-segment capacity, and drawings of as many layers as lines.
#include <benchmark/benchmark.h>

#include "editor3d/nucleo/LeerDXF.h"
#include "platform/ContextoProceso.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// A drawing of `lineas` lines and `circulos` circles on one layer.
std::string dibujo(int lineas, int circulos) {
    std::string s = "0\nSECTION\n2\nHEADER\n9\n$EXTMAX\n10\n1\n20\n1\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < lineas; ++i)
        s += "0\nLINE\n8\nA\n10\n" + std::to_string(i % 1000) + ".25\n20\n" + std::to_string(i / 1000) +
             ".5\n11\n" + std::to_string(i % 1000 + 1) + "\n21\n" + std::to_string(i / 1000) + "\n";
    for (int i = 0; i < circulos; ++i) s += "0\nCIRCLE\n8\nA\n10\n" + std::to_string(i % 100) + "\n20\n3\n40\n0.5\n";
    return s + "0\nENDSEC\n0\nEOF\n";
}

// `n` layers in the table and one line on each.
std::string dibujoCapas(int n) {
    std::string s = "0\nSECTION\n2\nHEADER\n9\n$EXTMAX\n10\n1\n20\n1\n0\nENDSEC\n0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n";
    for (int i = 0; i < n; ++i) s += "0\nLAYER\n2\nC" + std::to_string(i) + "\n";
    s += "0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < n; ++i)
        s += "0\nLINE\n8\nc" + std::to_string(i) + "\n10\n0\n20\n0\n11\n1\n21\n1\n";
    return s + "0\nENDSEC\n0\nEOF\n";
}

void leer(benchmark::State& estado, int lineas, int circulos) {
    ContextoProceso contexto;
    const std::string ruta = "/tmp/bench_dxf_" + std::to_string(lineas) + "_" + std::to_string(circulos) + ".dxf";
    std::ofstream(ruta, std::ios::binary) << dibujo(lineas, circulos);
    std::size_t segmentos = 0;
    for (auto _ : estado) {
        LeerDXF lector;
        const auto d = lector.leerFichero(ruta, 1.0f, [](std::vector<std::string>& capas) { capas = {"A"}; });
        segmentos = d ? d->segmentos.size() : 0;
        benchmark::DoNotOptimize(segmentos);
    }
    estado.counters["segmentos"] = static_cast<double>(segmentos);
    std::remove(ruta.c_str());
}

// Every layer kept: each entity's layer is looked up among as many layers as entities.
void BM_LeerCapas(benchmark::State& estado) {
    ContextoProceso contexto;
    const int n = static_cast<int>(estado.range(0));
    const std::string ruta = "/tmp/bench_dxf_capas_" + std::to_string(n) + ".dxf";
    std::ofstream(ruta, std::ios::binary) << dibujoCapas(n);
    std::size_t segmentos = 0;
    for (auto _ : estado) {
        LeerDXF lector;
        const auto d = lector.leerFichero(ruta, 1.0f, [](std::vector<std::string>&) {});
        segmentos = d ? d->segmentos.size() : 0;
        benchmark::DoNotOptimize(segmentos);
    }
    estado.counters["segmentos"] = static_cast<double>(segmentos);
    std::remove(ruta.c_str());
}

void BM_LeerLineas(benchmark::State& estado) { leer(estado, static_cast<int>(estado.range(0)), 0); }
void BM_LeerCirculos(benchmark::State& estado) { leer(estado, 0, static_cast<int>(estado.range(0))); }

}  // namespace

BENCHMARK(BM_LeerLineas)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeerCapas)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeerCirculos)->Arg(1000)->Arg(13888)->Unit(benchmark::kMillisecond);
