#pragma once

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

inline std::string textoGeneral(double valor) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", valor);
    return buf;
}

// The value as its two-decimal text reads back.
inline float redondearDosDecimales(float valor) {
    return static_cast<float>(std::strtod(textoFijo(valor, 2).c_str(), nullptr));
}
