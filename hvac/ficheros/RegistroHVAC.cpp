/*
 * Ties the concrete HVAC classes to their type codes in the object factory, so that code holding
 * only a number can have the right object made. It must run before equipment is loaded:
 * bdEquipos::cargarXML asks the factory about each code and skips the elements whose class is not
 * registered.
 */
#include "RegistroHVAC.h"

#include "hvac/factores/Curva.h"
#include "hvac/equipos/EQ_Acumulador_AC.h"
#include "hvac/equipos/EQ_CalefaccionElectrica.h"
#include "hvac/equipos/EQ_Caldera.h"
#include "hvac/equipos/EQ_ED_AireAgua_BDC.h"
#include "hvac/equipos/EQ_ED_AireAire_BDC.h"
#include "hvac/equipos/EQ_ED_AireAire_SF.h"
#include "hvac/equipos/EQ_ED_UnidadExterior.h"
#include "hvac/equipos/EQ_RendimientoCte.h"
#include "hvac/equipos/Equipos.h"
#include "hvac/factores/TablasTip1.h"
#include "hvac/factores/TablasTip2.h"
#include "hvac/factores/TablasTip3.h"

#include "hvac/sistemas/SIS_Acs.h"
#include "hvac/sistemas/SIS_Cal_Multizona_Agua.h"
#include "hvac/sistemas/SIS_EDUnizona.h"
#include "hvac/sistemas/SIS_Mixto.h"
#include "hvac/sistemas/SIS_Multizona_CD2.h"
#include "hvac/sistemas/SIS_Multizona_ED.h"
#include "hvac/equipos/TipoEnergia.h"
#include "hvac/equipos/UT_AguaCaliente.h"
#include "hvac/equipos/UT_ED_UnidadInterior.h"
#include "hvac/equipos/UT_ImpulsionAire.h"

#include "hvac/equipos/demandaACS.h"

#include "common/FabricaObjetos.h"

// A new HVAC class needs its line here. For equipment, the tag and code must also be added to the
// table in bdEquipos::cargarXML, or its elements are passed over on loading.
void registrarClasesHVAC() {
    FabricaObjetos& fabrica = dameFabricaObjetos();
    fabrica.registrarClase<Curva>(Curva::codigo);
    // The tables take their code from `forma`, where the other classes have a `codigo` of their
    // own.
    fabrica.registrarClase<TablasTip1>(TablasTip1::forma.codigo);
    fabrica.registrarClase<TablasTip2>(TablasTip2::forma.codigo);
    fabrica.registrarClase<TablasTip3>(TablasTip3::forma.codigo);
    fabrica.registrarClase<Equipos>(Equipos::codigo);
    fabrica.registrarClase<EQ_Caldera>(EQ_Caldera::codigo);
    fabrica.registrarClase<EQ_ED_AireAire_BDC>(EQ_ED_AireAire_BDC::codigo);
    fabrica.registrarClase<EQ_ED_AireAgua_BDC>(EQ_ED_AireAgua_BDC::codigo);
    fabrica.registrarClase<EQ_ED_AireAire_SF>(EQ_ED_AireAire_SF::codigo);
    fabrica.registrarClase<EQ_RendimientoCte>(EQ_RendimientoCte::codigo);
    fabrica.registrarClase<EQ_CalefaccionElectrica>(EQ_CalefaccionElectrica::codigo);
    fabrica.registrarClase<EQ_Acumulador_AC>(EQ_Acumulador_AC::codigo);
    fabrica.registrarClase<EQ_ED_UnidadExterior>(EQ_ED_UnidadExterior::codigo);
    fabrica.registrarClase<SIS_EDUnizona>(SIS_EDUnizona::codigo);
    fabrica.registrarClase<SIS_Cal_Multizona_Agua>(SIS_Cal_Multizona_Agua::codigo);
    fabrica.registrarClase<SIS_Multizona_ED>(SIS_Multizona_ED::codigo);
    // SIS_Multizona_CD and SIS_Multizona_ED2, like Perfil_Diario below, have no include under
    // their own name; their declarations come in through the other headers, so take care when
    // trimming the include list.
    fabrica.registrarClase<SIS_Multizona_CD>(SIS_Multizona_CD::codigo);
    fabrica.registrarClase<SIS_Multizona_ED2>(SIS_Multizona_ED2::codigo);
    fabrica.registrarClase<SIS_Multizona_CD2>(SIS_Multizona_CD2::codigo);
    fabrica.registrarClase<SIS_Acs>(SIS_Acs::codigo);
    fabrica.registrarClase<SIS_Mixto>(SIS_Mixto::codigo);
    fabrica.registrarClase<UT_AguaCaliente>(UT_AguaCaliente::codigo);
    fabrica.registrarClase<UT_ImpulsionAire>(UT_ImpulsionAire::codigo);
    fabrica.registrarClase<UT_ED_UnidadInterior>(UT_ED_UnidadInterior::codigo);
    fabrica.registrarClase<demandaACS>(demandaACS::codigo);
    fabrica.registrarClase<Perfil_Diario>(Perfil_Diario::codigo);
    fabrica.registrarClase<TipoEnergia>(TipoEnergia::codigo);
}
