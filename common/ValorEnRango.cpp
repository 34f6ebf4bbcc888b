#include "ValorEnRango.h"

#include "FicheroLog.h"
#include "LeerBDL.h"

#include "platform/Texto1252.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

namespace {

bool esBlanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string sinBlancos(const std::string& t) {
    std::size_t a = 0, b = t.size();
    while (a < b && esBlanco(t[a])) ++a;
    while (b > a && esBlanco(t[b - 1])) --b;
    return t.substr(a, b - a);
}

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

std::string textoRango(Rango rango) {
    return std::string(rango.entero ? "un entero" : "un n\xFAmero") + " de " + textoNumero(rango.minimo) + " a " +
           textoNumero(rango.maximo);
}

std::string nombreRegistro(const std::string& nombre) { return "\"" + nombre + "\""; }

// A word without the brackets and commas of a list around it.
std::string_view sinParentesis(std::string_view w) {
    while (!w.empty() && (w.back() == ',' || w.back() == ')')) w.remove_suffix(1);
    while (!w.empty() && w.front() == '(') w.remove_prefix(1);
    return w;
}

// A word a number reader would take for one, with no finite float value.
bool esNoFinito(std::string_view palabra) {
    const std::string_view w = sinParentesis(palabra);
    const std::size_t p = (!w.empty() && (w[0] == '+' || w[0] == '-')) ? 1 : 0;
    const std::string_view m = w.substr(p);
    if (igualesSinMayusculas(m, "nan") || igualesSinMayusculas(m.substr(0, 4), "nan(") ||
        igualesSinMayusculas(m, "inf") || igualesSinMayusculas(m, "infinity"))
        return true;
    double v = 0;
    const auto r = std::from_chars(m.data(), m.data() + m.size(), v);
    if (r.ec == std::errc::result_out_of_range) return true;
    return r.ec == std::errc() && r.ptr == m.data() + m.size() && (!std::isfinite(v) || std::fabs(v) > FLT_MAX);
}

// The words of a line outside quoted names, each a piece of the line; '=' is a word of
// its own.
void palabrasSinComillas(std::string_view linea, std::vector<std::string_view>& palabras) {
    palabras.clear();
    std::size_t inicio = 0;
    bool comillas = false;
    for (std::size_t i = 0; i < linea.size(); ++i) {
        const char c = linea[i];
        if (c == '"') comillas = !comillas;
        const bool corte = comillas || c == '"' || c == ' ' || c == '\t' || c == '\r' || c == '=';
        if (corte) {
            if (i > inicio) palabras.push_back(linea.substr(inicio, i - inicio));
            inicio = i + 1;
        }
        if (c == '=' && !comillas) palabras.push_back("=");
    }
    if (linea.size() > inicio) palabras.push_back(linea.substr(inicio));
}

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

bool palabraDeClave(const LeerBDL& lector, const std::string& clave, std::string& palabra) {
    palabra.clear();
    const std::string& t = lector.dameTexto();
    // Only where its own '=' follows it: "TYPE = RESISTANCE" holds no RESISTANCE value.
    for (std::size_t p = lector.buscarPalabra(clave); p != LeerBDL::npos; p = lector.buscarPalabra(clave, p + 1)) {
        std::size_t f = p + clave.size();
        while (f < t.size() && esBlanco(t[f])) ++f;
        if (f >= t.size() || t[f] != '=') continue;
        ++f;
        while (f < t.size() && esBlanco(t[f])) ++f;
        std::size_t fin = f;
        if (fin < t.size() && t[fin] == '"') {
            fin = t.find('"', fin + 1);
            fin = fin == std::string::npos ? t.size() : fin + 1;
        }
        while (fin < t.size() && !esBlanco(t[fin])) ++fin;
        palabra = t.substr(f, fin - f);
        return true;
    }
    return false;
}

bool palabrasDeLista(const LeerBDL& lector, const std::string& clave, std::vector<std::string>& palabras) {
    palabras.clear();
    const std::string& t = lector.dameTexto();
    const std::size_t k = lector.buscarPalabra(clave);
    if (k == LeerBDL::npos) return false;
    const std::size_t abre = t.find('(', k);
    if (abre == std::string::npos) return true;
    std::size_t cierre = t.find(')', abre);
    if (cierre == std::string::npos) cierre = t.size();
    for (std::size_t p = abre + 1;;) {
        std::size_t coma = t.find(',', p);
        if (coma == std::string::npos || coma > cierre) coma = cierre;
        palabras.push_back(sinBlancos(t.substr(p, coma - p)));
        if (coma == cierre) break;
        p = coma + 1;
    }
    return true;
}

std::string textoValorNoValido(const std::string& registro, const std::string& clave, const std::string& palabra,
                               Rango rango) {
    return registro + ": " + clave + " = " + textoPalabra(palabra) + " no es v\xE1lido (" + textoRango(rango) + ")";
}

bool comprobarValoresNecesarios(const LeerBDL& registro, int tipo, const std::string& nombre,
                                const std::vector<ValorNecesario>& valores) {
    bool bien = true;
    for (const ValorNecesario& v : valores) {
        std::string palabra;
        double leido = 0;
        if (!palabraDeClave(registro, v.clave, palabra)) {
            if (!v.obligatorio) continue;
            dameFicheroLog()->anadirErrorLog(tipo, nombreRegistro(nombre) + ": falta " + v.clave + " (" +
                                                       textoRango(v.rango) + ")");
            bien = false;
        } else if (!convertirEnRango(palabra, v.rango, leido)) {
            dameFicheroLog()->anadirErrorLog(tipo, textoValorNoValido(nombreRegistro(nombre), v.clave, palabra, v.rango));
            bien = false;
        }
    }
    return bien;
}

bool comprobarListaNecesaria(const LeerBDL& registro, int tipo, const std::string& nombre, const std::string& clave,
                             Rango rango, std::size_t cuenta) {
    std::vector<std::string> palabras;
    if (!palabrasDeLista(registro, clave, palabras) || palabras.size() < cuenta) {
        dameFicheroLog()->anadirErrorLog(tipo, nombreRegistro(nombre) + ": faltan valores de " + clave + " (" +
                                                   std::to_string(cuenta) + ", " + textoRango(rango) + ")");
        return false;
    }
    bool bien = true;
    double leido = 0;
    for (std::size_t i = 0; i < cuenta; ++i) {
        if (convertirEnRango(palabras[i], rango, leido)) continue;
        dameFicheroLog()->anadirErrorLog(tipo, textoValorNoValido(nombreRegistro(nombre), clave, palabras[i], rango));
        bien = false;
    }
    return bien;
}

std::string valorNoFinito(const std::string& texto) {
    const std::string_view todo = texto;
    std::string registro = "descripci\xF3n";
    std::vector<std::string_view> w;
    int numero = 0;
    for (std::size_t inicio = 0; inicio < todo.size();) {
        const std::size_t salto = std::min(todo.find('\n', inicio), todo.size());
        const std::string_view linea = todo.substr(inicio, salto - inicio);
        inicio = salto + 1;
        ++numero;
        const std::size_t a = linea.find_first_not_of(" \t\r");
        if (a == std::string::npos || linea[a] == '$') continue;
        if (linea[a] == '"') {
            // A header `"name" = TYPE`: the record as "name" (TYPE).
            const std::size_t b = linea.find('"', a + 1);
            const std::size_t igual = b == std::string::npos ? b : linea.find_first_not_of(" \t", b + 1);
            if (igual != std::string::npos && linea[igual] == '=') {
                const std::size_t t = linea.find_first_not_of(" \t", igual + 1);
                const std::size_t f = t == std::string::npos ? t : linea.find_first_of(" \t\r", t);
                registro = linea.substr(a, b - a + 1);
                if (t != std::string::npos)
                    registro += " (" + std::string(linea.substr(t, f == std::string::npos ? f : f - t)) + ")";
            }
        }
        palabrasSinComillas(linea, w);
        for (std::size_t i = 1; i + 1 < w.size(); ++i) {
            if (w[i] != "=") continue;
            for (std::size_t j = i + 1; j < w.size() && w[j] != "="; ++j) {
                if (!esNoFinito(w[j])) continue;
                return registro + ": " + std::string(w[i - 1]) + " = " + textoPalabra(std::string(sinParentesis(w[j]))) +
                       " no es un n\xFAmero finito (l\xEDnea " + std::to_string(numero) + ")";
            }
        }
    }
    return {};
}
