#include "engine/nucleo/LecturaEnRango.h"

#include "engine/nucleo/FinCalculo.h"
#include "engine/nucleo/RegistroCalculo.h"

#include "common/LeerBDL.h"

namespace holva {

namespace {

// The whole word as one number within the range; the run ends otherwise (through the
// run's log when there is one).
double convertir(const std::string& palabra, const std::string& clave, Rango rango, RegistroCalculo* log,
                 const std::string& registro) {
    double v = 0;
    if (convertirEnRango(palabra, rango, v)) return v;
    const std::string mensaje = textoValorNoValido(registro, clave, palabra, rango);
    if (log) log->comprobar(false, mensaje);
    throw FinCalculo(3, mensaje);
}

bool esTipo(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'; }

}  // namespace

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
    if (!palabraDeClave(lector, clave, palabra)) return false;
    valor = static_cast<int>(convertir(palabra, clave, rango, &log, registro));
    return true;
}

bool leerEnRango(const LeerBDL& lector, const std::string& clave, Rango rango, float& valor, RegistroCalculo& log,
                 const std::string& registro) {
    std::string palabra;
    if (!palabraDeClave(lector, clave, palabra)) return false;
    valor = static_cast<float>(convertir(palabra, clave, rango, &log, registro));
    return true;
}

bool leerEnRango(const LeerBDL& lector, const std::string& clave, Rango rango, float& valor,
                 const std::string& registro) {
    std::string palabra;
    if (!palabraDeClave(lector, clave, palabra)) return false;
    valor = static_cast<float>(convertir(palabra, clave, rango, nullptr, registro));
    return true;
}

void comprobarListaEnRango(const LeerBDL& lector, const std::string& clave, Rango rango, RegistroCalculo& log,
                           const std::string& registro) {
    std::vector<std::string> palabras;
    palabrasDeLista(lector, clave, palabras);
    for (const std::string& p : palabras)
        if (p != "&D" && p != "&d") convertir(p, clave, rango, &log, registro);
}

}  // namespace holva
