// A number box's text checked against its field's range, the message naming the field.
#include "common/CampoNumero.h"

#include <gtest/gtest.h>

// Runs texts through comprobar and checks its three outputs: the verdict, the parsed number and
// the message. The first test covers parsing and an inclusive range, the second covers bounds that
// began as floats. Expected messages are Latin-1 bytes written as hex escapes, so the letter after
// an escape must not be a hex digit.
TEST(CampoNumero, NumeroDelIntervaloOMensajeConSuCampo) {
    const CampoNumero angulo("\xC1ngulo", 0, 360);
    struct Caso { const char* texto; bool valido; double valor; const char* mensaje; };
    const Caso casos[] = {
        {"45", true, 45, ""},
        {" 12,5 ", true, 12.5, ""},
        {"360", true, 360, ""},
        {"0", true, 0, ""},
        {"abc", false, 0, "\xC1ngulo: \"abc\" no es un n\xFAmero"},
        {"", false, 0, "\xC1ngulo: \"\" no es un n\xFAmero"},
        {"12abc", false, 0, "\xC1ngulo: \"12abc\" no es un n\xFAmero"},
        {"nan", false, 0, "\xC1ngulo: \"nan\" no es un n\xFAmero"},
        {"inf", false, 0, "\xC1ngulo: \"inf\" no es un n\xFAmero"},
        {"400", false, 0, "\xC1ngulo: 400 est\xE1 fuera del intervalo de 0 a 360"},
        {"-0.5", false, 0, "\xC1ngulo: -0.5 est\xE1 fuera del intervalo de 0 a 360"},
        {"1e300", false, 0, "\xC1ngulo: 1e+300 est\xE1 fuera del intervalo de 0 a 360"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // -1 lies outside 0 to 360, so it shows whether a rejected text left the caller's value
        // untouched.
        double valor = -1;
        std::string mensaje;
        EXPECT_EQ(angulo.comprobar(c.texto, valor, mensaje), c.valido);
        EXPECT_EQ(mensaje, c.mensaje);
        if (c.valido) EXPECT_DOUBLE_EQ(valor, c.valor);
        else EXPECT_EQ(valor, -1);
    }
}

// Ranges made of floats (the model's tables, the options' defaults) take the bounds their
// message prints: "Radio: 0.05 está fuera del intervalo de 0.1 a 5", and 0.1 is taken.
TEST(CampoNumero, LimitesDeRealesSeAceptanComoSeImprimen) {
    // The bounds stay float to keep their rounding: 0.1f widened to double is about 0.1000000015
    // and 0.7f about 0.699999988, so a plain comparison would refuse a typed 0.1 or 0.7.
    struct Caso { float minimo, maximo; const char* fuera; const char* mensaje; const char* limites[2]; };
    const Caso casos[] = {
        {0.1f, 5, "0.05", "Radio: 0.05 est\xE1 fuera del intervalo de 0.1 a 5", {"0.1", "5"}},
        {0.01f, 5, "6", "Radio: 6 est\xE1 fuera del intervalo de 0.01 a 5", {"0.01", "5,0"}},
        {-0.3f, 0.7f, "0.71", "Radio: 0.71 est\xE1 fuera del intervalo de -0.3 a 0.7", {"-0.3", "0.7"}},
        {0.05f, 4.4f, "4.41", "Radio: 4.41 est\xE1 fuera del intervalo de 0.05 a 4.4", {"0.05", "4.4"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensaje);
        const CampoNumero radio("Radio", c.minimo, c.maximo);
        double valor = 0;
        std::string mensaje;
        EXPECT_FALSE(radio.comprobar(c.fuera, valor, mensaje));
        EXPECT_EQ(mensaje, c.mensaje);
        for (const char* limite : c.limites) {
            SCOPED_TRACE(limite);
            // Drops the text left by the rejection above, so a failure here prints only what this
            // bound produced.
            mensaje.clear();
            EXPECT_TRUE(radio.comprobar(limite, valor, mensaje)) << mensaje;
        }
    }
    // A bound written in full is printed in full, and so it is taken.
    const CampoNumero fino("Fino", 0.123456789, 1);
    double valor = 0;
    std::string mensaje;
    EXPECT_FALSE(fino.comprobar("0.1", valor, mensaje));
    EXPECT_EQ(mensaje, "Fino: 0.1 est\xE1 fuera del intervalo de 0.123456789 a 1");
    // Rounded to six digits the bound would be 0.123457, and this text would fall below it.
    EXPECT_TRUE(fino.comprobar("0.123456789", valor, mensaje));
}
