#include "FormatoNumero.h"

#include "ConfiguracionRegional.h"

#include <cstdio>

std::string FormatoNumero::flotanteConPunto(float valor) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.15g", static_cast<double>(valor));
    return texto;
}

std::string FormatoNumero::flotante(float valor) {
    return ConfiguracionRegional::conSeparadorRegional(flotanteConPunto(valor));
}

std::string FormatoNumero::general(double valor) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "%g", valor);
    return texto;
}

std::string FormatoNumero::patron(double valor, int decimales) {
    return ConfiguracionRegional::fijo(valor, decimales);
}

std::string FormatoNumero::cambiarComaPorPunto(std::string texto) {
    const std::size_t coma = texto.find(',');
    if (coma != std::string::npos) texto[coma] = '.';
    return texto;
}
