#include "CampoNumero.h"

#include "ConfiguracionRegional.h"
#include "FormatoNumero.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <limits>

namespace {

// The shortest text that reads back as the value, so a bound the message prints is the
// bound the box takes.
std::string numero(double v) { return FormatoNumero::dobleConPunto(v); }

// Bounds mostly come from float tables: 0.1f arrives as 0.100000001490116 and would refuse
// the 0.1 typed from the message. A bound that is a float is taken as the decimal it was
// written as.
double comoSeEscribio(double limite) {
    const float real = static_cast<float>(limite);
    if (!std::isfinite(real) || static_cast<double>(real) != limite) return limite;
    char t[32];
    const auto r = std::to_chars(t, t + sizeof t, real);
    double decimal = limite;
    std::from_chars(t, r.ptr, decimal);
    return decimal;
}

}  // namespace

CampoNumero::CampoNumero(std::string campo, double minimo, double maximo)
    : campo_(std::move(campo)), minimo_(comoSeEscribio(minimo)), maximo_(comoSeEscribio(maximo)) {}

CampoNumero::CampoNumero(std::string campo)
    : CampoNumero(std::move(campo), -std::numeric_limits<double>::max(), std::numeric_limits<double>::max()) {}

bool CampoNumero::comprobar(const std::string& texto, double& valor, std::string& mensaje) const {
    double leido = 0;
    if (!leerNumero(texto, leido)) {
        mensaje = campo_ + ": \"" + texto + "\" no es un n\xFAmero";
        return false;
    }
    if (leido < minimo_ || leido > maximo_) {
        mensaje = campo_ + ": " + numero(leido) + " est\xE1 fuera del intervalo de " + numero(minimo_) + " a " +
                  numero(maximo_);
        return false;
    }
    valor = leido;
    return true;
}

bool CampoNumero::leerNumero(const std::string& texto, double& valor) {
    std::string t = texto;
    ConfiguracionRegional::normalizarSeparadorDecimal(t);
    for (char& c : t)
        if (c == ',') c = '.';
    const std::size_t ini = t.find_first_not_of(" \t");
    const std::size_t fin = t.find_last_not_of(" \t");
    if (ini == std::string::npos) return false;
    t = t.substr(ini, fin - ini + 1);
    for (char c : t)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return false;
    const char* p = t.data();
    const char* e = p + t.size();
    if (*p == '+') ++p;
    if (p == e || *p == '+') return false;
    double v = 0;
    const auto r = std::from_chars(p, e, v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != e) return false;
    valor = v;
    return true;
}
