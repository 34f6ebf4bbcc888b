/*
 * Converts one character at a time in both directions, leaving the mapping itself to the
 * Windows-1252 helpers.
 */
#include "TextoQt.h"

#include "platform/Texto1252.h"

#include <QVector>

QString aUnicode(const std::string& texto) {
    QString salida;
    salida.reserve(static_cast<int>(texto.size()));
    // One QChar per byte is enough, since every character of the code page lies in the BMP: byte
    // 0x80 gives U+20AC.
    for (char c : texto)
        salida.append(QChar(static_cast<char16_t>(unicodeDeByte1252(static_cast<unsigned char>(c)))));
    return salida;
}

std::string desdeUnicode(const QString& texto) {
    std::string salida;
    salida.reserve(static_cast<std::size_t>(texto.size()));
    // toUcs4 joins surrogate pairs, so a character outside the BMP gives one '?'.
    for (uint codigo : texto.toUcs4()) {
        const int b = byte1252DeUnicode(static_cast<char32_t>(codigo));
        salida += b < 0 ? '?' : static_cast<char>(b);
    }
    return salida;
}
