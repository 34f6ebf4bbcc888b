#pragma once

#include "common/LeerBDL.h"
#include "engine/nucleo/FinCalculo.h"
#include "engine/nucleo/ValoresPorDefecto.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

// Small helpers of the window and glazing tests.
inline const holva::ValoresPorDefecto& defectosPrueba() {
    static const holva::ValoresPorDefecto d(std::string(ZENDA_TEST_DATA) + "/defectos.inp");
    return d;
}

// The message of the fatal check that `accion` ends with; empty when it does not end.
inline std::string mensajeFatal(const std::function<void()>& accion) {
    try {
        accion();
    } catch (const holva::FinCalculo& e) {
        EXPECT_EQ(e.dameCodigo(), 3);
        return e.what();
    }
    return {};
}

inline std::string leerFichero(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}
