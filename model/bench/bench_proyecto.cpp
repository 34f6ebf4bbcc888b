// Cost of reading a generated project into the model and writing it back, for 100, 1,000
// and 4,000 spaces (floors of 20 spaces, each on its own outline, no walls: every space is
// reported in the validation log as it is written). The cost per space should stay the
// same as the project grows. Second argument 1: each read and write is one log operation;
// 0: the log is rewritten at every report that changes it.
#include "model/RegistroModelo.h"
#include "climate/Ciudad.h"
#include "common/Directorios.h"
#include "common/FicheroLog.h"
#include "model/tests/CargaProyecto.h"
#include "platform/ContextoProceso.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

std::string generarProyecto(int espacios) {
    std::string t;
    char linea[512];
    t += "\"Edificio\" = BUILD-PARAMETERS\n   LATITUDE = 40.4\n   ..\n";
    const int porPlanta = 20;
    for (int p = 0; p * porPlanta < espacios; ++p) {
        std::snprintf(linea, sizeof linea, "\"PolP%d\" = POLYGON\n V1 =( 0, 0 )\n V2 =( 100, 0 )\n V3 =( 100, 20 )\n V4 =( 0, 20 )\n ..\n", p);
        t += linea;
        for (int s = 0; s < porPlanta && p * porPlanta + s < espacios; ++s) {
            std::snprintf(linea, sizeof linea,
                          "\"PolE%d_%d\" = POLYGON\n V1 =( %d, 0 )\n V2 =( %d, 0 )\n V3 =( %d, 20 )\n V4 =( %d, 20 )\n ..\n",
                          p, s, 5 * s, 5 * s + 5, 5 * s + 5, 5 * s);
            t += linea;
        }
    }
    for (int p = 0; p * porPlanta < espacios; ++p) {
        std::snprintf(linea, sizeof linea, "\"P%d\" = FLOOR\n   POLYGON = \"PolP%d\"\n   Z = %d\n   SPACE-HEIGHT = 3\n   ..\n", p, p, 3 * p);
        t += linea;
        for (int s = 0; s < porPlanta && p * porPlanta + s < espacios; ++s) {
            std::snprintf(linea, sizeof linea,
                          "\"P%d_E%d\" = SPACE\n   HEIGHT = 3\n   POLYGON = \"PolE%d_%d\"\n   ..\n", p, s, p, s);
            t += linea;
        }
    }
    return t;
}

std::size_t escribir(Edificio* edificio) {
    char* buffer = nullptr;
    std::size_t largo = 0;
    FILE* f = open_memstream(&buffer, &largo);
    prueba::escribirProyecto(edificio, f);
    std::fclose(f);
    std::free(buffer);
    return largo;
}

// The scratch tree with its config.ini, made once for the program.
const std::filesystem::path& carpetaBench() {
    static const std::filesystem::path base = [] {
        const auto b = std::filesystem::temp_directory_path() / "bench_proyecto";
        std::filesystem::create_directories(b / "tmp");
        std::ofstream(b / "config.ini", std::ios::binary)
            << "TMP = \"" << (b / "tmp").string() << "/\"\nLIB = \"" << b.string() << "/\"\n";
        std::ofstream(b / "fdefault", std::ios::binary) << "$ valores por defecto\n";
        return b;
    }();
    return base;
}

// One read and write in a process context of its own: the folder settings on the scratch
// tree, the model's classes, the condition lists; the model ends with it.
class Iteracion {
public:
    explicit Iteracion(ListasCondiciones& listas) {
        OpcionesDirectorios o = OpcionesDirectorios::programa();
        o.carpeta = carpetaBench().string();
        o.cambiarCarpetaActual = false;
        o.leerRegistro = false;
        o.avisarUsuario = false;
        ponOpcionesDirectorios(o);
        registrarClasesModelo();
        ponListasCondiciones(&listas);
        dameFicheroLog()->inicializar();
    }

private:
    ContextoProceso contexto_;
};

void BM_LeerYEscribirProyecto(benchmark::State& estado) {
    const std::string texto = generarProyecto(static_cast<int>(estado.range(0)));
    const bool porOperacion = estado.range(1) != 0;   // the log written once per read and write
    prueba::ListasVacias listas;
    Ciudad ciudad;
    for (auto _ : estado) {
        estado.PauseTiming();
        auto iteracion = std::make_unique<Iteracion>(listas);
        estado.ResumeTiming();
        Edificio* edificio = Edificio::dameInstancia("Edificio");
        edificio->ponCiudad(&ciudad);
        {
            std::optional<FicheroLog::Operacion> lectura;
            if (porOperacion) lectura.emplace();
            prueba::cargarProyecto(edificio, texto);
        }
        {
            std::optional<FicheroLog::Operacion> escritura;
            if (porOperacion) escritura.emplace();
            benchmark::DoNotOptimize(escribir(edificio));
        }
        estado.PauseTiming();
        iteracion.reset();
        estado.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_LeerYEscribirProyecto)
    ->ArgsProduct({{100, 1'000, 4'000}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
