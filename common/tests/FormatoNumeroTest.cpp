// Number texts of single-precision values: shortest text that reads back, "%g" of stored lists,
// patterns with the regional separator and the first-comma turn for files.
#include "common/FormatoNumero.h"
#include "common/ConfiguracionRegional.h"
#include "platform/ContextoProceso.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// A float is written with the fewest digits (six at least) that read back as the same float:
// what was typed, never the binary error of the value widened to double.
TEST(FormatoNumero, FlotanteMasCorto) {
    struct Caso { char separador; float valor; std::string texto, conPunto; };
    const Caso casos[] = {
        {'.', 0.7f, "0.7", "0.7"},
        {'.', 0.8f, "0.8", "0.8"},
        {',', 0.66f, "0,66", "0.66"},
        {'.', 18.4f, "18.4", "18.4"},
        {'.', 2.6f, "2.6", "2.6"},
        {'.', 11 / 2.8f, "3.9285715", "3.9285715"},   // as many digits as the float needs
        {',', 0.1f, "0,1", "0.1"},
        {'.', 1.0f, "1", "1"},
        {',', 2.0f, "2", "2"},
        {'.', -1.5f, "-1.5", "-1.5"},
        {'.', 100000.0f, "100000", "100000"},         // no exponent below a million
        {'.', 1234567.0f, "1234567", "1234567"},
        {'.', 1e16f, "1e+16", "1e+16"},
        {'.', 1e6f, "1000000", "1000000"},            // plain digits from a million up
        {',', 1.5e7f, "15000000", "15000000"},
        {'.', -2e6f, "-2000000", "-2000000"},
        {'.', 1e11f, "100000000000", "100000000000"},
        {',', 1234567.5f, "1234567,5", "1234567.5"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        ContextoProceso contexto;
        ConfiguracionRegional::ponSeparadorDecimal(c.separador);
        EXPECT_EQ(FormatoNumero::flotante(c.valor), c.texto);
        EXPECT_EQ(FormatoNumero::flotanteConPunto(c.valor), c.conPunto);
    }
}

// Any float, and any double, reads back from its text as itself.
TEST(FormatoNumero, IdaYVueltaSinPerdida) {
    std::uint32_t semilla = 12345;
    for (int i = 0; i < 20000; ++i) {
        semilla = semilla * 1664525u + 1013904223u;
        float f;
        std::memcpy(&f, &semilla, sizeof f);
        if (!std::isfinite(f)) continue;
        const std::string t = FormatoNumero::flotanteConPunto(f);
        SCOPED_TRACE(t);
        ASSERT_EQ(std::strtof(t.c_str(), nullptr), f);
        ASSERT_LE(t.size(), 15u);
        const double d = static_cast<double>(f) * 1.000000123;
        ASSERT_EQ(std::strtod(FormatoNumero::dobleConPunto(d).c_str(), nullptr), d);
    }
}

// A double bound of a message in plain digits: "de 0 a 100000000000", not "1e+11".
TEST(FormatoNumero, DobleSinExponente) {
    struct Caso { double valor; std::string texto; };
    const Caso casos[] = {
        {1e11, "100000000000"}, {1e6, "1000000"}, {-1e6, "-1000000"}, {12345678.25, "12345678.25"},
        {0.00001, "1e-05"}, {1e16, "1e+16"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(FormatoNumero::dobleConPunto(c.valor), c.texto);
    }
}

// "%g" keeps six significant digits and a point whatever the regional separator.
TEST(FormatoNumero, GeneralDeSeisCifras) {
    struct Caso { double valor; std::string texto; };
    const Caso casos[] = {
        {123.4567, "123.457"}, {0.00001, "1e-05"}, {0.25, "0.25"},
        {0.123456789, "0.123457"}, {1500, "1500"}, {-5, "-5"}, {0, "0"}, {1e16, "1e+16"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        ContextoProceso contexto;
        ConfiguracionRegional::ponSeparadorDecimal(',');
        EXPECT_EQ(FormatoNumero::general(c.valor), c.texto);
    }
}

TEST(FormatoNumero, PatronConSeparadorRegional) {
    struct Caso { char separador; double valor; int decimales; std::string texto; };
    const Caso casos[] = {
        {'.', 0.87f, 1, "0.9"}, {',', 0.87f, 1, "0,9"},
        {'.', 11.26f, 1, "11.3"}, {',', 0.9f, 2, "0,90"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        ContextoProceso contexto;
        ConfiguracionRegional::ponSeparadorDecimal(c.separador);
        EXPECT_EQ(FormatoNumero::patron(c.valor, c.decimales), c.texto);
    }
}

TEST(FormatoNumero, SoloLaPrimeraComa) {
    struct Caso { std::string texto, esperado; };
    const Caso casos[] = {
        {"1,2,3", "1.2,3"}, {"1,5", "1.5"}, {"2", "2"}, {"2.5", "2.5"}, {"", ""}, {",", "."},
        {"a,b", "a.b"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(FormatoNumero::cambiarComaPorPunto(c.texto), c.esperado);
    }
}
