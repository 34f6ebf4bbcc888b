// Post-processing of a year of zone hour files, 1 to 32 zones of 12 elements each.
#include "common/LeerBDL.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/ValoresPorDefecto.h"
#include "engine/resultados/PostproNBE.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

namespace {

using namespace holva;

EdificioResultados edificio(int zonas, const std::string& carpeta) {
    EdificioResultados e;
    e.plantas = {"P01"};
    for (int z = 0; z < zonas; ++z) {
        ZonaResultados zona;
        zona.nombre = "Z" + std::to_string(z + 1);
        zona.area = 20.0f;
        for (int i = 0; i < 12; ++i) {
            ElementoResultados el;
            el.nombre = zona.nombre + "_E" + std::to_string(i);
            el.tipo = i % 4 == 0 ? "window" : "muro";
            el.categoria = i % 5;
            el.area = 5.0f;
            el.flujoZona.assign(8760, float(i % 3) - 1.0f);
            el.flujosVentana.assign(8760, 0.5f);
            zona.elementos.push_back(el);
        }
        e.zonas.push_back(zona);
        char ruta[64];
        std::snprintf(ruta, sizeof ruta, "/E%03d.txt", z + 1);
        FILE* f = std::fopen((carpeta + ruta).c_str(), "w");
        std::fprintf(f, "%s Area: 20.000000 m2", zona.nombre.c_str());
        for (int t = 0; t < 8760; ++t)
            std::fprintf(f, "\n%d 1 %d %f %f %f %f %f %f %f %f %f %f %f %f %f", t, t % 3 != 0, -1.0 + (t % 7) * 0.3,
                         0.1, -0.2, 0.3, -0.4, 0.5, 0.6, -0.7, 0.05, 0.01, 1200.0, 0.001, 0.5);
        std::fclose(f);
    }
    return e;
}

void postproceso(benchmark::State& estado) {
    const std::string carpeta = (std::filesystem::temp_directory_path() / "bench_postpronbe").string();
    std::filesystem::create_directories(carpeta);
    const EdificioResultados e = edificio(int(estado.range(0)), carpeta);
    const ValoresPorDefecto defectos(ZENDA_DEFECTOS);
    for (auto _ : estado) {
        Global2 g;
        g.leerParametros(LeerBDL::desdeTexto(""), carpeta + "/newBDL.inp", defectos);
        std::string nombre = carpeta + "/newBDL.inp";
        PostproNBE p(nombre, e, g, {carpeta, -1200.0f, 1500.0f});
        p.procesar();
    }
    std::filesystem::remove_all(carpeta);
}
BENCHMARK(postproceso)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);

}  // namespace
