#include "engine/edificio/EtapaMotor.h"

#include "engine/edificio/Edificio.h"
#include "engine/edificio/SimulacionIndirecta.h"
#include "engine/edificio/Tablas.h"
#include "engine/exterior/Excitacion.h"
#include "engine/exterior/Meteo.h"
#include "engine/nucleo/ContextoCalculo.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/SalidasCalculo.h"
#include "engine/nucleo/ValoresPorDefecto.h"
#include "engine/resultados/PostproNBE.h"
#include "engine/resultados/RequerimientosElemento.h"
#include "engine/resultados/RequerimientosMinimos.h"
#include "engine/resultados/Resultados.h"
#include "engine/zonas/CondicionesPolutantes.h"
#include "engine/zonas/ListaSchedule.h"
#include "engine/zonas/Zona.h"

#include "common/Directorios.h"
#include "common/LeerBDL.h"

#include <cmath>

namespace holva {

namespace {

// The regulation's limits of the run's climatic zone, with the surface coefficients.
RequerimientosMinimos::Ajustes ajustesRequerimientos(const ContextoCalculo& c, const Tablas& t,
                                                     const ParametrosEdificio& p) {
    RequerimientosMinimos::Ajustes a;
    a.limites.uMedianera = t.maximaMedianeras;
    a.limites.uMuro = t.maximaMuros;
    a.limites.uSuelo = t.maximaSuelos;
    a.limites.uCubierta = t.maximaCubiertas;
    a.limites.uHueco = t.maximaHuecos;
    a.limites.permeabilidad = t.permeabilidadMaxima;
    a.limites.fRsiMinimo = t.fRsiMinimo;
    a.hext = c.defectos.hcExt + c.defectos.hrExt;
    a.hint = c.defectos.hcInt + c.defectos.hrInt;
    a.alturaForjado = c.defectos.alturaForjado;
    a.dAislamientoPerimetral = p.profundidadAislamientoPerimetral;
    a.raAislamientoPerimetral = p.resistenciaAislamientoPerimetral;
    return a;
}

}  // namespace

CondicionesMensuales condicionesDeDiseno(const std::string& rutaClima, int horasCubiertas) {
    Meteo meteo;
    meteo.leer(rutaClima, horasCubiertas);
    meteo.calcularMensuales();
    CondicionesMensuales c;
    c.te = meteo.dameTemperaturasMensuales();
    c.hre = meteo.dameHumedadesMensuales();
    c.ti.fill(20.0f);
    c.hri.fill(75.0f);
    return c;
}

namespace {

// A hygrometry figure of the zone, 0 when not given.
float dado(float valor) { return valor > 0.0f ? valor : 0.0f; }

// The zones as the minimum-requirements check sees them, by position; each element of a
// zone through a view kept in `vistas`.
std::vector<ZonaRequerimientos> zonasRequerimientos(const Edificio& edificio,
                                                    std::vector<std::unique_ptr<RequerimientosElemento>>& vistas) {
    std::vector<ZonaRequerimientos> zonas(size_t(edificio.dameNumEspacios()));
    for (int k = 0; k < edificio.dameNumEspacios(); ++k) {
        ZonaRequerimientos& z = zonas[size_t(k)];
        const Zona* zona = edificio.dameZona(k);
        z.nombre = edificio.dameNombresEspacios().at(size_t(k));
        z.multiplicado = zona == nullptr;
        if (!zona) continue;
        z.habitable = zona->esHabitable();
        z.area = zona->dameArea();
        z.altura = zona->dameAltura();
        const HigrometriaEdificio& h = zona->dameHigrometria();
        z.higrometriaHR = dado(h.humedadRelativa);
        z.higrometriaG = dado(h.produccion);
        z.higrometriaN = dado(h.renovaciones);
        z.claseHigrometria = h.clase > 0.0f ? int(std::lround(h.clase)) : 5;
        z.infiltracion = zona->dameInfiltracion();
        z.infiltracionEnRenovaciones = zona->infiltracionPorRenovaciones();
        for (int i = 0; i < zona->dameNumElementos(); ++i) {
            vistas.push_back(std::make_unique<RequerimientosElemento>(zona->dameElemento(i), zona->tipoElemento(i)));
            z.elementos.push_back(vistas.back().get());
        }
    }
    return zonas;
}

// What the post-processing reads of the building: its floors and, by position, its zones
// (a multiplied space with its name and floor only).
EdificioResultados datosResultados(const Edificio& edificio) {
    EdificioResultados r;
    r.plantas = edificio.damePlantas();
    for (int k = 0; k < edificio.dameNumEspacios(); ++k) {
        const DatosEspacio& espacio = edificio.dameEspacios().at(size_t(k));
        const Zona* zona = edificio.dameZona(k);
        ZonaResultados z = zona ? SimulacionIndirecta::resultadosZona(*zona) : ZonaResultados{};
        if (!zona) {
            z.nombre = espacio.nombre;
            z.multiplicado = true;
            z.multiplicador = espacio.multiplicador;
            z.area = espacio.area;
        }
        z.planta = espacio.planta;
        r.zonas.push_back(std::move(z));
    }
    return r;
}

}  // namespace

EtapaMotor::EtapaMotor() = default;

EtapaMotor::~EtapaMotor() = default;

bool EtapaMotor::compruebaRequerimientos(const Global2& global, const std::string& metodo, const std::string& modo) {
    return (global.esEsteDeMenos30() && global.dameTipoEdificio() == "OBJETO" && metodo == "INDIRECTO") ||
           (metodo == "indirecto" && modo == "ZENDA");
}

void EtapaMotor::prepararEntrada(ContextoCalculo& c) {
    resultados_ = std::make_unique<Resultados>(c.salidas->dameRutaResultados(), c.global);
    c.resultados = resultados_.get();
    excitacion_ = std::make_unique<Excitacion>(c.rutaClima, 1);
    horarios_ = std::make_unique<ListaSchedule>(c.lector, c.global);
    contaminantes_ = CondicionesPolutantes::leerPrimera(c.lector, c.global);
}

int EtapaMotor::construirEdificio(ContextoCalculo& c) {
    datos_.reset();
    edificio_ = std::make_unique<Edificio>(c, excitacion_.get(), *horarios_, contaminantes_.get());
    return edificio_->dameNumEspacios();
}

void EtapaMotor::calcular(ContextoCalculo& c) {
    if (compruebaRequerimientos(c.global, c.metodo, c.modo)) comprobarRequerimientosMinimos(c);
    edificio_->simular(&c.forma, c.rutaDefectos);
    // The indirect run ends with the comfort tables and the zone summary file.
    if (const SimulacionIndirecta* simulacion = edificio_->dameSimulacionIndirecta())
        simulacion->escribirConfortYResumen(*resultados_, dameDatosResultados(), excitacion_->dameClima().tSeca,
                                            c.salidas->dameRutaResumen());
}

void EtapaMotor::postprocesar(ContextoCalculo& c) {
    const std::string ruta = c.directorios.dameRutaRES(c.nombres.descripcion);
    {
        std::string nombre = ruta;
        PostproNBE postproceso(nombre, dameDatosResultados(), c.global,
                               {c.directorios.dameRutaTMP(""), c.defectos.demandaMinimaCalefaccion,
                                c.defectos.demandaMinimaRefrigeracion});
        postproceso.procesar();
    }
    edificio_->escribirTablaElementos(c.salidas->dameRutaTabla());
}

const EdificioResultados& EtapaMotor::dameDatosResultados() {
    if (!datos_) datos_ = std::make_unique<EdificioResultados>(datosResultados(*edificio_));
    return *datos_;
}

void EtapaMotor::comprobarRequerimientosMinimos(ContextoCalculo& c) {
    const CondicionesMensuales condiciones = condicionesDeDiseno(c.rutaClima, c.global.dameUltimaHora() + 1);
    const ParametrosEdificio& p = edificio_->dameParametros();
    RequerimientosMinimos::Ajustes ajustes;
    {
        const Tablas tablas(c.nombres.zona, c.rutaLimites, c.global);
        ajustes = ajustesRequerimientos(c, tablas, p);
    }
    std::vector<std::unique_ptr<RequerimientosElemento>> vistas;
    const std::vector<ZonaRequerimientos> zonas = zonasRequerimientos(*edificio_, vistas);
    RequerimientosMinimos(c.global, zonas, ajustes).comprobar(condiciones);
    RequerimientosMinimos::detenerSiIncumple(c.global, p.pararTrasRequisitos);
}

void registrarEtapaMotor() {
    EtapaEdificio::ponFabrica([] { return std::make_unique<EtapaMotor>(); });
}

}  // namespace holva
