// Number texts of the records: the same bytes printf writes, for the values files hold.
#include "model/TextoNumero.h"

#include "common/prueba/Ficheros.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

std::string conPrintf(double valor, int ancho, int cifras) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%*.*g", ancho, cifras, valor);
    return buf;
}

std::string conTextoCifras(double valor, int ancho, int cifras) {
    char buf[64];
    return std::string(buf, textoCifrasEn(buf, valor, ancho, cifras));
}

}  // namespace

// Rounding to seven digits, the change to exponents at 1e-5 and 1e7, negative zero and
// values no file should hold but a broken model may: each as printf writes it.
TEST(TextoNumero, CifrasComoPrintf) {
    const double valores[] = {0.0, -0.0, 1.0, -1.5, 0.1f, 1.0 / 3.0, 2.0f / 3.0f, 123456.75, 1234567.5,
                              9999999.5, 1e7, 12345678.0, 0.0001, 0.00001, 0.000012345678, 1e-30, -4.4f,
                              3.4028234663852886e38, 1.17549435e-38, 5e-324, 1e300,
                              std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                              std::nan("")};
    for (const double v : valores) {
        for (const int ancho : {0, 14}) {
            SCOPED_TRACE(conPrintf(v, ancho, 7));
            EXPECT_EQ(conTextoCifras(v, ancho, 7), conPrintf(v, ancho, 7));
        }
    }
    // Single-precision values over many magnitudes, as the model stores them.
    std::mt19937 azar(68);
    std::uniform_real_distribution<float> mantisa(-10.0f, 10.0f);
    std::uniform_int_distribution<int> exponente(-12, 12);
    for (int i = 0; i < 20000; ++i) {
        const double v = static_cast<double>(mantisa(azar) * std::pow(10.0f, static_cast<float>(exponente(azar))));
        ASSERT_EQ(conTextoCifras(v, 14, 7), conPrintf(v, 14, 7)) << v;
    }
}

// A record line is what fprintf writes with the same head and value, long heads included.
TEST(TextoNumero, LineaRealComoFprintf) {
    struct Caso { std::string sangria, clave; double valor; };
    const Caso casos[] = {
        {"                        ", "X              = ", 2.5},
        {"", "                  Z             = ", -0.125},
        {"   ", "AREA = ", 1234567.891},
        {std::string(200, ' '), "LARGO = ", 1.0 / 3.0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.clave);
        const std::string esperado = prueba::escrito([&](FILE* f) {
            std::fprintf(f, "%s%s%14.7g\n", c.sangria.c_str(), c.clave.c_str(), c.valor);
        });
        EXPECT_EQ(prueba::escrito([&](FILE* f) { escribirLineaReal(f, c.sangria, c.clave, c.valor); }), esperado);
    }
    EXPECT_EQ(prueba::escrito([](FILE* f) { escribirLineaReal(f, "A = ", 7.0); }),
              prueba::escrito([](FILE* f) { std::fprintf(f, "A = %14.7g\n", 7.0); }));
}
