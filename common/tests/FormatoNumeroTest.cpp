// Number texts of single-precision values: widened general text, "%g" of stored lists,
// patterns with the regional separator and the first-comma turn for files.
#include "common/FormatoNumero.h"
#include "common/ConfiguracionRegional.h"
#include "platform/ContextoProceso.h"

#include <gtest/gtest.h>

// The general text shows the binary error of the float widened to double.
TEST(FormatoNumero, FlotanteEnsanchado) {
    struct Caso { char separador; float valor; std::string texto, conPunto; };
    const Caso casos[] = {
        {'.', 0.7f, "0.699999988079071", "0.699999988079071"},
        {'.', 2.6f, "2.59999990463257", "2.59999990463257"},
        {'.', 11 / 2.8f, "3.92857146263123", "3.92857146263123"},
        {',', 0.1f, "0,100000001490116", "0.100000001490116"},
        {',', 0.9f, "0,899999976158142", "0.899999976158142"},
        {'.', 1.0f, "1", "1"},
        {',', 2.0f, "2", "2"},
        {'.', -1.5f, "-1.5", "-1.5"},
        {'.', 1e16f, "1.00000002725642e+16", "1.00000002725642e+16"},   // 10000000272564224
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        ContextoProceso contexto;
        ConfiguracionRegional::ponSeparadorDecimal(c.separador);
        EXPECT_EQ(FormatoNumero::flotante(c.valor), c.texto);
        EXPECT_EQ(FormatoNumero::flotanteConPunto(c.valor), c.conPunto);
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
