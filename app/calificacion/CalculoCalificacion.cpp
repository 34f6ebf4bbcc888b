#include "CalculoCalificacion.h"

#include "hvac/ficheros/bdSistemaBase.h"
#include "hvac/ficheros/bddemandaACS.h"
#include "hvac/ficheros/EspaciosSistemas.h"
#include "hvac/ficheros/vistaGeneral.h"

#include "app/CalculoCumplimiento.h"
#include "app/ImportacionResultados.h"
#include "app/Proyecto.h"
#include "climate/Ciudad.h"
#include "common/Cambios.h"
#include "common/Directorios.h"
#include "common/DocumentoXML.h"
#include "common/FicheroLog.h"
#include "model/Edificio.h"
#include "results/ResultadosZenda.h"

#include <cstdlib>
#include <filesystem>

namespace {

float real(ObjetoBase* o, const std::string& propiedad, float defecto) {
    float v = defecto;
    o->dameReal(propiedad, v);
    return v;
}

// The hot-water (82) and mixed (83) systems of the project with their demands.
std::vector<SistemaACS> sistemasACS() {
    std::vector<SistemaACS> v;
    bdSistemaBase* sistemas = bdSistemaBase::dameInstancia(3);
    bddemandaACS* demandas = bddemandaACS::dameInstancia(3);
    for (int i = 0; i < sistemas->dameNumeroHijos(); ++i) {
        ObjetoBase* s = sistemas->dameHijo(i);
        if (s->dameTipo() != 82 && s->dameTipo() != 83) continue;
        SistemaACS acs{real(s, "contribucionSolarMinima", 0), real(s, "multiplicador", 1), {}};
        for (int k = 0; k < s->dameNumeroDemandasACS(); ++k)
            if (ObjetoBase* d = demandas->buscarEntrada(s->dameNombreDemandaACS(k)))
                acs.demandas.push_back({real(d, "conACSDiario", 0), real(d, "multiplicador", 1), real(d, "TUso", 60),
                                        real(d, "Tred", 10)});
        v.push_back(acs);
    }
    return v;
}

// A factor of the standard energy type "Electricidad" for the region (0 without it).
float factorElectricidad(const std::string& factor, bool peninsular) {
    ObjetoBase* e = bdTipoEnergia::dameInstancia(0)->buscarEntrada("Electricidad");
    std::string texto;
    if (e) e->dameTexto(factor + (peninsular ? "Pen" : "Ins"), texto);
    return std::strtof(texto.c_str(), nullptr);
}

}  // namespace

CalculoCalificacion::CalculoCalificacion(Proyecto& proyecto, const Directorios& carpetas, CalculoCumplimiento& calculo,
                                         ImportacionResultados& importacion)
    : proyecto_(proyecto), carpetas_(carpetas), calculo_(calculo), importacion_(importacion) {}

bool CalculoCalificacion::comprobar(bool residencial) {
    if (residencial && !vistaGeneral::comprobarSistemasACS()) return false;
    // A system that names what does not exist (a space among them), or equipment whose file
    // numbers were refused, never reaches the systems simulation.
    return vistaGeneral::comprobarAmbitoSistemas() && espaciosSistemas::comprobarEspaciosDeSistemas() &&
           bdSistemaBase::dameInstancia(3)->comprobarNombres() &&
           vistaGeneral::comprobarValoresSistemas();
}

bool CalculoCalificacion::calcularEdificio(bool residencial) {
    if (residencial) return calculo_.calcularCumplimiento() && importacion_.importarResultados();
    return calculo_.calcularObjeto() && importacion_.importarResultadosObjeto();
}

bool CalculoCalificacion::simularSistemas(bool residencial) {
    const std::string& proyecto = proyecto_.dameNombres().dameNombreProyecto();
    Edificio& edificio = *Edificio::dameInstancia("Edificio");
    DocumentoXML documento;
    if (residencial) vistaGeneral::completarSistemasDefecto();
    if (!vistaGeneral::escribirXMLSistemas(proyecto, documento, edificio)) return false;
    if (!residencial && calculo_.calcularReferencia() && importacion_.importarResultadosReferencia()) {
        vistaGeneral::completarSistemasReferencia();
        vistaGeneral::escribirXMLSistemasReferencia(proyecto, documento, edificio);
    }
    dameCambios().ponBooleano("Calculado", 1);
    vistaGeneral::limpiarSistemasEspacios();
    dameCambios().ponBooleano("Calculado Vastron", 1);
    return true;
}

bool CalculoCalificacion::calcularCalificacion() {
    // The reasons a stopped rating gives are this run's: an earlier run's must not stand
    // in the validation log while the checks before the engine stop this one.
    dameFicheroLog()->inicializar();
    const std::string& proyecto = proyecto_.dameNombres().dameNombreProyecto();
    std::error_code ec;
    for (const char* sufijo : {"Obj.res", "Ref.res"}) std::filesystem::remove(carpetas_.dameRutaRES(proyecto + sufijo), ec);
    vistaGeneral::asignarSistemasAEspacios();
    const bool residencial = vistaGeneral::esResidencial();
    const bool calculado = comprobar(residencial) && calcularEdificio(residencial) && simularSistemas(residencial);
    vistaGeneral::limpiarSistemasEspacios();
    return calculado;
}

DatosCalificacion CalculoCalificacion::datosCalificacion(const ResultadosZenda* resultados) {
    DatosCalificacion d;
    Edificio* edificio = Edificio::dameInstancia("Edificio");
    edificio->dameTexto("Tipo edificio", d.tipoEdificio);
    d.areaHabitable = static_cast<float>(edificio->dameAreaHabitableMultiplicada());
    edificio->dameEmisionesIluminacion(d.emisionesIluminacion, d.emisionesIluminacionReferencia);
    edificio->dameConsumoIluminacion(d.consumoIluminacion, d.consumoIluminacionReferencia);
    if (Ciudad* ciudad = edificio->dameCiudad()) {
        ciudad->dameTexto("Zona", d.zona);
        ciudad->dameReal("Temperatura media", d.temperaturaMedia);
        d.peninsular = ciudad->esPeninsular();
        ciudad->dameReal("demCalUni", d.demCalUni);
        ciudad->dameReal("demRefUni", d.demRefUni);
        ciudad->dameReal("demCalBlo", d.demCalBlo);
        ciudad->dameReal("demRefBlo", d.demRefBlo);
    }
    d.sistemasACS = sistemasACS();
    d.factorPrimariaElectricidad = factorElectricidad("conversionEnergiaPrimaria", d.peninsular);
    d.factorEmisionesElectricidad = factorElectricidad("conversionEmisionesCO2", d.peninsular);
    if (resultados) {
        resultados->dameReal("CalTotal", d.demandaCal);
        resultados->dameReal("RefTotal", d.demandaRef);
        resultados->dameReal("CalTotal referencia", d.demandaCalReferencia);
        resultados->dameReal("RefTotal referencia", d.demandaRefReferencia);
    }
    return d;
}
