#include "CalculoCargas.h"

#include "CalculoCumplimiento.h"
#include "DiaExtremo.h"
#include "EscritorProyecto.h"
#include "Proyecto.h"

#include "climate/Ciudad.h"
#include "climate/Defectos.h"
#include "climate/Descripcion.h"
#include "climate/DiasExtremos.h"
#include "common/Cambios.h"
#include "common/Directorios.h"
#include "common/Error.h"
#include "common/ErrorCalculo.h"
#include "common/FicheroLog.h"
#include "model/Edificio.h"
#include "platform/Rutas.h"
#include "results/FicheroCargas.h"
#include "results/MaxMin.h"
#include "results/ResEdificio.h"
#include "results/Resultados.h"
#include "results/UnionResEspacio.h"

#include <cstdio>
#include <filesystem>

namespace {

// A failed peak-load run; the engine's own text follows when this run wrote one (what
// it refused, and where), else the user would learn nothing of the cause.
void errorPunta(const std::string& textoMotor) {
    std::string texto = "Error al calcular el edificio";
    if (!textoMotor.empty()) texto += "\n" + textoMotor;
    dameError()->mostrarMensaje(texto, "Error");
}

// The case's two design levels are percentiles: a level outside 0-100 (typed before
// the description checked its boxes, or read from a file) is refused, naming it, before
// anything is written; otherwise the peak loads would end without a word.
bool comprobarNiveles(int caso, float invierno, float verano) {
    for (const auto& [estacion, valor] : {std::pair{"Invierno", invierno}, std::pair{"Verano", verano}}) {
        if (valor >= 0 && valor <= 100) continue;
        char texto[160];
        std::snprintf(texto, sizeof texto, "Nivel %d %s: %g est\xE1 fuera del intervalo de 0 a 100", caso, estacion,
                      static_cast<double>(valor));
        dameError()->mostrarMensaje(texto, "Error");
        return false;
    }
    return true;
}

}  // namespace

ResultadosDemanda::ResultadosDemanda(Proyecto& proyecto, const Directorios& carpetas)
    : proyecto_(proyecto), carpetas_(carpetas) {}

ResultadosDemanda::~ResultadosDemanda() = default;

bool ResultadosDemanda::cargarDemanda(const std::string& nombreProyecto) {
    resultados_ = std::make_unique<Resultados>(carpetas_);
    if (!resultados_->cargarFicheroRes("Demanda", nombreProyecto)) {
        resultados_.reset();
        return false;
    }
    for (const auto& grupo : proyecto_.dameGruposEspacios()) {
        resultados_->anadirAgrupacion(grupo.get());
        grupo->reconstruirMiembros(*resultados_->dameResultadoEdificio());
    }
    return true;
}

void ResultadosDemanda::cargarResultadosHorarios(const std::vector<int>& casos) {
    if (!resultados_) return;
    resultados_->ponCasos(casos);
    resultados_->cargarResultadosHorarios(*Edificio::dameInstancia("Edificio"));
    // The spaces now carry the model's areas and hourly files: the groups sum them again
    // and search their peaks in the new files. The yearly search starts the chart ranges
    // it is given again; the shared ones stay those the spaces' searches just set.
    for (const auto& grupo : proyecto_.dameGruposEspacios()) {
        grupo->sumarSuperficies();
        MaxMin rangosDelGrupo;
        grupo->calcularPuntas(rangosDelGrupo);
    }
}

CalculoCargas::CalculoCargas(Proyecto& proyecto, const Directorios& carpetas, ResultadosCargas& resultados)
    : proyecto_(proyecto), carpetas_(carpetas), resultados_(resultados), ejecucion_(carpetas) {}

bool CalculoCargas::calcularDemandaYCargas() {
    if (!Edificio::dameInstanciaExistente()) return false;
    // Levels the peak loads would refuse are told before the demand runs for nothing.
    std::vector<int> casos;
    if (Defectos::dameInstancia()->calPunta && (!casosDePunta(casos) || !localidadConDiasDeProyecto())) return false;
    if (!calcularDemanda() || !calcularCargasPunta()) return false;
    dameCambios().ponBooleano("Calculado", 1);
    return true;
}

