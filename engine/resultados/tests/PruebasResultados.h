#pragma once

#include "common/LeerBDL.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/ValoresPorDefecto.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace holva {

// Files of the running test only.
inline std::string rutaPrueba(const std::string& nombre) {
    return std::string(ZENDA_TEST_TMP) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
           nombre;
}

inline std::string leerFichero(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

inline void escribirFichero(const std::string& ruta, const std::string& texto) {
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f << texto;
}

// The engine's test defaults.
inline const ValoresPorDefecto& defectosPrueba() {
    static ValoresPorDefecto d(std::string(ZENDA_TEST_DATA) + "/../../../nucleo/tests/data/defectos.inp");
    return d;
}

// A run context that has read `descripcion`; its logs go to the test's TMP files.
inline void leerContexto(Global2& g, const std::string& descripcion) {
    g.leerParametros(LeerBDL::desdeTexto(descripcion), rutaPrueba("newBDL.inp"), defectosPrueba());
}

}  // namespace holva
