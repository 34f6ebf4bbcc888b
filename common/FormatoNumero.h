#pragma once

#include <string>

// Number texts of the HVAC elements and of every other place that shows a single-precision
// value as the desktop platform does: the general text of the value widened to double
// precision, the C "%g" text of stored number lists, fixed patterns with the regional
// separator, and the turn of a regional text back to a point for files.
class FormatoNumero {
public:
    // The value widened to double, 15 significant digits, regional separator:
    // 0.7f gives "0.699999988079071".
    static std::string flotante(float valor);
    // The same text with a point whatever the regional separator (files).
    static std::string flotanteConPunto(float valor);
    // C "%g": six significant digits, '.'; 0.00001 gives "1e-05".
    static std::string general(double valor);
    // Pattern "0.0", "0.00" ... (`decimales` decimals), regional separator.
    static std::string patron(double valor, int decimales);
    // The text with its first comma replaced by a point; later commas stay.
    static std::string cambiarComaPorPunto(std::string texto);
};
