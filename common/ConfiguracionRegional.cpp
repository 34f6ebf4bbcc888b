/*
 * Formats numbers with a decimal separator kept in the process context and turns typed separators
 * into it. Values are printed first and their '.' is replaced afterwards.
 */
#include "ConfiguracionRegional.h"

#include "platform/ContextoProceso.h"

#include <atomic>
#include <cstdio>

namespace {

struct Separador {
    // Atomic, so one thread can read the separator while another sets it.
    std::atomic<char> decimal{'.'};
};

std::atomic<char>& separadorDecimal() { return ContextoProceso::actual().dame<Separador>().decimal; }

std::string conPunto(double valor, int decimales) {
    // The largest double has 309 integer digits, which leaves room for 88 decimals beside sign,
    // point and terminator; snprintf cuts the rest.
    char texto[400];   // "%f" of the largest double
    std::snprintf(texto, sizeof texto, "%.*f", decimales, valor);
    return texto;
}

}  // namespace

char ConfiguracionRegional::dameSeparadorDecimal() { return separadorDecimal().load(); }

void ConfiguracionRegional::ponSeparadorDecimal(char separador) { separadorDecimal().store(separador); }

bool ConfiguracionRegional::normalizarSeparadorDecimal(std::string& texto) {
    const bool punto = dameSeparadorDecimal() == '.';
    const char de = punto ? ',' : '.';
    const char a = punto ? '.' : ',';
    for (char& c : texto)
        if (c == de) c = a;
    return true;
}

std::string ConfiguracionRegional::conSeparadorRegional(std::string texto) {
    const char separador = dameSeparadorDecimal();
    if (separador != '.')
        for (char& c : texto)
            if (c == '.') c = separador;
    return texto;
}

std::string ConfiguracionRegional::fijo(double valor, int decimales) {
    return conSeparadorRegional(conPunto(valor, decimales));
}

std::string ConfiguracionRegional::fijoSinSignoEnCero(double valor, int decimales) {
    std::string texto = conPunto(valor, decimales);
    // "-0.00" has only zeros and points after its sign and loses it; "-0.01" keeps it. Tested
    // before the separator is swapped, since it looks for '.'.
    if (texto[0] == '-' && texto.find_first_not_of("0.", 1) == std::string::npos) texto.erase(0, 1);
    return conSeparadorRegional(texto);
}
