// Messages written in the terminal's character set, and arguments read from it.
#include "platform/Consola.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

TEST(Consola, TextoEnLaCodificacionDelTerminal) {
    struct Caso { const char* codificacion; std::string texto, esperado; };
    const Caso casos[] = {
        {"UTF-8", "Calefacci\xF3n: 5 \xBA" "C, 3 \x80", "Calefacci\xC3\xB3n: 5 \xC2\xBA" "C, 3 \xE2\x82\xAC"},
        {"utf8", "\xD1" "and\xFA", "\xC3\x91" "and\xC3\xBA"},
        {"ISO-8859-1", "Calefacci\xF3n: 5 \xBA" "C", "Calefacci\xF3n: 5 \xBA" "C"},
        // Latin-1 has no euro sign.
        {"ISO-8859-1", "3 \x80", "3 ?"},
        {"ISO-8859-15", "3 \x80, \xD1", "3 \xA4, \xD1"},
        {"CP1252", "3 \x80, \xD1", "3 \x80, \xD1"},
        // The C locale: letters without accents, '?' for the rest.
        {"ANSI_X3.4-1968", "Calefacci\xF3n \xD1" "and\xFA \xBF" "S\xED?", "Calefaccion Nandu ?Si?"},
        {"no existe", "L\xEDnea", "Linea"},
        {"UTF-8", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.codificacion) + " " + c.texto);
        EXPECT_EQ(textoConsola(c.texto, c.codificacion), c.esperado);
    }
}

// An argument typed in the terminal's set is held in Windows-1252.
TEST(Consola, ArgumentoDesdeElTerminal) {
    struct Caso { const char* codificacion; std::string argumento, esperado; };
    const Caso casos[] = {
        {"UTF-8", "/tmp/Ca\xC3\xB1" "ada.CTE", "/tmp/Ca\xF1" "ada.CTE"},
        // Bytes that are no UTF-8 are kept as they are.
        {"UTF-8", "/tmp/Ca\xF1" "ada.CTE", "/tmp/Ca\xF1" "ada.CTE"},
        {"ISO-8859-1", "/tmp/Ca\xF1" "ada.CTE", "/tmp/Ca\xF1" "ada.CTE"},
        {"ISO-8859-15", "\xA4", "\x80"},
        {"ANSI_X3.4-1968", "Ca\xF1" "ada", "Ca?ada"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.codificacion) + " " + c.argumento);
        EXPECT_EQ(textoDesdeConsola(c.argumento, c.codificacion), c.esperado);
    }
}

// The terminal's set follows LC_ALL, LC_CTYPE and LANG as the C library reads them.
TEST(Consola, CodificacionDelEntorno) {
    const char* antes = std::getenv("LC_ALL");
    const std::string guardado = antes ? antes : "";
    setenv("LC_ALL", "C.UTF-8", 1);
    EXPECT_EQ(dameCodificacionConsola(), "UTF-8");
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(dameCodificacionConsola(), "ANSI_X3.4-1968");
    if (antes) setenv("LC_ALL", guardado.c_str(), 1);
    else unsetenv("LC_ALL");
}

// The error stream of the engine and the generator: whole lines, converted.
TEST(Consola, FlujoPorLineas) {
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    {
        FlujoConsola flujo(f);
        flujo << "Error en l\xEDnea " << 3 << '\n' << "sin fin de l\xEDnea";
    }
    std::rewind(f);
    char leido[128] = {};
    const std::size_t n = std::fread(leido, 1, sizeof leido, f);
    std::fclose(f);
    const std::string esperado = textoConsola("Error en l\xEDnea 3\nsin fin de l\xEDnea");
    EXPECT_EQ(std::string(leido, n), esperado);
}
