#include "engine/resultados/ConfortYResumen.h"

#include "engine/nucleo/Global2.h"
#include "engine/resultados/ConfortAdaptativo.h"
#include "engine/resultados/Resultados.h"

namespace holva {

void escribirConfortYResumen(Global2& contexto, Resultados& resultados, const EdificioResultados& edificio,
                             const std::vector<float>& exterior, const std::vector<BloqueResumenZona>& bloques,
                             const std::string& rutaResumen) {
    const ConfortAdaptativo confort(exterior, contexto.dameNumHoras());
    if (contexto.dameModoPrograma() != "ZENDA") confort.escribir(resultados, edificio);
    std::vector<BloqueResumenZona> habitables;
    for (size_t z = 0; z < edificio.zonas.size() && z < bloques.size(); ++z)
        if (!edificio.zonas[z].multiplicado && edificio.zonas[z].habitable) habitables.push_back(bloques[z]);
    escribirResumenRCC(rutaResumen, habitables, contexto);
}

}  // namespace holva
