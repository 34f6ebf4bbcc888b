/*
 * Translates a child program's name, arguments and printed lines into what the window shows. Both
 * functions work on their arguments alone and keep no state between calls. A line is first
 * stripped of trailing blanks, then tried as a bare position, and failing that taken as a title
 * that may end in one.
 */
#include "SeguimientoCalculo.h"

#include "platform/Texto1252.h"

#include <cctype>

namespace {

bool esMotor(const std::string& programa) { return igualesSinMayusculas(programa, "HOLVA"); }

std::string sinBlancosFinales(std::string texto) {
    while (!texto.empty() && std::isspace(static_cast<unsigned char>(texto.back()))) texto.pop_back();
    return texto;
}

// "N %" with N a whole number; false otherwise.
bool leerPosicion(const std::string& linea, int& posicion) {
    // At most four digits are read, so the value cannot overflow. "250 %" is capped to 100, while
    // "12345 %" fails because "5 %" is left over. On failure posicion keeps its value.
    std::size_t i = 0;
    int valor = 0;
    while (i < linea.size() && std::isdigit(static_cast<unsigned char>(linea[i])) && i < 4)
        valor = valor * 10 + (linea[i++] - '0');
    if (i == 0 || linea.substr(i) != " %") return false;
    posicion = valor > 100 ? 100 : valor;
    return true;
}

}  // namespace

std::string nombreEjecucion(const std::string& programa, const std::vector<std::string>& argumentos) {
    if (igualesSinMayusculas(programa, "VELTA")) return "Simulaci\xF3n de sistemas";
    // Any program that is neither of the two known names counts as the generator.
    if (!esMotor(programa)) return "Generador de referencia";
    const std::string entrada = argumentos.empty() ? std::string() : argumentos[0];
    // The demand edition's runs, on a building without reference.
    if (igualesSinMayusculas(entrada, "Demanda.inp")) return "Demanda del edificio";
    if (igualesSinMayusculas(entrada, "Punta.inp")) return "Cargas punta del edificio";
    return igualesSinMayusculas(entrada, "newBDL.inp") ? "Edificio objeto" : "Edificio de referencia";
}

LineaProgreso interpretarLineaProgreso(const std::string& linea) {
    LineaProgreso l;
    const std::string texto = sinBlancosFinales(linea);
    if (texto.empty() || texto == "Calculando ...") return l;
    if (leerPosicion(texto, l.posicion)) {
        l.tipo = LineaProgreso::Tipo::posicion;
        return l;
    }
    l.tipo = LineaProgreso::Tipo::titulo;
    l.titulo = texto;
    // The position a title carries would otherwise stand still beside a moving bar.
    const std::size_t blanco = texto.find_last_of(' ', texto.size() >= 3 ? texto.size() - 3 : 0);
    // The search starts at the third character from the end, which skips the blank before "%". In
    // "Edificio: 25 %" it finds the blank at 9, reads 25 from "25 %", and the title becomes
    // "Edificio" once its colon is dropped.
    if (blanco != std::string::npos && blanco > 0 && leerPosicion(texto.substr(blanco + 1), l.posicion)) {
        l.conPosicion = true;
        l.titulo = sinBlancosFinales(texto.substr(0, blanco));
        if (!l.titulo.empty() && l.titulo.back() == ':') l.titulo.pop_back();
    }
    return l;
}
