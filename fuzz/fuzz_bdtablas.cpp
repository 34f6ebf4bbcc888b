// The standard systems library (BDTablasyEquipos.xml): tables, equipment, systems and
// energies into the standard lists, emptied after each input (the library is read only
// while its tables list is empty).
#include "EntornoFuzz.h"
#include "hvac/ficheros/RegistroHVAC.h"
#include "hvac/ficheros/bdEquipos.h"
#include "hvac/ficheros/bdSistemaBase.h"
#include "hvac/ficheros/bdTablas.h"
#include "hvac/ficheros/bdUnidadesTerminales.h"
#include "hvac/ficheros/bddemandaACS.h"
#include "hvac/ficheros/vistaGeneral.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, std::size_t largo) {
    const fuzz::CasoFuzz caso(fuzz::configInstalada());
    registrarClasesHVAC();
    vistaGeneral::cargarBDTablasyEquipos(fuzz::escribir("BDTablasyEquipos.xml", datos, largo));
    bdLibreria* const estandar[] = {bdTablas::dameInstancia(0), bdEquipos::dameInstancia(0),
                                    bdUnidadesTerminales::dameInstancia(0), bddemandaACS::dameInstancia(0),
                                    bdTipoEnergia::dameInstancia(0), bdSistemaBase::dameInstancia(0)};
    for (bdLibreria* lista : estandar)
        if (lista) lista->liberar();
    return 0;
}
