#include "engine/resultados/ConfortYResumen.h"

#include "engine/nucleo/Global2.h"
#include "engine/resultados/ConfortAdaptativo.h"
#include "engine/resultados/Resultados.h"

namespace holva {

void escribirConfortYResumen(Global2& contexto, Resultados& resultados, const EdificioResultados& edificio,
                             const std::vector<float>& exterior, const BloquesResumen& bloques,
                             const std::string& rutaResumen) {
    const ConfortAdaptativo confort(exterior, contexto.dameNumHoras());
    if (contexto.dameModoPrograma() != "ZENDA") confort.escribir(resultados, edificio);
    std::vector<size_t> habitables;
    for (size_t z = 0; z < edificio.zonas.size() && z < bloques.numero; ++z)
        if (!edificio.zonas[z].multiplicado && edificio.zonas[z].habitable) habitables.push_back(z);
    escribirResumenRCC(rutaResumen, {habitables.size(), [&](size_t i) { return bloques.bloque(habitables[i]); }},
                       contexto);
}

}  // namespace holva
