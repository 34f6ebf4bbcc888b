#pragma once

#include "common/LeerBDL.h"
#include "engine/nucleo/FinCalculo.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/ValoresPorDefecto.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

using holva::FinCalculo;
using holva::Global2;
using holva::ValoresPorDefecto;

// The engine's test defaults (those of the shell's tests).
// A whole file as bytes.
inline std::string leerFicheroTexto(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

inline std::string datosMotor(const std::string& nombre) {
    std::string datos = ZENDA_TEST_DATA;
    return datos.substr(0, datos.rfind("/engine/") + 8) + "nucleo/tests/data/" + nombre;
}

inline const ValoresPorDefecto& defectosMotor() {
    static ValoresPorDefecto d(datosMotor("defectos.inp"));
    return d;
}

inline std::string rutaPrueba(const std::string& nombre) {
    return std::string(ZENDA_TEST_TMP) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
           nombre;
}

// A run context over `parametros` (run period and the like), logging to the test's TMP.
inline std::unique_ptr<Global2> contextoPrueba(const std::string& parametros = "") {
    auto g = std::make_unique<Global2>(rutaPrueba("Error.log"));
    g->leerParametros(LeerBDL::desdeTexto(parametros + "\n"), rutaPrueba("newBDL.inp"), defectosMotor());
    return g;
}

inline std::string logPrueba() { return leerFicheroTexto(rutaPrueba("Error.log")); }

// Runs `accion`, which must end the run with exit 3; answers what reaches Error.log: the
// run log, or the message that main writes there when the run log did not take it.
template <class F> std::string finDeCalculo(F accion) {
    try {
        accion();
    } catch (const FinCalculo& e) {
        EXPECT_EQ(e.dameCodigo(), 3);
        return e.estaRegistrado() ? logPrueba() : e.what();
    }
    ADD_FAILURE() << "no FinCalculo";
    return {};
}
