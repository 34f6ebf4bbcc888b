#pragma once

class LeerBDL;

namespace holva {

class Global2;

// Reads every FUNCTION record of the description (arguments from VARIABLE, formula from
// CALCULATE with its auxiliary X keywords substituted) and hands them to the run
// context. A record without VARIABLE or CALCULATE is a fatal check naming it.
void leerFuncionesDescripcion(LeerBDL& descripcion, Global2& global);

}  // namespace holva
