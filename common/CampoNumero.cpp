#include "CampoNumero.h"

#include "ConfiguracionRegional.h"

#include <charconv>
#include <cstdio>
#include <limits>

namespace {

std::string numero(double v) {
    char t[64];
    std::snprintf(t, sizeof t, "%g", v);
    return t;
}

}  // namespace

CampoNumero::CampoNumero(std::string campo, double minimo, double maximo)
    : campo_(std::move(campo)), minimo_(minimo), maximo_(maximo) {}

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
