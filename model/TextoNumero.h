#pragma once

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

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
