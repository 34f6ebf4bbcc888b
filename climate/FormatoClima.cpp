/*
 * Turns numbers into fixed-decimal text for display: the value is printed first, and the regional
 * separator replaces the point as the last step.
 */
#include "FormatoClima.h"

#include <cstdio>

#include "common/ConfiguracionRegional.h"

namespace {

std::string conSeparadorRegional(std::string texto) {
    const char separador = ConfiguracionRegional::dameSeparadorDecimal();
    for (char& c : texto)
        if (c == '.')
            c = separador;
    return texto;
}

std::string conPunto(double valor, int decimales) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.*f", decimales, valor);
    return texto;
}

}  // namespace

std::string FormatoClima::fijo(double valor, int decimales) {
    return conSeparadorRegional(conPunto(valor, decimales));
}

std::string FormatoClima::fijoSinSignoEnCero(double valor, int decimales) {
    std::string texto = conPunto(valor, decimales);
    // Runs before the separator is swapped, as the search knows only '0' and '.': -0.004 at two
    // decimals loses its sign, -0.05 keeps it.
    if (texto[0] == '-' && texto.find_first_not_of("0.", 1) == std::string::npos)
        texto.erase(0, 1);
    return conSeparadorRegional(texto);
}
