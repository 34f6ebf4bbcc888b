// Cost of loading a project file and cutting every record out of it, for files of about
// 0.2, 2 and 20 MB. With the record headers indexed once per text the cost per byte stays
// the same as the file grows.
#include "common/LeerBDL.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

// A project of `bytes` bytes or a little more: floors of spaces, each with its polygon,
// walls and windows, and a defaults block at the end.
std::string generarProyecto(std::size_t bytes) {
    std::string t;
    t.reserve(bytes + 4096);
    char linea[256];
    for (int p = 0; t.size() < bytes; ++p) {
        std::snprintf(linea, sizeof linea, "\"Planta %d\" = FLOOR\n   Z = %d\n   ..\n", p, 3 * p);
        t += linea;
        for (int s = 0; s < 20 && t.size() < bytes; ++s) {
            std::snprintf(linea, sizeof linea,
                          "\"E%d_%d\" = SPACE\n   HEIGHT      =            3\n   POLYGON = \"P%d_%d\"\n   ..\n",
                          p, s, p, s);
            t += linea;
            for (int m = 1; m <= 4; ++m) {
                std::snprintf(linea, sizeof linea,
                              "\"E%d_%d_PE%d\" = EXTERIOR-WALL\n   LOCATION = SPACE-V%d\n   ..\n", p, s, m, m);
                t += linea;
                std::snprintf(linea, sizeof linea,
                              "\"E%d_%d_V%d\" = WINDOW\n   HEIGHT = 1.2\n   WIDTH = 1.5\n   ..\n", p, s, m);
                t += linea;
            }
            std::snprintf(linea, sizeof linea,
                          "\"P%d_%d\" = POLYGON\nV1  =( 0, 0 )\nV2  =( 5, 0 )\nV3  =( 5, 4 )\nV4  =( 0, 4 )\n..\n",
                          p, s);
            t += linea;
        }
    }
    t += "SET-DEFAULT FOR SPACE\n   MULTIPLIER = 1\n   ..\n";
    return t;
}

const std::string& ficheroDePrueba(std::size_t bytes) {
    static std::map<std::size_t, std::string> ficheros;
    auto it = ficheros.find(bytes);
    if (it != ficheros.end()) return it->second;
    const std::string ruta =
        (std::filesystem::temp_directory_path() / ("bench_leerbdl_" + std::to_string(bytes) + ".inp")).string();
    std::ofstream(ruta, std::ios::binary) << generarProyecto(bytes);
    return ficheros.emplace(bytes, ruta).first->second;
}

void BM_LeerProyecto(benchmark::State& estado) {
    const std::string& ruta = ficheroDePrueba(static_cast<std::size_t>(estado.range(0)));
    const auto tamano = std::filesystem::file_size(ruta);
    for (auto _ : estado) {
        LeerBDL l(ruta);
        float suma = 0;
        for (const char* tipo : {"SPACE", "EXTERIOR-WALL", "WINDOW", "POLYGON"}) {
            l.rebobinar();
            std::string nombre;
            while (l.leerSiguienteNombre(tipo, nombre)) {
                const LeerBDL r(l, tipo, "\"" + nombre + "\"");
                float h = 0;
                r.leerReal("HEIGHT", h);
                suma += h;
            }
        }
        benchmark::DoNotOptimize(suma);
    }
    estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations()) * static_cast<int64_t>(tamano));
    estado.SetComplexityN(static_cast<int64_t>(tamano));
}

// Only the record work on a text already loaded: counting, name iteration and cutting.
void BM_CortarRegistros(benchmark::State& estado) {
    const std::string& ruta = ficheroDePrueba(static_cast<std::size_t>(estado.range(0)));
    const auto tamano = std::filesystem::file_size(ruta);
    for (auto _ : estado) {
        estado.PauseTiming();
        LeerBDL l(ruta);
        estado.ResumeTiming();
        int registros = 0;
        for (const char* tipo : {"SPACE", "EXTERIOR-WALL", "WINDOW", "POLYGON"}) {
            registros += l.contarRegistros(tipo);
            l.rebobinar();
            std::string nombre;
            while (l.leerSiguienteNombre(tipo, nombre)) {
                const LeerBDL r(l, tipo, "\"" + nombre + "\"");
                benchmark::DoNotOptimize(r.dameTexto().size());
            }
        }
        benchmark::DoNotOptimize(registros);
    }
    estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations()) * static_cast<int64_t>(tamano));
    estado.SetComplexityN(static_cast<int64_t>(tamano));
}

// Records that never close (no ".."): each cut must not search the rest of the text.
void BM_CortarRegistrosSinCierre(benchmark::State& estado) {
    std::string texto;
    for (int64_t i = 0; i < estado.range(0); ++i)
        texto += "\"M" + std::to_string(i) + "\" = MATERIAL\n   CONDUCTIVITY = 0.5\n";
    for (auto _ : estado) {
        estado.PauseTiming();
        LeerBDL l = LeerBDL::desdeTexto(texto);
        estado.ResumeTiming();
        std::string nombre;
        int cortados = 0;
        while (l.leerSiguienteNombre("MATERIAL", nombre)) {
            bool encontrado = true;
            const LeerBDL r(l, "MATERIAL", "\"" + nombre + "\"", encontrado);
            cortados += encontrado;
        }
        benchmark::DoNotOptimize(cortados);
    }
    estado.SetComplexityN(estado.range(0));
}

}  // namespace

BENCHMARK(BM_CortarRegistrosSinCierre)
    ->Arg(2'000)
    ->Arg(20'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

BENCHMARK(BM_CortarRegistros)
    ->Arg(200'000)
    ->Arg(2'000'000)
    ->Arg(20'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

BENCHMARK(BM_LeerProyecto)
    ->Arg(200'000)
    ->Arg(2'000'000)
    ->Arg(20'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
