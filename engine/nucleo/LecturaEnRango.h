#pragma once

#include "common/ValorEnRango.h"

#include <string>

class LeerBDL;

namespace holva {

class RegistroCalculo;

// Reads `clave` as one number within `rango`. Answers false, leaving `valor` as it was,
// when the key is absent. A value that is not one finite number within the range (a word,
// "nan", "1e39", 2^31, a fraction where a whole number is due, nothing after the '=')
// ends the run (exit 3) with a message naming `registro` and the key: a value that would
// wrap, be clamped or fall back to a default is never taken.
bool leerEnRango(const LeerBDL& lector, const std::string& clave, Rango rango, int& valor,
                 RegistroCalculo& log, const std::string& registro);
bool leerEnRango(const LeerBDL& lector, const std::string& clave, Rango rango, float& valor,
                 RegistroCalculo& log, const std::string& registro);
// The same where the run's log is not at hand: the run ends through FinCalculo alone.
bool leerEnRango(const LeerBDL& lector, const std::string& clave, Rango rango, float& valor,
                 const std::string& registro);
// Every item of the list after `clave` but "&D" (take the default) must be one finite
// number within `rango`; the run ends otherwise, as above.
void comprobarListaEnRango(const LeerBDL& lector, const std::string& clave, Rango rango, RegistroCalculo& log,
                           const std::string& registro);

// The record holding the first `clave` of the text, as `"name" (TYPE)`; the description
// itself when the key stands before every record header.
std::string registroDeClave(const LeerBDL& lector, const std::string& clave);

}  // namespace holva
