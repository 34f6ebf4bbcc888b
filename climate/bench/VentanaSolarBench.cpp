// Costs of the window solar view's work: the shaded fraction of one sun by sampling the
// glass, the walk over the three days of sun paths, and the obstacles a window takes from
// the building's scene.
#include "climate/ObstaculosVentana.h"
#include "climate/TrayectoriasSolares.h"
#include "climate/VentanaSolar.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

VentanaSolar ventanaConDispositivos() {
    const float p[16] = {120, 100, 200, 10, 60, 1.5707963f, 520, 10, -10, 40, 400, 10, -10, 40, 400, 15};
    VentanaSolar v;
    v.cargarVentana(p, {0, 1, 0});
    v.construirModelo();
    v.situarObservador();
    return v;
}

}  // namespace

static void BM_FraccionSombraUnSol(benchmark::State& state) {
    VentanaSolar v = ventanaConDispositivos();
    std::array<float, 3> luz{};
    v.direccionLuz({0.3f, 0.6f, 0.74f}, luz);
    for (auto _ : state) benchmark::DoNotOptimize(v.calcularFraccionSombra(luz));
}
BENCHMARK(BM_FraccionSombraUnSol);

static void BM_RecorrerTresDias(benchmark::State& state) {
    VentanaSolar v = ventanaConDispositivos();
    const std::vector<VectorSol> soles = calcularTrayectorias(40.4f, -3.7f, 15.0f);
    for (auto _ : state) benchmark::DoNotOptimize(v.recorrerTrayectorias(soles));
}
BENCHMARK(BM_RecorrerTresDias);

// A scene of `n` polygons, one in ten a shade, and a window taking its obstacles: gathered
// and written to the obstacle file, then read back and outlined in the chart.
static void BM_ObstaculosDeLaEscena(benchmark::State& state) {
    std::vector<PoligonoEscena> escena;
    for (int i = 0; i < state.range(0); ++i) {
        const float x = float(i % 50), y = -5.0f - float(i / 50);
        escena.push_back({i % 10 == 0 ? 61 : 3, {{x, y, 0}, {x + 1, y, 0}, {x + 1, y, 3}, {x, y, 3}}});
    }
    const std::vector<PuntoEscena> rectangulo = {{1.5f, 0, 0.9f}, {3.9f, 0, 0.9f}, {3.9f, 0, 2.1f}, {1.5f, 0, 2.1f}};
    const std::string ruta = (std::filesystem::temp_directory_path() / "bench_Objetos.dat").string();
    VentanaSolar v = ventanaConDispositivos();
    for (auto _ : state) {
        const ObstaculosEdificio o = ObstaculosVentana::reunir(rectangulo, escena);
        ObstaculosVentana::escribir(ruta, o.rectangulo, o.poligonos);
        for (const ObstaculoVentana& obstaculo : ObstaculosVentana::leer(ruta))
            benchmark::DoNotOptimize(v.proyectarObstaculo(obstaculo));
    }
    std::remove(ruta.c_str());
}
BENCHMARK(BM_ObstaculosDeLaEscena)->Arg(100)->Arg(1000);
