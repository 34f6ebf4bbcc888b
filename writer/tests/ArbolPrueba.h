#pragma once

#include <filesystem>
#include <string>

#include "common/prueba/Ficheros.h"
#include "platform/Rutas.h"

// The staged folder tree of the tests (config.ini, Librerias, Meteo, Documentos) copied
// afresh beside the test program, where the folder table looks for config.ini.
inline std::filesystem::path montarArbolPrueba()
{
    namespace fs = std::filesystem;
    const fs::path programa = dameCarpetaPrograma();
    for (const char* entrada : {"config.ini", "Librerias", "Meteo", "Documentos", "Otros"})
        fs::remove_all(programa / entrada);
    fs::copy(fs::path(ZENDA_TEST_DATA) / "arbol", programa,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::create_directories(programa / "Otros");
    return programa;
}

using prueba::escribirBytes;
using prueba::leerBytes;

// Changes the value of the byte at `posicion` by one.
inline void cambiarUnByte(const std::filesystem::path& ruta, std::size_t posicion)
{
    std::string bytes = leerBytes(ruta);
    bytes.at(posicion) = static_cast<char>(bytes[posicion] + 1);
    escribirBytes(ruta, bytes);
}
