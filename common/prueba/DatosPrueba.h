#pragma once

// The fixtures (tests/data) and the scratch folder of the test program being built, which
// its target defines as ZENDA_TEST_DATA and ZENDA_TEST_TMP.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/prueba/Ficheros.h"

namespace prueba {

inline std::string datos(const std::string& nombre) { return std::string(ZENDA_TEST_DATA) + "/" + nombre; }

inline std::string temporal(const std::string& nombre) { return std::string(ZENDA_TEST_TMP) + "/" + nombre; }

// Compares with the golden file `nombre` of the fixtures; a differing text is left under
// the same name in the scratch folder.
inline void compararConReferencia(const std::string& texto, const std::string& nombre) {
    compararConDorado(texto, datos(nombre), temporal(nombre));
}

// A fresh, empty folder of the scratch folder named after the running test, with '/'.
inline std::string carpetaDeLaPrueba() {
    namespace fs = std::filesystem;
    const fs::path carpeta = fs::path(ZENDA_TEST_TMP) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
    return carpeta.string() + "/";
}

}  // namespace prueba
