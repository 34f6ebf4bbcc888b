#pragma once

#include <string>

// Number texts of the codes: the float-to-text forms the stored codes were written
// with, and the decimal-separator adjustment applied to a code read back.
class TextoCodigo {
public:
    // Shortest text of at most 15 significant digits; fixed notation while the integer
    // part has at most 15 digits and the size is at least 0.00001, else "1.5E20".
    static std::string flotante(long double valor, char separador = '.');

    // The picture "0.0": one decimal, rounded half away from zero, no thousands separator.
    static std::string unDecimal(long double valor, char separador = '.');

    // A text without the current separator gets its first other separator replaced:
    // with ',' the first '.' becomes ','; with '.' the first ',' becomes '.'.
    // The whole text is a number with `separador` as its decimal point, as the
    // text-to-float conversion accepts it (blanks around it allowed).
    static bool esNumero(const std::string& texto, char separador);

    static void ajustarSeparador(std::string& texto, char separador);
};
