#pragma once

#include "common/LeerBDL.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/ValoresPorDefecto.h"
#include "engine/nucleo/tests/PruebasMotor.h"

#include <gtest/gtest.h>

#include <deque>
#include <span>
#include <string>
#include <vector>

namespace holva {

// Files of the running test only.
inline std::string rutaPrueba(const std::string& nombre) {
    return std::string(ZENDA_TEST_TMP) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
           nombre;
}

// `horas` hours of `valor`, kept for the whole test program as the zones keep their series
// for the post-processing.
inline std::span<const float> serieConstante(float valor, int horas = 8760) {
    static std::deque<std::vector<float>> series;
    return series.emplace_back(size_t(horas), valor);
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
