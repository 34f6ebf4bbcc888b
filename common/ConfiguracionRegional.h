#pragma once

#include <string>

// The decimal separator of the regional settings. Headless programs keep '.'; the
// programs with windows set the one QLocale gives at start-up. Files always use '.'.
class ConfiguracionRegional {
public:
    static char dameSeparadorDecimal();
    static void ponSeparadorDecimal(char separador);

    // Makes a typed number agree with the regional separator: with '.' every ',' becomes
    // '.', otherwise every '.' becomes ','. No thousands handling. Always true.
    static bool normalizarSeparadorDecimal(std::string& texto);

    // A number text written with '.', shown with the regional separator.
    static std::string conSeparadorRegional(std::string texto);
    // Fixed decimals with the regional separator.
    static std::string fijo(double valor, int decimales);
    // The same, without the sign of a value that rounds to zero: "0.00", never "-0.00".
    static std::string fijoSinSignoEnCero(double valor, int decimales);
};
