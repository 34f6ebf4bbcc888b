#include "FormatoNumero.h"

#include "ConfiguracionRegional.h"

#include <charconv>
#include <cstdio>

namespace {

// Six significant digits at least, so that 100000 is not written 1e+05; as many more as
// the value needs to read back whole (9 for a float, 17 for a double at most).
template <class T>
std::string masCorto(T valor, int maximo) {
    char texto[64];
    for (int digitos = 6; digitos <= maximo; ++digitos) {
        const int n = std::snprintf(texto, sizeof texto, "%.*g", digitos, static_cast<double>(valor));
        T leido{};
        const auto r = std::from_chars(texto, texto + n, leido);
        if (r.ec == std::errc() && leido == valor) break;
    }
    return texto;
}

}  // namespace

std::string FormatoNumero::flotanteConPunto(float valor) { return masCorto(valor, 9); }

std::string FormatoNumero::dobleConPunto(double valor) { return masCorto(valor, 17); }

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
