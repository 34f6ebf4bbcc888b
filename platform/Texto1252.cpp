#include "Texto1252.h"

#include <algorithm>

namespace {

// 0x80-0x9F of Windows-1252; the undefined bytes keep their own value.
constexpr char16_t tabla80a9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void anadirUtf8(std::string& salida, char32_t c) {
    if (c < 0x80) {
        salida += static_cast<char>(c);
    } else if (c < 0x800) {
        salida += static_cast<char>(0xC0 | (c >> 6));
        salida += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        salida += static_cast<char>(0xE0 | (c >> 12));
        salida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        salida += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        salida += static_cast<char>(0xF0 | (c >> 18));
        salida += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        salida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        salida += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 character at `i`; advances `i`. Returns -1 for an invalid sequence
// (overlong forms, surrogates, truncation and code points above U+10FFFF included);
// `i` then stands past the bytes taken as one broken character.
long decodificarUtf8(const std::string& s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80) return b0;
    int resto;
    char32_t c;
    char32_t minimo;
    if (b0 >= 0xC2 && b0 <= 0xDF) { resto = 1; c = b0 & 0x1F; minimo = 0x80; }
    else if (b0 >= 0xE0 && b0 <= 0xEF) { resto = 2; c = b0 & 0x0F; minimo = 0x800; }
    else if (b0 >= 0xF0 && b0 <= 0xF4) { resto = 3; c = b0 & 0x07; minimo = 0x10000; }
    else return -1;
    for (int k = 0; k < resto; ++k) {
        if (i >= s.size()) return -1;
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b & 0xC0) != 0x80) return -1;
        c = (c << 6) | (b & 0x3F);
        ++i;
    }
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return -1;
    return static_cast<long>(c);
}

}  // namespace

char32_t unicodeDeByte1252(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return tabla80a9F[byte - 0x80];
    return byte;
}

int byte1252DeUnicode(char32_t codigo) {
    if (codigo < 0x80 || (codigo >= 0xA0 && codigo <= 0xFF)) return static_cast<int>(codigo);
    for (int k = 0; k < 32; ++k)
        if (tabla80a9F[k] == codigo) return 0x80 + k;
    return -1;
}

std::string utf8DesdeWin1252(const std::string& texto) {
    std::string salida;
    salida.reserve(texto.size() + texto.size() / 8);
    for (char c : texto) anadirUtf8(salida, unicodeDeByte1252(static_cast<unsigned char>(c)));
    return salida;
}

std::string win1252DesdeUtf8(const std::string& utf8) {
    std::string salida;
    salida.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const long c = decodificarUtf8(utf8, i);
        const int b = c < 0 ? -1 : byte1252DeUnicode(static_cast<char32_t>(c));
        salida += b < 0 ? '?' : static_cast<char>(b);
    }
    return salida;
}

bool esUtf8Valido(const std::string& texto) {
    std::size_t i = 0;
    while (i < texto.size())
        if (decodificarUtf8(texto, i) < 0) return false;
    return true;
}

namespace {

// The lower-case ASCII letter under an accented Windows-1252 letter; other bytes in lower case.
char letraBase(char c) {
    static const char base[] = "aaaaaaaceeeeiiiidnooooo/ouuuuyty";   // 0xE0 ... 0xFF
    const auto b = static_cast<unsigned char>(aMinuscula1252(c));
    if (b >= 0xE0 && b != 0xE6 && b != 0xF7) return base[b - 0xE0];
    if (b == 0x9A) return 's';
    if (b == 0x9E) return 'z';
    return static_cast<char>(b);
}

}  // namespace

bool igualesSinAcentos(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (letraBase(a[i]) != letraBase(b[i])) return false;
    return true;
}

bool esTextoUtf8(const std::string& texto) {
    const bool multibyte = std::any_of(texto.begin(), texto.end(), [](char c) { return (c & 0x80) != 0; });
    return multibyte && esUtf8Valido(texto);
}

char aMinuscula1252(char c) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 32);
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 32);
    switch (b) {
        case 0x8A: case 0x8C: case 0x8E: return static_cast<char>(b + 16);  // Š Œ Ž
        case 0x9F: return static_cast<char>(0xFF);                           // Ÿ
        default: return c;
    }
}

char aMayuscula1252(char c) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 'a' && b <= 'z') return static_cast<char>(b - 32);
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 32);
    switch (b) {
        case 0x9A: case 0x9C: case 0x9E: return static_cast<char>(b - 16);  // š œ ž
        case 0xFF: return static_cast<char>(0x9F);                           // ÿ
        default: return c;
    }
}

std::string minusculas1252(const std::string& texto) {
    std::string salida = texto;
    for (char& c : salida) c = aMinuscula1252(c);
    return salida;
}

std::string mayusculas1252(const std::string& texto) {
    std::string salida = texto;
    for (char& c : salida) c = aMayuscula1252(c);
    return salida;
}

bool igualesSinMayusculas(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (aMinuscula1252(a[i]) != aMinuscula1252(b[i])) return false;
    return true;
}
