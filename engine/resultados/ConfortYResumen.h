#pragma once

#include "engine/resultados/DatosResultados.h"
#include "engine/resultados/ResumenRCC.h"

#include <string>
#include <vector>

namespace holva {

class Global2;
class Resultados;

// The end-of-run outputs of the building: the comfort tables of the run results file
// (every mode but "ZENDA") and ResumenRCC.bin at `rutaResumen` with the blocks of the
// zones that are habitable and not multiplied. `bloques` gives one block per zone.
void escribirConfortYResumen(Global2& contexto, Resultados& resultados, const EdificioResultados& edificio,
                             const std::vector<float>& exterior, const BloquesResumen& bloques,
                             const std::string& rutaResumen);

}  // namespace holva
