#pragma once

#include <string>

class LeerBDL;

namespace holva {

class Global2;

// A name read from a record, without its quotes.
std::string sinComillas(std::string texto);

// The record of type `tipo` that the key `clave` of `registro` names, looked up in the
// description. A missing key fails the check `faltaClave`; a missing record fails
// "No se encuentra: " + its name (both exit 3).
LeerBDL leerRegistroNombrado(Global2& global, const LeerBDL& descripcion, const LeerBDL& registro,
                             const std::string& clave, const std::string& tipo, const std::string& faltaClave);

}  // namespace holva
