// The peak-load treatment between its stored text and the window's radio buttons.
#include <gtest/gtest.h>

#include "usage/ModoCargaPunta.h"

TEST(ModoCargaPunta, TextoYRadiosIdaYVuelta) {
    using M = ModoCargaPunta;
    struct Caso { const char* texto; bool acondicionado; bool no; M::Modo modo; bool impuestas; };
    const Caso casos[] = {
        {"CONDITIONED", true, false, M::multizona, false},
        {"CONDITIONED-TI", true, false, M::temperaturaImpuesta, true},
        {"CONDITIONED-TM", true, false, M::temperaturaMedia, false},
        {"CONDITIONED-TP", true, false, M::temperaturaPonderada, false},
        {"UNCONDITIONED", false, true, M::ninguno, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        M m;
        ASSERT_TRUE(m.leerTexto(c.texto));
        EXPECT_EQ(m.acondicionado, c.acondicionado);
        EXPECT_EQ(m.noAcondicionado, c.no);
        if (c.acondicionado) {
            EXPECT_EQ(m.modo, c.modo);
        }
        EXPECT_EQ(m.temperaturasImpuestas(), c.impuestas);
        EXPECT_EQ(m.dameTexto(), c.texto);
    }
}

// Any other text leaves the radios as they were; radios with no mode store nothing.
TEST(ModoCargaPunta, TextosAjenosYSinModo) {
    ModoCargaPunta m;
    ASSERT_TRUE(m.leerTexto("CONDITIONED-TM"));
    for (const char* t : {"", "conditioned", "CONDITIONED-TX", "Ninguno", "CONDITIONED "}) {
        SCOPED_TRACE(t);
        EXPECT_FALSE(m.leerTexto(t));
        EXPECT_EQ(m.dameTexto(), "CONDITIONED-TM");
    }
    ModoCargaPunta vacio;
    EXPECT_EQ(vacio.dameTexto(), "");
    vacio.acondicionado = true;
    EXPECT_EQ(vacio.dameTexto(), "");
    ModoCargaPunta noHabitable;
    noHabitable.noAcondicionado = true;
    noHabitable.modo = ModoCargaPunta::temperaturaImpuesta;   // a mode left checked does not count
    EXPECT_EQ(noHabitable.dameTexto(), "UNCONDITIONED");
    EXPECT_FALSE(noHabitable.temperaturasImpuestas());
}
