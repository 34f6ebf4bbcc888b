/*
 * Checks both conversions against fixed pairs, then all 256 byte values in a round trip, and last
 * the characters that have no Windows-1252 byte.
 */
#include "platform/qt/TextoQt.h"

#include <gtest/gtest.h>

// Windows-1252 bytes <-> Unicode at the Qt boundary, for the characters the files use.
TEST(TextoQt, IdaYVuelta) {
    struct Caso { std::string bytes; QString texto; };
    // "\xD1" is closed before "and" because a is a hexadecimal digit and would lengthen the
    // escape.
    const Caso casos[] = {
        {"Informaci\xF3n", QStringLiteral(u"Información")},
        {"\xC1ngulo \xD1" "and\xFA", QStringLiteral(u"Ángulo Ñandú")},
        {"\x80", QStringLiteral(u"€")},
        {"\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E",
         QStringLiteral(u"‚ƒ„…†‡ˆ‰Š‹ŒŽ")},
        {"\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F",
         QStringLiteral(u"‘’“”•–—˜™š›œžŸ")},
        {"\x81\x8D\x8F\x90\x9D", QString::fromUtf16(u"\u0081\u008D\u008F\u0090\u009D")},
        {"\xA0\xBF\xFF", QString::fromUtf16(u"\u00A0¿ÿ")},
        {"", QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(aUnicode(c.bytes), c.texto);
        EXPECT_EQ(desdeUnicode(c.texto), c.bytes);
    }
    // Includes byte 0, which must not cut the text short; the size check shows that each byte
    // gives exactly one QChar.
    std::string todos;
    for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);
    EXPECT_EQ(desdeUnicode(aUnicode(todos)), todos);
    EXPECT_EQ(aUnicode(todos).size(), 256);
}

TEST(TextoQt, SinCorrespondenciaDaInterrogacion) {
    struct Caso { QString texto; std::string bytes; };
    // U+0080 gives '?' because byte 0x80 is the euro sign, whereas U+0081 has a byte, 0x81, which
    // the code page leaves undefined.
    const Caso casos[] = {
        {QStringLiteral(u"中文"), "??"},
        {QStringLiteral(u"a😀b"), "a?b"},                       // one '?' for a surrogate pair
        {QString::fromUtf16(u"\u0080x"), "?x"},
        {QString(QChar(0xD800)) + QStringLiteral("z"), "?z"},  // a lone surrogate
        {QStringLiteral(u"Ωmega ≥ 2"), "?mega ? 2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(desdeUnicode(c.texto), c.bytes);
    }
}
