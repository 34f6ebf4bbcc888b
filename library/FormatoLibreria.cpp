#include "FormatoLibreria.h"

#include <cstdio>

#include "common/ConfiguracionRegional.h"

std::string FormatoLibreria::fijo(double valor, int decimales) {
    return ConfiguracionRegional::fijoSinSignoEnCero(valor, decimales);
}

std::string FormatoLibreria::general(double valor) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", valor);
    return ConfiguracionRegional::conSeparadorRegional(buf);
}

std::string FormatoLibreria::flotante(double valor) {
    return ConfiguracionRegional::conSeparadorRegional(flotanteC(valor));
}

std::string FormatoLibreria::flotanteC(double valor) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", valor);
    return buf;
}
