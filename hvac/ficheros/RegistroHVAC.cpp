#include "RegistroHVAC.h"

#include "Curva.h"
#include "EQ_Acumulador_AC.h"
#include "EQ_CalefaccionElectrica.h"
#include "EQ_Caldera.h"
#include "EQ_ED_AireAgua_BDC.h"
#include "EQ_ED_AireAire_BDC.h"
#include "EQ_ED_AireAire_SF.h"
#include "EQ_ED_UnidadExterior.h"
#include "EQ_RendimientoCte.h"
#include "Equipos.h"
#include "TablasTip1.h"
#include "TablasTip2.h"
#include "TablasTip3.h"

#include "SIS_Acs.h"
#include "SIS_Cal_Multizona_Agua.h"
#include "SIS_EDUnizona.h"
#include "SIS_Mixto.h"
#include "SIS_Multizona_CD2.h"
#include "SIS_Multizona_ED.h"
#include "TipoEnergia.h"
#include "UT_AguaCaliente.h"
#include "UT_ED_UnidadInterior.h"
#include "UT_ImpulsionAire.h"

#include "demandaACS.h"

#include "common/FabricaObjetos.h"

void registrarClasesHVAC() {
    FabricaObjetos& fabrica = dameFabricaObjetos();
    fabrica.registrarClase<Curva>(Curva::codigo);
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
