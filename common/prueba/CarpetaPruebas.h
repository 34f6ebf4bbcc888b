#pragma once

// Test support shared by the test programs: the program's folder settings pointed at a
// test's own tree, and whole files as bytes.
#include <fstream>
#include <iterator>
#include <string>

#include "common/Directorios.h"

// The program's folder settings on `carpeta` (its config.ini), without changing the
// working folder or reading the registry.
inline OpcionesDirectorios opcionesCarpetaPruebas(const std::string& carpeta, bool avisarUsuario = true) {
    OpcionesDirectorios o = OpcionesDirectorios::programa();
    o.carpeta = carpeta;
    o.cambiarCarpetaActual = false;
    o.leerRegistro = false;
    o.avisarUsuario = avisarUsuario;
    return o;
}

// Those settings for the process context in force.
inline void ponCarpetaPruebas(const std::string& carpeta, bool avisarUsuario = true) {
    ponOpcionesDirectorios(opcionesCarpetaPruebas(carpeta, avisarUsuario));
}

// The file's bytes ("" when it cannot be read).
inline std::string leerBytesFichero(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}
