// Number texts of the input files: the same bytes as printf's, whatever the value.
#include "platform/NumeroC.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

namespace {

std::string printfG(double v, int ancho, int cifras) {
    char t[512];
    std::snprintf(t, sizeof t, "%*.*g", ancho, cifras, v);
    return t;
}

std::string printfF(double v) {
    char t[512];
    std::snprintf(t, sizeof t, "%f", v);
    return t;
}

// Values where a text could go wrong: ties of the last digit, the switch to exponents
// at 1e-5 and 1e7, carries that add a digit, signed zero, subnormals, the largest
// double and the values that are no number.
TEST(NumeroC, ComoPrintf) {
    struct Caso { double valor; int ancho; int cifras; };
    const Caso casos[] = {
        {0.0, 14, 7}, {-0.0, 14, 7}, {1.0, 14, 7}, {-2.5, 14, 7}, {0.6, 14, 7},
        {static_cast<double>(0.1f), 14, 7}, {static_cast<double>(4.4f), 14, 7}, {1e-5, 14, 7},
        {9.9999995e-5, 14, 7}, {0.0001, 14, 7}, {9999999.0, 14, 7}, {9999999.5, 14, 7},
        {99999995.0, 14, 7}, {1e7, 14, 7}, {123456789.0, 14, 7}, {0.125, 0, 2}, {0.375, 0, 2},
        {2.5, 0, 1}, {3.5, 0, 1}, {1.00000005, 14, 8}, {1.0 / 3.0, 14, 15}, {2.0 / 3.0, 0, 7},
        {-1234.5678, 14, 7}, {std::numeric_limits<double>::denorm_min(), 14, 7},
        {std::numeric_limits<double>::max(), 14, 7}, {std::numeric_limits<double>::max(), 0, 17},
        {12.0, 30, 7}, {12.0, 0, 0}, {std::numeric_limits<double>::infinity(), 14, 7},
        {-std::numeric_limits<double>::infinity(), 14, 7}, {std::nan(""), 14, 7},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(printfG(c.valor, 0, 17) + " ancho " + std::to_string(c.ancho) + " cifras " +
                     std::to_string(c.cifras));
        const NumeroC g = NumeroC::g(c.valor, c.ancho, c.cifras), f = NumeroC::f(c.valor);
        EXPECT_EQ(g.c_str(), printfG(c.valor, c.ancho, c.cifras));
        EXPECT_EQ(f.c_str(), printfF(c.valor));
        EXPECT_EQ(g.vista(), g.c_str());
        EXPECT_EQ(f.vista(), f.c_str());
    }
}

// Every stored value is a float: a sweep over float bit patterns of every exponent.
TEST(NumeroC, FloatsComoPrintf) {
    std::uint32_t bits = 0x9E3779B9u;
    int distintos = 0;
    for (int i = 0; i < 200000 && distintos < 20; ++i) {
        bits = bits * 1664525u + 1013904223u;
        const float valor = std::bit_cast<float>(bits);
        if (!std::isfinite(valor)) continue;
        const double v = valor;
        const bool igual = NumeroC::g(v).c_str() == printfG(v, 14, 7) &&
                           NumeroC::g(v, 0, 7).c_str() == printfG(v, 0, 7) &&
                           (std::fabs(v) > 1e20 || NumeroC::f(v).c_str() == printfF(v));
        if (!igual) {
            ADD_FAILURE() << printfG(v, 0, 17) << ": " << NumeroC::g(v).c_str() << " / " << printfG(v, 14, 7);
            ++distintos;
        }
    }
}

// Whole numbers, the sign and the extremes included.
TEST(NumeroC, EnterosComoPrintf) {
    const long long casos[] = {0, 7, -7, 12, 100, -2147483648LL, std::numeric_limits<long long>::max(),
                               std::numeric_limits<long long>::min()};
    for (long long c : casos) {
        SCOPED_TRACE(c);
        char t[32];
        std::snprintf(t, sizeof t, "%lld", c);
        const NumeroC d = NumeroC::d(c);
        EXPECT_STREQ(d.c_str(), t);
        EXPECT_EQ(d.vista(), t);
    }
}

}  // namespace
