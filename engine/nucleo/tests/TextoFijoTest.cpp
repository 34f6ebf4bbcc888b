// The zone hour files' " %f" numbers: the bytes printf writes, for every kind of value.
#include "engine/nucleo/TextoFijo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using namespace holva;

namespace {

std::string comoPrintf(double v) {
    char texto[400];
    std::snprintf(texto, sizeof texto, " %f", v);
    return texto;
}

std::string fijo(double v) {
    std::string linea = "x";
    anadirFijo(linea, v);
    return linea.substr(1);
}

}  // namespace

TEST(TextoFijo, ComoPrintfEnLosCasosLimite) {
    const double casos[] = {
        0.0, -0.0, 1.0, -1.0, 0.5, 1.0 / 128, -1.0 / 128, 3.0 / 128, 5.0 / 128,   // exact ties of the 7th decimal
        0.0000005, 0.0000015, -0.0000005, 0.00000049999999999, 0.4999995, 999999.9999995, 999999.9999994999,
        1e-7, -1e-7, 1e-300, -1e-300, std::numeric_limits<double>::denorm_min(), 123456.789, -98765.4321,
        9.9999999999e11, -9.9999999999e11, 1e12, -1e12, 1.5e15, 3e22, -7e200, 1e308,
        double(std::numeric_limits<float>::max()), double(std::numeric_limits<float>::min()),
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(), double(0.1f), double(-22.5f), double(1013.25f)};
    for (double v : casos) {
        SCOPED_TRACE(comoPrintf(v));
        EXPECT_EQ(fijo(v), comoPrintf(v));
    }
}

// The values the files carry are floats: every exponent a load or temperature can take,
// with random significands, and random doubles of every size around a millionth.
TEST(TextoFijo, ComoPrintfEnValoresAlAzar) {
    std::mt19937_64 azar(40);
    std::uniform_int_distribution<int> exponente(-40, 45);
    std::uniform_real_distribution<double> significando(-2.0, 2.0);
    int distintos = 0;
    for (int i = 0; i < 300000 && distintos < 5; ++i) {
        const double d = std::ldexp(significando(azar), exponente(azar));
        for (double v : {double(float(d)), d, std::nearbyint(d * 1e6) / 1e6, (std::floor(d * 1e6) + 0.5) / 1e6}) {
            if (fijo(v) == comoPrintf(v)) continue;
            ++distintos;
            ADD_FAILURE() << comoPrintf(v) << " written as " << fijo(v);
        }
    }
}
