// Whole HOLVA runs (reading, sun, shading, zones and post-processing) on generated
// buildings of floors of five 4 x 5 m spaces, object and reference. Each size gets a copy
// of the staged tree whose engine inputs calcular writes once, outside the timing. Every
// run is a child process of its own: the time is its CPU time (user and system), and
// maxRSS_MB is the peak memory of that run alone. Preparacion is calcular's work before
// the engine starts (the project read, the installation checked, both engine inputs
// written, the weather checked), in a tree whose engine stops at once, with the page
// faults of the process. Arranque is the engine's start alone, the floor under every run.
#include "app/tests/EdificioGenerado.h"

#include "common/prueba/ArbolEjecucion.h"
#include "platform/FicheroTexto.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct Proceso {
    int codigo = -1;
    double cpu = 0.0;   // s
    double maxRSS = 0.0;   // MB
    long fallosPagina = 0;
};

// `programa` of `arbol` with its arguments, from that folder, its output discarded.
Proceso lanzar(const std::string& arbol, const std::string& programa, const std::vector<std::string>& argumentos) {
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addchdir_np(&acciones, arbol.c_str());
    posix_spawn_file_actions_addopen(&acciones, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&acciones, 2, "/dev/null", O_WRONLY, 0);
    const std::string ruta = arbol + "/" + programa;
    std::vector<char*> argv = {const_cast<char*>(ruta.c_str())};
    for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    Proceso p;
    pid_t pid = 0;
    if (posix_spawn(&pid, ruta.c_str(), &acciones, nullptr, argv.data(), environ) == 0) {
        int estado = 0;
        rusage uso{};
        wait4(pid, &estado, 0, &uso);
        p.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
        p.cpu = double(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) +
                1e-6 * double(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec);
        p.maxRSS = double(uso.ru_maxrss) / 1024.0;
        p.fallosPagina = uso.ru_minflt + uso.ru_majflt;
    }
    posix_spawn_file_actions_destroy(&acciones);
    return p;
}

// The tree of a building of `espacios` spaces with its engine inputs (object and
// reference), made once per size; empty when calcular did not write them.
const std::string& arbolDe(int espacios) {
    static std::map<int, std::string> arboles;
    auto it = arboles.find(espacios);
    if (it != arboles.end()) return it->second;
    const std::string arbol = std::string(ZENDA_TEST_TMP) + "/espacios" + std::to_string(espacios);
    prueba::copiarArbolEnlazado(ZENDA_STAGE, arbol);
    guardarFicheroSeguro(arbol + "/Datos/Generado.CTE",
                         prueba::proyectoGenerado(leerFicheroBytes(ZENDA_EJEMPLO), espacios / 5));
    lanzar(arbol, "calcular", {"Datos/Generado.CTE"});
    const bool listo = fs::exists(arbol + "/Datos/NewBDL.inp") && fs::exists(arbol + "/Datos/newBDL.REF");
    return arboles[espacios] = listo ? arbol : std::string();
}

void corrida(benchmark::State& estado, const char* entrada) {
    const int espacios = int(estado.range(0));
    const std::string& arbol = arbolDe(espacios);
    if (arbol.empty()) {
        estado.SkipWithError("calcular no escribi\xF3 las entradas del motor");
        return;
    }
    Proceso p;
    for (auto _ : estado) {
        p = lanzar(arbol, "HOLVA", {entrada, "madrid.bin", "D3", "rr", "Tablas(VELM).dat"});
        if (p.codigo != 0) {
            estado.SkipWithError("HOLVA no termin\xF3 bien");
            return;
        }
        estado.SetIterationTime(p.cpu);
    }
    estado.counters["maxRSS_MB"] = p.maxRSS;
    estado.counters["s_por_espacio"] = p.cpu / espacios;
    estado.SetComplexityN(espacios);
}

// A tree with the generated project of `espacios` spaces whose HOLVA ends at once with
// exit 3, so calcular stops where the engine would start.
std::string arbolPreparacion(int espacios) {
    const std::string arbol = std::string(ZENDA_TEST_TMP) + "/preparacion" + std::to_string(espacios);
    prueba::copiarArbolEnlazado(ZENDA_STAGE, arbol);
    guardarFicheroSeguro(arbol + "/Datos/Generado.CTE",
                         prueba::proyectoGenerado(leerFicheroBytes(ZENDA_EJEMPLO), espacios / 5));
    fs::remove(arbol + "/HOLVA");
    guardarFicheroSeguro(arbol + "/HOLVA", std::string("#!/bin/sh\nexit 3\n"));
    fs::permissions(arbol + "/HOLVA", fs::perms::owner_all);
    return arbol;
}

void Preparacion(benchmark::State& estado) {
    const int espacios = int(estado.range(0));
    const std::string arbol = arbolPreparacion(espacios);
    Proceso p;
    for (auto _ : estado) {
        fs::remove(arbol + "/Datos/NewBDL.inp2");
        p = lanzar(arbol, "calcular", {"Datos/Generado.CTE"});
        if (!fs::exists(arbol + "/Datos/NewBDL.inp2")) {
            estado.SkipWithError("calcular no escribi\xF3 las entradas del motor");
            return;
        }
        estado.SetIterationTime(p.cpu);
    }
    estado.counters["maxRSS_MB"] = p.maxRSS;
    estado.counters["fallosPagina"] = double(p.fallosPagina);
}

// HOLVA started without arguments: it loads, finds none and stops with its usage message.
// What every run costs before it reads a byte of the building.
void Arranque(benchmark::State& estado) {
    const std::string& arbol = arbolDe(10);
    if (arbol.empty()) {
        estado.SkipWithError("calcular no escribi\xF3 las entradas del motor");
        return;
    }
    for (auto _ : estado) {
        const Proceso p = lanzar(arbol, "HOLVA", {});
        if (p.codigo < 0 || p.codigo >= 128) {
            estado.SkipWithError("HOLVA no arranc\xF3");
            return;
        }
        estado.SetIterationTime(p.cpu);
    }
}

void Objeto(benchmark::State& estado) { corrida(estado, "newBDL.inp"); }
void Referencia(benchmark::State& estado) { corrida(estado, "newBDL.ref"); }

}  // namespace

BENCHMARK(Preparacion)->Arg(300)->Arg(1'000)->Arg(4'000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Arranque)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Objeto)->Arg(10)->Arg(30)->Arg(100)->Arg(300)->UseManualTime()->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(Referencia)->Arg(10)->Arg(30)->Arg(100)->Arg(300)->UseManualTime()->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
