#pragma once

// What the benchmarks of large projects share: the bundled example's floor repeated into
// a project of any number of spaces, the scratch tree it is read in, and one process
// context per iteration with the classes of every library and a quiet UI port.
#include "app/Plano.h"
#include "app/Proyecto.h"
#include "common/Directorios.h"
#include "common/FicheroLog.h"
#include "library/RegistroLibreria.h"
#include "model/RegistroModelo.h"
#include "platform/ContextoProceso.h"
#include "platform/FicheroTexto.h"
#include "platform/PaginasGrandes.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"
#include "results/Resultados.h"
#include "usage/RegistroClasesUso.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace bench {

namespace fs = std::filesystem;


// Every occurrence of `desde` in `texto` replaced by `hasta`.
inline std::string reemplazar(std::string texto, const std::string& desde, const std::string& hasta) {
    for (std::size_t p = texto.find(desde); p != std::string::npos; p = texto.find(desde, p + hasta.size()))
        texto.replace(p, desde.size(), hasta);
    return texto;
}

// The text from the line holding `desde` up to (not including) the line holding `hasta`.
inline std::string tramo(const std::string& texto, const std::string& desde, const std::string& hasta) {
    const std::size_t ini = texto.rfind('\n', texto.find(desde)) + 1;
    const std::size_t fin = texto.rfind('\n', texto.find(hasta, ini)) + 1;
    return texto.substr(ini, fin - ini);
}

// The x of every vertex `=( x, y )` of `texto` moved by `dx` (whole metres).
inline std::string desplazarVertices(std::string texto, int dx) {
    if (dx == 0) return texto;
    for (std::size_t p = texto.find("=( "); p != std::string::npos; p = texto.find("=( ", p + 1)) {
        const std::size_t coma = texto.find(',', p);
        const int x = std::stoi(texto.substr(p + 3, coma - (p + 3))) + dx;
        texto.replace(p + 3, coma - (p + 3), std::to_string(x));
    }
    return texto;
}

// Floors of one tower: its roof stays under 1,500 m, as every coordinate of a building
// must stay under 2,000 m.
inline constexpr int kPlantasPorTorre = 500;

// The example with its floor (and the floor's outlines) repeated until `espacios` spaces:
// floor k is "Pk" at 3 m over floor k - 1, in towers of kPlantasPorTorre floors that
// stand in a row 20 m apart, each on the ground.
inline std::string generarProyecto(int espacios) {
    const std::string ejemplo = leerFicheroBytes(ZENDA_EJEMPLO);
    const std::string poligonos = tramo(ejemplo, "\"P01_E01\" = POLYGON", "TEMPLARY");
    const std::string planta = tramo(ejemplo, "\"P01\" = FLOOR", "$ Final del fichero");
    std::string todosPoligonos, todasPlantas;
    for (int k = 1; 2 * (k - 1) < espacios; ++k) {
        const int torre = (k - 1) / kPlantasPorTorre, piso = (k - 1) % kPlantasPorTorre;
        char nombre[16], anterior[16], z[48];
        std::snprintf(nombre, sizeof nombre, "P%04d", k);
        std::snprintf(anterior, sizeof anterior, "P%04d", k - 1);
        std::snprintf(z, sizeof z, "      Z             = %15d\n", 3 * piso);
        todosPoligonos += desplazarVertices(reemplazar(poligonos, "P01", nombre), 20 * torre);
        std::string p = reemplazar(planta, "P01", nombre);
        p = reemplazar(p, "      Z             =               0\n", z);
        if (piso > 0) p = reemplazar(p, "PREVIOUS      =  \"\"", std::string("PREVIOUS      =  \"") + anterior + "\"");
        todasPlantas += p;
    }
    std::string t = ejemplo;
    t.replace(t.find(planta), planta.size(), todasPlantas);
    t.replace(t.find(poligonos), poligonos.size(), todosPoligonos);
    return t;
}

// The scratch tree with its config.ini (LIB the installed libraries, read in place).
inline const fs::path& carpetaBench() {
    static const fs::path base = [] {
        const fs::path b = fs::temp_directory_path() / "bench_proyecto";
        for (const char* c : {"Datos", "Temporal", "Meteo", "Resultados"}) fs::create_directories(b / c);
        fs::copy_file(fs::path(ZENDA_DATOS) / "Meteo" / "Localidades", b / "Meteo" / "Localidades",
                      fs::copy_options::overwrite_existing);
        std::ofstream(b / "config.ini", std::ios::binary)
            << "MET = Meteo/\nTMP = Temporal/\nRES = Resultados/\nDAT = Datos/\nLIB = \"" << ZENDA_DATOS
            << "/Librerias/\"\n";
        return b;
    }();
    return base;
}

// One open and write in a process context of its own, with the classes of every library
// and a quiet UI port; the model ends with it.
class Iteracion {
public:
    Iteracion() {
        OpcionesDirectorios o = OpcionesDirectorios::programa();
        o.carpeta = carpetaBench().string();
        o.cambiarCarpetaActual = false;
        o.leerRegistro = false;
        o.avisarUsuario = false;
        ponOpcionesDirectorios(o);
        registrarClasesModelo();
        registrarLibreriaConstruccion();
        registrarClasesUso();
        registrarClasesProyecto();
        registrarClasesResultados();
        dameFicheroLog()->inicializar();
        proyecto = std::make_unique<Proyecto>();
    }
    ~Iteracion() { proyecto.reset(); }

    std::unique_ptr<Proyecto> proyecto;
    // Messages shown to the user so far: a generated project reads without any.
    std::size_t mensajes() const { return puerto_.numeroMensajes(); }

private:
    PuertoUIGuion puerto_;
    ContextoProceso contexto_;
    PuertoUIInstalado instalado_{puerto_};
};

// The generated project of `espacios` spaces written into the scratch tree; its path.
inline std::string escribirProyectoGenerado(int espacios) {
    const std::string fichero =
        (carpetaBench() / "Datos" / ("Bench" + std::to_string(espacios) + ".CTE")).string();
    std::ofstream(fichero, std::ios::binary) << generarProyecto(espacios);
    return fichero;
}

// The main of a project benchmark: the heap marked for huge pages first, as the programs
// that open projects do, then the benchmarks the command line chose.
inline int ejecutar(int argc, char** argv) {
    reservarMontonConPaginasGrandes(kReservaMontonProyecto);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
