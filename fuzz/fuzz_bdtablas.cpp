// The standard systems library (BDTablasyEquipos.xml): tables, equipment, systems and
// energies into the standard lists.
#include "EntornoFuzz.h"
#include "hvac/RegistroHVAC.h"
#include "hvac/vistaGeneral.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
    const fuzz::CasoFuzz caso;
    registrarClasesHVAC();
    vistaGeneral::cargarBDTablasyEquipos(fuzz::escribir("BDTablasyEquipos.xml", datos, largo));
    return 0;
}
