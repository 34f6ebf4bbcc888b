// The zone hour files' " %f" numbers: the bytes printf writes, for every kind of value.
#include "engine/nucleo/TextoFijo.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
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
    char texto[maxFijo];
    return std::string(texto, escribirFijo(texto, v));
}

// The float C++ reads the text back as.
float releido(const std::string& texto) {
    float v = 0.0f;
    EXPECT_EQ(std::from_chars(texto.data() + 1, texto.data() + texto.size(), v).ec, std::errc()) << texto;
    return v;
}

// The same bytes as the double's text, and the float they read back as, bit for bit, with
// or without the text.
void comprobarLeido(float v) {
    char texto[maxFijo];
    float leido = 0.0f;
    const std::string escrito(texto, escribirFijoLeido(texto, v, leido));
    SCOPED_TRACE(escrito);
    EXPECT_EQ(escrito, fijo(double(v)));
    const float esperado = releido(escrito);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(leido), std::bit_cast<std::uint32_t>(esperado));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(leidoFijo(v)), std::bit_cast<std::uint32_t>(esperado));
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

// What a float's text reads back as: rounded to six decimals, ties of the seventh, signed
// zeros, sizes where the decimals reach below a float's last place, infinities and NaNs.
TEST(TextoFijo, FloatReleido) {
    const float casos[] = {
        0.0f, -0.0f, 1.0f, -1.0f, 0.1f, -0.1f, 0.0000005f, -0.0000004f, 1e-7f, -1e-30f, 0.4999995f, 1.0f / 3.0f,
        -2.0f / 3.0f, 123.456789f, -98765.4321f, 262144.03f, 8388607.5f, 16777215.0f, 1e9f, 9.0e9f, 9.1e9f,
        -3.4e12f, std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
        std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    for (float v : casos) comprobarLeido(v);
    for (float nan : {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::quiet_NaN()}) {
        char texto[maxFijo];
        float leido = 0.0f;
        escribirFijoLeido(texto, nan, leido);
        EXPECT_TRUE(std::isnan(leido));
        EXPECT_EQ(std::signbit(leido), std::signbit(nan));
        EXPECT_TRUE(std::isnan(leidoFijo(nan)));
        EXPECT_EQ(std::signbit(leidoFijo(nan)), std::signbit(nan));
    }
    std::mt19937 azar(7);
    std::uniform_int_distribution<std::uint32_t> bits;
    for (int i = 0; i < 200000; ++i) {
        const float v = std::bit_cast<float>(bits(azar));
        if (!std::isnan(v)) comprobarLeido(v);
    }
}
