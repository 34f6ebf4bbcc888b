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

// Values of the kinds the files carry, in the range the fast texts cover and around it:
// random doubles and floats from 1e-7 to 1e10, short decimals (k / 10^j), values a hair
// from a tie of the last digit (of "%f"'s sixth decimal too, up to 1e12), and exact ties;
// every precision from 1 to 10.
TEST(NumeroC, DecimalesComoPrintf) {
    std::uint64_t estado = 0x243F6A8885A308D3ull;
    auto aleatorio = [&estado] {
        estado = estado * 6364136223846793005ull + 1442695040888963407ull;
        return estado >> 11;
    };
    const double potencias[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
    int fallos = 0;
    for (int i = 0; i < 350000 && fallos < 20; ++i) {
        const double u = double(aleatorio()) / double(1ull << 53);
        const double entero = double(aleatorio() % 2000000000ull);
        const double escala = potencias[aleatorio() % 13];
        double v = 0;
        switch (i % 7) {
            case 0: v = std::pow(10.0, -7 + 17 * u); break;
            case 1: v = static_cast<float>(std::pow(10.0, -7 + 17 * u)); break;
            case 2: v = entero / escala; break;
            case 3: v = static_cast<float>(entero / escala); break;
            case 4: v = (entero + 0.5) / escala; break;
            case 5: v = (double(aleatorio() % 1000000000000000000ull) + 0.5) / 1e6; break;
            default: v = std::nextafter((entero + 0.5) / escala, i % 12 < 6 ? 0.0 : 1e300); break;
        }
        if (i % 5 == 0) v = -v;
        const int cifras = 1 + int(aleatorio() % 10), ancho = i % 2 ? 14 : 0;
        const std::string g = NumeroC::g(v, ancho, cifras).c_str(), f = NumeroC::f(v).c_str();
        if (g != printfG(v, ancho, cifras) || f != printfF(v)) {
            ADD_FAILURE() << printfG(v, 0, 17) << " cifras " << cifras << ": " << g << " / " << printfG(v, ancho, cifras)
                          << ", " << f << " / " << printfF(v);
            ++fallos;
        }
    }
    // Exact ties of the last digit, which the rounding to even decides.
    const double empates[] = {0.5, 1.5, 2.5, 1234567.5, 2345678.5, 0.0001220703125, 1.25, 0.375, 8.125, 4095.5,
                              9999999.5, 999999.5, 0.000030517578125, 1e-4 + 0.5e-10, 9999995.0, 0.00012345675};
    for (double v : empates)
        for (int cifras = 1; cifras <= 10; ++cifras) {
            SCOPED_TRACE(printfG(v, 0, 17) + " cifras " + std::to_string(cifras));
            EXPECT_EQ(NumeroC::g(v, 14, cifras).c_str(), printfG(v, 14, cifras));
            EXPECT_EQ(NumeroC::g(-v, 0, cifras).c_str(), printfG(-v, 0, cifras));
            EXPECT_EQ(NumeroC::f(v).c_str(), printfF(v));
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
