#pragma once

#include <string>

// Number texts of the HVAC elements and of every other place that shows a number: the
// shortest text that reads back as the value, the C "%g" text of stored number lists,
// fixed patterns with the regional separator, and the turn of a regional text back to a
// point for files.
class FormatoNumero {
public:
    // The shortest "%g" text of at least six significant digits that reads back as the
    // value, regional separator: 0.8f gives "0.8", 18.4f "18.4", 4/2.8f "1.4285715", so a
    // number typed is written and shown as it was typed.
    static std::string flotante(float valor);
    // The same text with a point whatever the regional separator (files).
    static std::string flotanteConPunto(float valor);
    // The same for a double: 0.1 gives "0.1", 1/3.0 "0.33333333333333331".
    static std::string dobleConPunto(double valor);
    // C "%g": six significant digits, '.'; 0.00001 gives "1e-05".
    static std::string general(double valor);
    // Pattern "0.0", "0.00" ... (`decimales` decimals), regional separator.
    static std::string patron(double valor, int decimales);
    // The text with its first comma replaced by a point; later commas stay.
    static std::string cambiarComaPorPunto(std::string texto);
};
