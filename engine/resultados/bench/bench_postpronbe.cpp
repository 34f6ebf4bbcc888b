// Post-processing of a year of zone hour lines, 1 to 32 zones of 12 elements each.
#include "common/LeerBDL.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/ValoresPorDefecto.h"
#include "engine/resultados/PostproNBE.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

using namespace holva;

// The hour lines of every zone, each as reading its file back gives it; `horas` keeps them.
EdificioResultados edificio(int zonas, const std::string& carpeta, std::vector<std::vector<HoraZona>>& horas) {
    // The element series, read in place as the engine's are.
    static const std::vector<float> flujos[] = {std::vector<float>(8760, -1.0f), std::vector<float>(8760, 0.0f),
                                                std::vector<float>(8760, 1.0f)};
    static const std::vector<float> ventana(8760, 0.5f);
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
            el.flujoZona.serie = flujos[i % 3];
            el.flujosVentana.serie = ventana;
            zona.elementos.push_back(el);
        }
        e.zonas.push_back(zona);
        char ruta[64];
        std::snprintf(ruta, sizeof ruta, "/E%03d.txt", z + 1);
        FILE* f = std::fopen((carpeta + ruta).c_str(), "w");
        std::fprintf(f, "%s Area: 20.000000 m2", zona.nombre.c_str());
        LineaHoraZona linea;
        horas.emplace_back();
        for (int t = 0; t < 8760; ++t) {
            const std::array<float, 10> flujos = {-1.0f + float(t % 7) * 0.3f, 0.1f, -0.2f, 0.3f, -0.4f,
                                                  0.5f, 0.6f, -0.7f, 0.05f, 0.01f};
            horas.back().push_back(linea.componer(t, 1, t % 3 != 0, flujos, 1200.0f, 0.001f, 0.5f));
            std::fwrite(linea.texto(), 1, linea.longitud(), f);
        }
        std::fclose(f);
    }
    return e;
}

// From the zone hour files, or (argument 1) from the lines the zones kept.
void postproceso(benchmark::State& estado) {
    const std::string carpeta = (std::filesystem::temp_directory_path() / "bench_postpronbe").string();
    std::filesystem::create_directories(carpeta);
    std::vector<std::vector<HoraZona>> horas;
    EdificioResultados e = edificio(int(estado.range(0)), carpeta, horas);
    if (estado.range(1) != 0)
        for (size_t z = 0; z < horas.size(); ++z) e.zonas[z].horas = horas[z];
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
BENCHMARK(postproceso)->ArgsProduct({{1, 8, 32}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
