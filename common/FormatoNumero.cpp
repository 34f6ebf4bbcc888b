#include "FormatoNumero.h"

#include "ConfiguracionRegional.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace {

// "%g" turns to an exponent from a million up: "1.5e+07" is written "15000000", the same
// digits with the point moved, so it reads back as the same value. Values from 1e14 up stand
// for "no limit" and keep their exponent, as do small ones ("1e-05").
std::string sinExponente(const std::string& texto) {
    const std::size_t e = texto.find('e');
    if (e == std::string::npos) return texto;
    const int exponente = std::atoi(texto.c_str() + e + 1);
    if (exponente < 0 || exponente >= 14) return texto;
    std::string signo, cifras;
    for (std::size_t i = 0; i < e; ++i) {
        if (texto[i] == '-') signo = "-";
        else if (texto[i] != '.') cifras += texto[i];
    }
    // One digit stands before the point in "%g"'s exponent form.
    const std::size_t enteras = static_cast<std::size_t>(exponente) + 1;
    if (cifras.size() <= enteras) return signo + cifras + std::string(enteras - cifras.size(), '0');
    return signo + cifras.substr(0, enteras) + "." + cifras.substr(enteras);
}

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
    return sinExponente(texto);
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
