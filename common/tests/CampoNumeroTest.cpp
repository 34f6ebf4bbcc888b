// A number box's text checked against its field's range, the message naming the field.
#include "common/CampoNumero.h"

#include <gtest/gtest.h>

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
        double valor = -1;
        std::string mensaje;
        EXPECT_EQ(angulo.comprobar(c.texto, valor, mensaje), c.valido);
        EXPECT_EQ(mensaje, c.mensaje);
        if (c.valido) EXPECT_DOUBLE_EQ(valor, c.valor);
        else EXPECT_EQ(valor, -1);
    }
}
