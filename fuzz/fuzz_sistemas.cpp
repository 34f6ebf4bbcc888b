// A project's systems file (<project>.xml beside it): systems, equipment, terminal units
// and factors into the project lists.
#include "EntornoFuzz.h"
#include "hvac/ficheros/RegistroHVAC.h"
#include "hvac/ficheros/vistaGeneral.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
    const fuzz::CasoFuzz caso(fuzz::configInstalada());
    registrarClasesHVAC();
    vistaGeneral::cargarSistemasProyecto(fuzz::escribir("Proyecto.xml", datos, largo));
    vistaGeneral::liberarListasProyecto();
    return 0;
}
