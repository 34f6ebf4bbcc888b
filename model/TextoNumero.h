#pragma once

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

// Number texts of the property forms: fixed decimals ("0.00", "0.0", "0" patterns) and
// the general float text with 15 significant digits. Always with '.'.
inline std::string textoFijo(double valor, int decimales) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimales, valor);
    return buf;
}

// The "%g" text with `cifras` significant digits.
inline std::string textoCifras(double valor, int cifras) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*g", cifras, valor);
    return buf;
}

inline std::string textoGeneral(double valor) { return textoCifras(valor, 15); }

// The general text of a 32-bit value: the shortest that reads back as the same float
// (4.4f gives "4.4", where the 15-digit text of its widened value shows its binary error).
inline std::string textoReal(float valor) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, valor);
    return std::string(buf, r.ptr);
}

// The value as its two-decimal text reads back.
inline float redondearDosDecimales(float valor) {
    return static_cast<float>(std::strtod(textoFijo(valor, 2).c_str(), nullptr));
}

// The "%<ancho>.<cifras>g" text of a value, the bytes printf writes, at `destino` (room for
// at least 40 bytes); answers its end. Records write thousands of these.
inline char* textoCifrasEn(char* destino, double valor, int ancho, int cifras) {
    char cuerpo[40];
    const auto r = std::to_chars(cuerpo, cuerpo + sizeof cuerpo, valor, std::chars_format::general, cifras);
    const auto largo = static_cast<int>(r.ptr - cuerpo);
    const int relleno = std::max(0, ancho - largo);
    std::memset(destino, ' ', static_cast<std::size_t>(relleno));
    std::memcpy(destino + relleno, cuerpo, static_cast<std::size_t>(largo));
    return destino + relleno + largo;
}

// A record line `sangria` `clave` value "\n", the value as "%14.7g": the bytes of
// fprintf(f, "%s%s%14.7g\n", ...) written at once.
inline void escribirLineaReal(std::FILE* f, std::string_view sangria, std::string_view clave, double valor) {
    char linea[256];
    if (sangria.size() + clave.size() + 48 > sizeof linea) {
        std::fprintf(f, "%.*s%.*s%14.7g\n", static_cast<int>(sangria.size()), sangria.data(),
                     static_cast<int>(clave.size()), clave.data(), valor);
        return;
    }
    char* o = std::copy(sangria.begin(), sangria.end(), linea);
    o = std::copy(clave.begin(), clave.end(), o);
    o = textoCifrasEn(o, valor, 14, 7);
    *o++ = '\n';
    std::fwrite(linea, 1, static_cast<std::size_t>(o - linea), f);
}

inline void escribirLineaReal(std::FILE* f, std::string_view cabeza, double valor) {
    escribirLineaReal(f, {}, cabeza, valor);
}
