#include "FormatoLibreria.h"

#include <cstdio>

#include "common/ConfiguracionRegional.h"

namespace {

std::string conSeparador(std::string t) {
    const char s = ConfiguracionRegional::dameSeparadorDecimal();
    if (s != '.')
        for (char& c : t)
            if (c == '.') c = s;
    return t;
}

}  // namespace

std::string FormatoLibreria::fijo(double valor, int decimales) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimales, valor);
    std::string t = buf;
    if (t == "-0" || t.rfind("-0.", 0) == 0) {
        // A negative value that rounds to zero shows without its sign.
        bool cero = true;
        for (char c : t.substr(1))
            if (c != '0' && c != '.') cero = false;
        if (cero) t.erase(0, 1);
    }
    return conSeparador(t);
}

std::string FormatoLibreria::general(double valor) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", valor);
    return conSeparador(buf);
}

std::string FormatoLibreria::flotante(double valor) { return conSeparador(flotanteC(valor)); }

std::string FormatoLibreria::flotanteC(double valor) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", valor);
    return buf;
}
