/*
 * Fixes the text form of code values through tables of cases: writing a number in full or with one
 * decimal, swapping the decimal separator of a text, and telling whether a text is a number. The
 * separator is passed to each call, so the tests depend on no regional setting.
 */
#include "writer/TextoCodigo.h"

#include <gtest/gtest.h>

// The float-to-text form of installation, report and line codes.
TEST(TextoCodigo, Flotante)
{
    struct Caso { long double valor; char separador; const char* texto; };
    // Fifteen significant digits are kept: 123456789012345 is written plainly, while the sixteen
    // digits of 1234567890123456 turn into an exponent form whose mantissa is rounded to end in
    // 346. On the small side 0.00001 is still plain and 0.000001 becomes "1E-6".
    const Caso casos[] = {
        {0.0L, '.', "0"},
        {5185.6409L, '.', "5185.6409"},
        {5185.6409L, ',', "5185,6409"},
        {-2.5L, '.', "-2.5"},
        {100.0L, '.', "100"},
        {0.00001L, '.', "0.00001"},
        {0.000001L, '.', "1E-6"},
        {1.5e-7L, '.', "1.5E-7"},
        {1e20L, '.', "1E20"},
        {123456789012345.0L, '.', "123456789012345"},
        {1234567890123456.0L, '.', "1.23456789012346E15"},
        {1.0L / 3.0L, '.', "0.333333333333333"},
        {2.0L / 3.0L, '.', "0.666666666666667"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(TextoCodigo::flotante(c.valor, c.separador), c.texto);
    }
}

// The picture "0.0" of weather codes: one decimal, halves away from zero, no "-0.0".
TEST(TextoCodigo, UnDecimal)
{
    struct Caso { long double valor; char separador; const char* texto; };
    // 0.25 is exact in binary, so it is a true half and tests the rounding rule itself. -0.01
    // rounds to zero and must lose its sign.
    const Caso casos[] = {
        {0.0L, '.', "0.0"},
        {252.6619L, '.', "252.7"},
        {252.6619L, ',', "252,7"},
        {0.25L, '.', "0.3"},
        {-0.25L, '.', "-0.3"},
        {-0.01L, '.', "0.0"},
        {-4.2994L, '.', "-4.3"},
        {1234567.04L, '.', "1234567.0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(TextoCodigo::unDecimal(c.valor, c.separador), c.texto);
    }
}

// A code read back gets the current separator in place of its first other one.
TEST(TextoCodigo, AjustarSeparador)
{
    struct Caso { const char* leido; char separador; const char* ajustado; };
    const Caso casos[] = {
        {"5185.6409", ',', "5185,6409"},
        {"5185,6409", '.', "5185.6409"},
        {"5185.6409", '.', "5185.6409"},
        {"1.2.3", ',', "1,2.3"},
        {"1,5,3", ',', "1,5,3"},
        {"", ',', ""},
        {"1E20", ',', "1E20"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.leido);
        // The adjustment works in place, so the literal is copied first.
        std::string texto = c.leido;
        TextoCodigo::ajustarSeparador(texto, c.separador);
        EXPECT_EQ(texto, c.ajustado);
    }
}

TEST(TextoCodigo, EsNumero)
{
    struct Caso { const char* texto; char separador; bool numero; };
    // The whole text must be a number with the given separator: "12x" fails on its tail, and an
    // exponent is accepted.
    const Caso casos[] = {
        {"252.7", '.', true}, {"-4.3", '.', true}, {"252,7", ',', true},
        {"252,7", '.', false}, {"252.7", ',', false}, {"", '.', false},
        {"abc", '.', false}, {"12x", '.', false}, {"1E20", '.', true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(TextoCodigo::esNumero(c.texto, c.separador), c.numero);
    }
}
