#include "engine/nucleo/LecturaEnRango.h"

#include "engine/nucleo/RegistroCalculo.h"

#include "common/LeerBDL.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace holva {

namespace {

// The value's word as written (up to the first blank); false when the key is absent.
bool palabraDe(const LeerBDL& lector, const std::string& clave, std::string& palabra) {
    palabra.clear();
    if (lector.leerTexto(clave, palabra) == -1) return false;
    const std::size_t blanco = palabra.find_first_of(" \t\r\n\v\f");
    if (blanco != std::string::npos) palabra.resize(blanco);
    return true;
}

// The word as the message shows it: control bytes as '?', at most 40 characters.
std::string textoPalabra(const std::string& palabra) {
    std::string t = palabra.substr(0, 40);
    for (char& c : t)
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    return palabra.size() > t.size() ? t + "..." : t;
}

std::string textoNumero(double v) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%g", v);
    return texto;
}

// The whole word as one number within the range; the run ends otherwise.
double convertir(const std::string& palabra, const std::string& clave, Rango rango, RegistroCalculo& log,
                 const std::string& registro) {
    double v = 0;
    const bool valido = convertirEnRango(palabra, rango, v);
    log.comprobar(valido, registro + ": " + clave + " = " + textoPalabra(palabra) + " no es v\xE1lido (" +
                              (rango.entero ? "un entero" : "un n\xFAmero") + " de " + textoNumero(rango.minimo) +
                              " a " + textoNumero(rango.maximo) + ")");
    return v;
}

bool esTipo(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'; }

}  // namespace

bool convertirEnRango(const std::string& palabra, Rango rango, double& valor) {
    const char* ini = palabra.data();
    const char* fin = ini + palabra.size();
    if (ini != fin && *ini == '+') ++ini;
    double v = 0;
    const auto r = std::from_chars(ini, fin, v);
    if (palabra.empty() || r.ec != std::errc() || r.ptr != fin || !std::isfinite(v)) return false;
    if (v < rango.minimo || v > rango.maximo || (rango.entero && v != std::floor(v))) return false;
    valor = v;
    return true;
}

std::string registroDeClave(const LeerBDL& lector, const std::string& clave) {
    const std::string& t = lector.dameTexto();
    std::size_t cierre = lector.buscarPalabra(clave);
    if (cierre == LeerBDL::npos) cierre = t.size();
    // Headers read `"name" = TYPE`: the last one before the key holds it.
    while (cierre > 0 && (cierre = t.rfind('"', cierre - 1)) != std::string::npos && cierre > 0) {
        std::size_t p = cierre + 1;
        while (p < t.size() && (t[p] == ' ' || t[p] == '\t')) ++p;
        if (p >= t.size() || t[p] != '=') continue;
        ++p;
        while (p < t.size() && (t[p] == ' ' || t[p] == '\t')) ++p;
        std::size_t f = p;
        while (f < t.size() && esTipo(t[f])) ++f;
        const std::size_t abre = t.rfind('"', cierre - 1);
        if (f == p || abre == std::string::npos || t.find('\n', abre) < cierre) continue;
        return t.substr(abre, cierre - abre + 1) + " (" + t.substr(p, f - p) + ")";
    }
    return "descripci\xF3n";
}

bool leerEnRango(const LeerBDL& lector, const std::string& clave, Rango rango, int& valor, RegistroCalculo& log,
                 const std::string& registro) {
    rango.entero = true;
    std::string palabra;
    if (!palabraDe(lector, clave, palabra)) return false;
    valor = static_cast<int>(convertir(palabra, clave, rango, log, registro));
    return true;
}

bool leerEnRango(const LeerBDL& lector, const std::string& clave, Rango rango, float& valor, RegistroCalculo& log,
                 const std::string& registro) {
    std::string palabra;
    if (!palabraDe(lector, clave, palabra)) return false;
    valor = static_cast<float>(convertir(palabra, clave, rango, log, registro));
    return true;
}

}  // namespace holva
