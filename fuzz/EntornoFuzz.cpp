#include "EntornoFuzz.h"

#include "common/Directorios.h"
#include "common/FicheroLog.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fuzz {

const std::string& carpeta() {
    static const std::string c = [] {
        const auto raiz = std::filesystem::temp_directory_path() / ("zenda_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(raiz);
        return raiz.string() + "/";
    }();
    return c;
}

std::string configInstalada() {
    std::string ini = "LIB = \"" ZENDA_LIBRERIAS "/\"\nMET = \"" ZENDA_METEO "/\"\n";
    for (const char* clave : {"TMP", "DAT", "RES", "DOC", "IMG"}) ini += std::string(clave) + " = \"" + carpeta() + "\"\n";
    return ini;
}

CasoFuzz::CasoFuzz(const std::string& config) {
    std::string ini = config;
    if (ini.empty())
        for (const char* clave : {"LIB", "MET", "TMP", "DAT", "RES"}) ini += std::string(clave) + " = \"" + carpeta() + "\"\n";
    std::ofstream(carpeta() + "config.ini", std::ios::binary) << ini;
    OpcionesDirectorios o = OpcionesDirectorios::programa();
    o.carpeta = carpeta();
    o.cambiarCarpetaActual = false;
    o.leerRegistro = false;
    o.avisarUsuario = false;
    ponOpcionesDirectorios(o);
    dameFicheroLog()->inicializar();
}

std::string escribir(const std::string& nombre, const uint8_t* datos, std::size_t largo) {
    const std::string ruta = carpeta() + nombre;
    std::ofstream(ruta, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(datos),
                                                                  static_cast<std::streamsize>(largo));
    return ruta;
}

}  // namespace fuzz
