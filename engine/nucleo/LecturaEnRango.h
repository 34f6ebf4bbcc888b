#pragma once

#include <string>

class LeerBDL;

namespace holva {

class RegistroCalculo;

// What a number of the description may be: its bounds and whether it must be whole
// (a count, a day, a month, a multiplier that becomes an integer).
struct Rango {
    double minimo;
    double maximo;
    bool entero = false;
};

// The whole word as one finite number within `rango` (whole when it asks so); false for
// anything else ("nan", "1e39", "12x", an empty word).
bool convertirEnRango(const std::string& palabra, Rango rango, double& valor);

// Reads `clave` as one number within `rango`. Answers false, leaving `valor` as it was,
// when the key is absent. A value that is not one finite number within the range (a word,
// "nan", "1e39", 2^31, a fraction where a whole number is due, nothing after the '=')
// ends the run (exit 3) with a message naming `registro` and the key: a value that would
// wrap, be clamped or fall back to a default is never taken.
bool leerEnRango(const LeerBDL& lector, const std::string& clave, Rango rango, int& valor,
                 RegistroCalculo& log, const std::string& registro);
bool leerEnRango(const LeerBDL& lector, const std::string& clave, Rango rango, float& valor,
                 RegistroCalculo& log, const std::string& registro);

// The record holding the first `clave` of the text, as `"name" (TYPE)`; the description
// itself when the key stands before every record header.
std::string registroDeClave(const LeerBDL& lector, const std::string& clave);

}  // namespace holva
