#include "platform/Texto1252.h"

#include <gtest/gtest.h>

// Windows-1252 bytes <-> UTF-8 for the characters the files use and the whole 0x80-0x9F row.
TEST(Texto1252, IdaYVueltaUtf8) {
    struct Caso { std::string bytes; std::string utf8; };
    const Caso casos[] = {
        {"", ""},
        {"Edificio 1", "Edificio 1"},
        {"Informaci\xF3n", "Informaci\xC3\xB3n"},
        {"\xC1ngulo \xD1" "and\xFA", "\xC3\x81ngulo \xC3\x91" "and\xC3\xBA"},
        {"\x80", "\xE2\x82\xAC"},                  // euro
        {"\x85", "\xE2\x80\xA6"},                  // ellipsis
        {"\x8A\x9A\x8C\x9C\x8E\x9E\x9F", "\xC5\xA0\xC5\xA1\xC5\x92\xC5\x93\xC5\xBD\xC5\xBE\xC5\xB8"},
        {"\x93" "x" "\x94", "\xE2\x80\x9C" "x" "\xE2\x80\x9D"},
        {"\x99", "\xE2\x84\xA2"},
        {"\xA0\xFF", "\xC2\xA0\xC3\xBF"},
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},   // undefined bytes
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(utf8DesdeWin1252(c.bytes), c.utf8);
        EXPECT_EQ(win1252DesdeUtf8(c.utf8), c.bytes);
        EXPECT_TRUE(esUtf8Valido(c.utf8));
    }
}

TEST(Texto1252, TodosLosBytesVuelven) {
    std::string todos;
    for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);
    EXPECT_EQ(win1252DesdeUtf8(utf8DesdeWin1252(todos)), todos);
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        EXPECT_EQ(byte1252DeUnicode(unicodeDeByte1252(static_cast<unsigned char>(b))), b);
    }
}

// Characters outside the code page and broken UTF-8 become one '?' each, never a crash.
TEST(Texto1252, SinCorrespondenciaDaInterrogacion) {
    struct Caso { std::string utf8; std::string bytes; bool valido; };
    const Caso casos[] = {
        {"\xE2\x82\xAC\xE4\xB8\xAD", "\x80?", true},              // CJK
        {"\xF0\x9F\x98\x80x", "?x", true},                       // outside the BMP
        {"\xC2\x80", "?", true},                                 // C1 control 0x80
        {"a\xC3", "a?", false},                                  // truncated
        {"\xC0\xAF", "??", false},                               // overlong
        {"\xED\xA0\x80", "?", false},                            // surrogate
        {"\xFF\xFE", "??", false},
        {"\xE2\x82", "?", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(win1252DesdeUtf8(c.utf8), c.bytes);
        EXPECT_EQ(esUtf8Valido(c.utf8), c.valido);
    }
    EXPECT_EQ(byte1252DeUnicode(0x4E2D), -1);
}

TEST(Texto1252, MayusculasYMinusculas) {
    struct Caso { std::string a, b; bool iguales; };
    const Caso casos[] = {
        {"NewBDL.inp", "newbdl.INP", true},
        {"\xC1NGULO", "\xE1ngulo", true},
        {"A\xD1O", "a\xF1o", true},
        {"\x8A\x8C\x8E\x9F", "\x9A\x9C\x9E\xFF", true},
        {"\xD7", "\xF7", false},       // multiplication and division signs are no letters
        {"\xDF", "SS", false},
        {"abc", "abcd", false},
        {"", "", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.a + " / " + c.b);
        EXPECT_EQ(igualesSinMayusculas(c.a, c.b), c.iguales);
    }
    EXPECT_EQ(mayusculas1252("a\xF1o \xFF\x9A"), "A\xD1O \x9F\x8A");
    EXPECT_EQ(minusculas1252("A\xD1O \x9F\x8A"), "a\xF1o \xFF\x9A");
    EXPECT_EQ(aMayuscula1252('\xDF'), '\xDF');
}

// A project saved in UTF-8 is told from one in Windows-1252 by its bytes.
TEST(Texto1252, TextoUtf8) {
    struct Caso { std::string texto; bool utf8; };
    const Caso casos[] = {
        {"Se\xC3\xB1or\xC3\xADo", true},
        {"Se\xF1or\xEDo", false},
        {"Dormitorio N\xFA\xF1" "ez", false},
        {"\xC1" "vila", false},   // a capital accent followed by ASCII is no UTF-8 sequence
        {"solo ASCII", false},
        {"", false},
        {"\xE2\x82\xAC y \xC3\xA1", true},
        {"\xC3\xA1 y \xE1", false},   // one Windows-1252 byte spoils the whole
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(esTextoUtf8(c.texto), c.utf8);
    }
}

// Locality names are looked up without regard to case and accents.
TEST(Texto1252, IgualesSinAcentos) {
    struct Caso { std::string a, b; bool iguales; };
    const Caso casos[] = {
        {"C\xE1" "diz", "Cadiz", true},
        {"BURGOS", "Burgos", true},
        {"A CORU\xD1" "A", "a coruna", true},
        {"\xC1vila", "avila", true},
        {"Le\xF3n", "Leon ", false},
        {"Burgos", "Bur", false},
        {"\x8A" "ibenik", "sibenik", true},
        {"", "", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.a + " / " + c.b);
        EXPECT_EQ(igualesSinAcentos(c.a, c.b), c.iguales);
        EXPECT_EQ(igualesSinAcentos(c.b, c.a), c.iguales);
    }
}
