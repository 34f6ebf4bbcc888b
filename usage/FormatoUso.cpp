#include "FormatoUso.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/ConfiguracionRegional.h"

std::string FormatoUso::fijo(double valor, int decimales) {
    const double escala = std::pow(10.0, decimales);
    double redondeado = std::round(valor * escala) / escala;
    if (redondeado == 0) redondeado = 0;   // no "-0.00"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimales, redondeado);
    return ConfiguracionRegional::conSeparadorRegional(buf);
}

std::string FormatoUso::real(float valor) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", static_cast<double>(valor));
    return buf;
}

namespace {

// A value a float holds: finite and within its range (1e39 would become infinity).
bool cabeEnReal(double v) { return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max(); }

}  // namespace

bool FormatoUso::aReal(const std::string& texto, float& valor) {
    std::string t = texto;
    for (char& c : t)
        if (c == ',') c = '.';
    const std::size_t i = t.find_first_not_of(" \t");
    if (i == std::string::npos) return false;
    const char* inicio = t.c_str() + i;
    char* fin = nullptr;
    errno = 0;
    const double v = std::strtod(inicio, &fin);
    if (fin == inicio || errno == ERANGE || !cabeEnReal(v)) return false;
    while (*fin == ' ' || *fin == '\t') ++fin;
    if (*fin != '\0') return false;
    valor = static_cast<float>(v);
    return true;
}

bool FormatoUso::leerPalabra(std::FILE* f, std::string& palabra) {
    palabra.clear();
    int c;
    do {
        c = std::fgetc(f);
    } while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    while (c != EOF && c != ' ' && c != '\t' && c != '\n' && c != '\r') {
        if (palabra.size() >= maxPalabra) return false;
        palabra += static_cast<char>(c);
        c = std::fgetc(f);
    }
    return !palabra.empty();
}

bool FormatoUso::leerReal(std::FILE* f, float& valor) {
    std::string w;
    if (!leerPalabra(f, w)) return false;
    char* fin = nullptr;
    errno = 0;
    const double v = std::strtod(w.c_str(), &fin);
    if (fin == w.c_str() || *fin != '\0' || errno == ERANGE || !cabeEnReal(v)) return false;
    valor = static_cast<float>(v);
    return true;
}

bool FormatoUso::leerEntero(std::FILE* f, int& valor) {
    std::string w;
    if (!leerPalabra(f, w)) return false;
    char* fin = nullptr;
    errno = 0;
    const long v = std::strtol(w.c_str(), &fin, 10);
    if (fin == w.c_str() || *fin != '\0' || errno == ERANGE || v < -2147483647L || v > 2147483647L)
        return false;
    valor = static_cast<int>(v);
    return true;
}