bool CalculoCargas::calcularDemanda() {
    if (Defectos::dameInstancia()->calDemanda) {
        EscritorProyecto escritor(proyecto_, carpetas_);
        if (!escritor.escribirEntradaCargas(-1)) return false;
        if (!dameFicheroLog()->esCorrecto()) {
            mostrarMalDefinidos();
            return false;
        }
        avisarLimitesOcultos();
        ClimaEdificio clima;
        if (!clima.leer(carpetas_)) return false;
        const std::string resultado = carpetas_.dameRutaRES("Demanda.res");
        const int codigo = ejecucion_.ejecutar(
            "HOLVA", {"Demanda.inp", clima.meteo, clima.zona, "Res1.res", "Tablas(VELM).dat"}, {resultado});
        if (codigo != 0 || !existeFichero(resultado)) {
            ejecucion_.mostrarErrorCalculo();
            return false;
        }
    }
    return resultados_.cargarDemanda(proyecto_.dameNombres().dameNombreProyecto());
}

bool CalculoCargas::calcularCargasPunta() {
    casos_.clear();
    if (!Defectos::dameInstancia()->calPunta) return true;
    std::vector<int> casos;
    if (!casosDePunta(casos) || !localidadConDiasDeProyecto()) return false;
    EscritorProyecto escritor(proyecto_, carpetas_);
    if (!escritor.escribirEntradaCargas(horaDeLaCorrida(kRegistrosPorEspacio, 0))) return false;
    casos_ = casos;

    std::string localidad;
    Edificio::dameInstancia("Edificio")->dameTexto("Localidad", localidad);
    Ciudad* ciudad = Ciudad::dameInstancia();
    ciudad->ponTexto("Ciudad", localidad);
    float latitud = 0, longitud = 0, longitudRef = 0;
    ciudad->dameReal("Latitud", latitud);
    ciudad->dameReal("Longitud", longitud);
    ciudad->dameReal("LongitudRef", longitudRef);
    for (int caso : casos_)
        if (!ejecutarCaso(caso, localidad, longitud, longitudRef, latitud)) return false;
    resultados_.cargarResultadosHorarios(casos_);
    return true;
}

bool CalculoCargas::casosDePunta(std::vector<int>& casos) const {
    const Descripcion& d = proyecto_.dameDescripcion();
    casos = {1};
    if (d.nivel2) casos.push_back(2);
    if (d.nivel3) casos.push_back(3);
    for (int caso : casos)
        if (!comprobarNiveles(caso, d.niveles[2 * (caso - 1)], d.niveles[2 * (caso - 1) + 1])) return false;
    return true;
}

bool CalculoCargas::localidadConDiasDeProyecto() const {
    std::string localidad;
    Edificio::dameInstancia("Edificio")->dameTexto("Localidad", localidad);
    std::vector<std::string> registros;
    DiasExtremos().listarLocalidadesGDR(registros);
    // Without the file the design days' own message tells what is wrong with it.
    if (registros.empty()) return true;
    for (const std::string& r : registros)
        if (DiasExtremos::mismaLocalidad(r, localidad)) return true;
    dameError()->mostrarMensaje("La localidad " + localidad + " no tiene d\xED" "as de proyecto en el fichero "
                                "GDR.TXT: no se pueden calcular sus cargas punta.\nElija en \"Descripci\xF3n\" "
                                "otra localidad de la lista, o quite \"Carga Punta\" en \"Opciones\" "
                                "(C\xE1lculos) para calcular s\xF3lo la demanda.",
                                "Error");
    return false;
}

bool CalculoCargas::ejecutarCaso(int caso, const std::string& localidad, float longitud, float longitudRef,
                                 float latitud) {
    const Descripcion& d = proyecto_.dameDescripcion();
    const float invierno = d.niveles[2 * (caso - 1)], verano = d.niveles[2 * (caso - 1) + 1];
    DiaExtremo dia(carpetas_);
    if (!dia.escribirDiaExtremo(localidad, invierno, verano, longitud, longitudRef, latitud)) return false;
    auto cargas = [&](const char* extension) { return carpetas_.dameRutaTMP(std::string("Cargas") + extension); };
    const int codigo = ejecucion_.ejecutar("HOLVA", {"Punta.inp", "Extremo.ext", "A3", "Res1E.res", "Tablas(velm).Dat"},
                                           {cargas(".TV"), cargas(".TC")});
    // Found again after the run: the engine spells the files its own way.
    const std::string tv = cargas(".TV"), tc = cargas(".TC");
    if (codigo != 0 || !existeFichero(tv) || !existeFichero(tc)) {
        errorPunta(leerErrorCalculo());
        return false;
    }
    const std::string base = carpetas_.dameRutaTMP("Cargas" + std::to_string(caso));
    std::error_code e;
    for (const auto& [origen, destino] : {std::pair{tv, base + ".TV"}, std::pair{tc, base + ".TC"}}) {
        std::filesystem::remove(destino, e);
        std::filesystem::rename(origen, destino, e);
        if (e) {
            dameError()->mostrar(0, destino);
            return false;
        }
    }
    return true;
}
