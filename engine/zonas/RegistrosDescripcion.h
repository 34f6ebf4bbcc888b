#pragma once

#include "common/LeerBDL.h"

#include <string>
#include <vector>

namespace holva {

class Global2;

// Record names as the engine compares them: with their double quotes.
std::string conComillas(const std::string& nombre);
// Names of all records of a type, in description order, with their double quotes.
std::vector<std::string> leerNombresRegistros(const LeerBDL& lector, const std::string& tipo);
// The text from a record's header (its name's opening quote) up to `fin` (npos: the end),
// as a reader of its own: the records that follow a floor, a space or a wall.
LeerBDL seccionDesde(const LeerBDL& lector, std::size_t inicio, std::size_t fin);
// The same from the record of that type and name to the next header of its type.
LeerBDL seccionRegistro(const LeerBDL& lector, const std::string& tipo, const std::string& nombre);
// The record of that type and name (quoted or bare); a missing one is a fatal check
// "No se encuentra: " + name.
LeerBDL tomarRegistro(const LeerBDL& lector, const std::string& tipo, const std::string& nombre, Global2& global);

}  // namespace holva
