#include "engine/edificio/SimulacionIndirecta.h"

#include "engine/conduccion/FuncTran.h"
#include "engine/conduccion/MemoriaCalculos.h"
#include "engine/elementos/Elemento.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/ValoresPorDefecto.h"
#include "engine/resultados/ConfortYResumen.h"
#include "engine/zonas/CondicionesSistemas.h"
#include "engine/zonas/InfiltracionEdificio.h"
#include "engine/zonas/Zona.h"

#include <malloc.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>

namespace holva {

namespace {

constexpr int calentamientos = 5;   // relaxed restarts of the first 25 hours
// The peak run is made of design weeks, each standing alone.
constexpr int horasSemanaProyecto = 7 * 24;
constexpr int horaReinicio = 25;
constexpr float toleranciaPrimerDia = 1e-5f;
// Single precision leaves the first day's change at a few 1e-5 of the largest load: a
// change under `toleranciaEstancada` that has not fallen to a tenth below its least for
// `pasesEstancados` passes has reached that floor, and the restarts stop.
constexpr float toleranciaEstancada = 1e-3f;
constexpr int pasesEstancados = 3;
// The first day's air temperatures repeat within this from pass to pass (K).
constexpr float toleranciaTemperaturaPrimerDia = 1e-4f;
// A coupling round that moved no zone's air temperature by more than
// `toleranciaTemperatura`, nor its load by more than `toleranciaCarga` of it (or
// `toleranciaCargaMinima`), ends the hour's rounds. Each zone couples with the deviations
// its neighbours left in this round or the last one, so those moved no more either. The
// rounds still to come would move the year's demands by a few millionths of them.
constexpr float toleranciaTemperatura = 1e-3f;   // K
constexpr float toleranciaCarga = 1e-4f;
constexpr float toleranciaCargaMinima = 1e-2f;   // W

}  // namespace

SimulacionIndirecta::SimulacionIndirecta(Global2& global, const ValoresPorDefecto& defectos, std::vector<Zona*> zonas,
                                         std::vector<float> multiplicadores, std::string tipoEdificio,
                                         Progreso progreso)
    : global_(global), defectos_(defectos), zonas_(std::move(zonas)), multiplicadores_(std::move(multiplicadores)),
      tipoEdificio_(std::move(tipoEdificio)), progreso_(std::move(progreso)) {
    multiplicadores_.resize(zonas_.size(), 1.0f);
    caudales_.assign(zonas_.size(), CaudalesZona(global_.dameNumHoras()));
    desviaciones_.assign(zonas_.size(), 0.0f);
}

template <class F> void SimulacionIndirecta::paraCadaZona(F&& f) {
    for (size_t p = 0; p < zonas_.size(); ++p)
        if (zonas_[p]) f(*zonas_[p], p);
}

// Non-habitable zones first, then habitable ones, each group in zone order.
template <class F> void SimulacionIndirecta::porHabitabilidad(F&& f) {
    for (bool habitables : {false, true})
        paraCadaZona([&](Zona& z, size_t p) {
            if (z.esHabitable() == habitables) f(z, p);
        });
}

void SimulacionIndirecta::avanzar() const {
    if (progreso_.avanzar) progreso_.avanzar();
}

void SimulacionIndirecta::comprobarAcondicionadas() const {
    const bool alguna =
        std::any_of(zonas_.begin(), zonas_.end(), [](const Zona* z) { return z && z->esAcondicionada(); });
    global_.comprobar(alguna, "No existen espacios acondicionados en el edificio");
}

int SimulacionIndirecta::numIteraciones() const {
    return zonas_.size() <= 1 && global_.dameModoPrograma() != "PUNTA" ? 1 : 10;
}

float SimulacionIndirecta::calcularInfiltracion() {
    InfiltracionEdificio infiltracion(defectos_.deltaPEnsayoPermeabilidad, defectos_.alturaForjado);
    infiltracion.ponTipoEdificio(tipoEdificio_);
    paraCadaZona([&](Zona& z, size_t p) {
        if (!z.esHabitable()) return;
        const auto& tabla = z.tabularElementos();
        for (size_t i = 0; i < tabla.size(); ++i)
            if (tabla[i].tipo == 4)
                infiltracion.anadirVentana(tabla[i].area, tabla[i].inclinacion,
                                           z.dameElemento(int(i)).damePermeabilidad());
        infiltracion.anadirZona(z.dameAltura(), z.dameArea(), caudales_[p].exterior().front());
    });
    return infiltracion.calcular();
}

void SimulacionIndirecta::calcularCaudales() {
    paraCadaZona([&](Zona& z, size_t p) { z.calcularCaudales(caudales_[p]); });
}

// The elements' whole-run temporaries are freed at the top of the heap; trimming the heap
// at each free and growing it again at the next allocation made the run several times
// slower than its arithmetic. The heap keeps a working margin instead, and is not given back
// during the run (a range of it marked for huge pages stays marked).
void SimulacionIndirecta::reservarMargenMemoria() {
    constexpr int margen = 64 << 20;
    mallopt(M_TOP_PAD, margen);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
}

void SimulacionIndirecta::simular() {
    reservarMargenMemoria();
    const std::string& modo = global_.dameModoPrograma();
    const bool zenda = modo == "ZENDA";
    const int nHoras = global_.dameNumHoras();
    // Each design week starts from its first day repeated, not from the month before.
    const FuncTran::ConTramos tramos(modo == "PUNTA" ? FuncTran::Tramos{nHoras, horasSemanaProyecto}
                                                     : FuncTran::Tramos{});
    if (progreso_.ponMaximo) progreso_.ponMaximo(int(zonas_.size()) * (zenda ? 1 : 2));
    comprobarAcondicionadas();
    paraCadaZona([](Zona& z, size_t) { z.calcularRadiacionInterior(); });
    calcularCaudales();
    infiltracion_ = calcularInfiltracion();
    for (size_t p = 0; p < zonas_.size(); ++p) {
        if (Zona* z = zonas_[p]) {
            z->ponMultiplicadorTotal(multiplicadores_[p]);
            z->ponRenovacionVentilacion(infiltracion_);
            z->calcularRenovaciones(nHoras, caudales_[p]);
            z->prepararCargas();
        }
        avanzar();
    }
    std::printf("\n");
    if (modo == "PUNTA") paraCadaZona([](Zona& z, size_t) { z.leerTipoCargaPunta(); });
    bucleHorario();
    paraCadaZona([](Zona& z, size_t) { z.cerrarHoras(); });
    // In every mode: the breakdown books each element's flow at the room's final air
    // temperature, not at its reference one.
    porHabitabilidad([&](Zona& z, size_t p) {
        z.recalcularConTemperaturasFinales();
        const std::vector<float>& cierre = z.dameCargaReferencia();
        for (int h = 0; h < nHoras; ++h)
            comprobarFinita(z, h, z.dameTemperatura(h), cierre[size_t(h)] * multiplicadores_[p]);
        if (!zenda) avanzar();
    });
    // Nothing after this point repeats the conduction calculations the memories keep.
    MemoriaCalculos::vaciarTodas();
    // The regulation check's post-processing reads the zones' hour lines from memory.
    paraCadaZona([&](Zona& z, size_t) { z.escribirFicheroZona(!zenda); });
}

// Largest change of the zones' loads and air temperatures over the first day of the
// stretch that starts at `inicio` since the last pass; `anterior` takes the new ones.
SimulacionIndirecta::CambioDia SimulacionIndirecta::cambioPrimerDia(int inicio, std::vector<float>& anterior) {
    constexpr size_t porHora = 2;   // load, temperature
    const size_t porZona = porHora * size_t(horaReinicio);
    anterior.resize(zonas_.size() * porZona, 0.0f);
    CambioDia cambio;
    float escala = 0.0f;
    paraCadaZona([&](Zona& z, size_t p) {
        for (int h = 0; h < horaReinicio; ++h) {
            const float carga = z.dameCargaSistema(inicio + h), temperatura = z.dameTemperatura(inicio + h);
            float* previas = &anterior[p * porZona + porHora * size_t(h)];
            cambio.carga = std::max(cambio.carga, std::fabs(carga - previas[0]));
            cambio.temperatura = std::max(cambio.temperatura, std::fabs(temperatura - previas[1]));
            escala = std::max(escala, std::fabs(carga));
            previas[0] = carga;
            previas[1] = temperatura;
        }
    });
    if (escala > 0.0f) cambio.carga /= escala;
    return cambio;
}

void SimulacionIndirecta::bucleHorario() {
    const int nHoras = global_.dameNumHoras();
    const int n = numIteraciones();
    int calentamientosRestantes = calentamientos;
    int reinicios = 0;
    float menorCambio = std::numeric_limits<float>::infinity();
    int pasesSinBajar = 0;
    std::vector<float> primerDia;
    std::vector<float> ultimaRonda(2 * zonas_.size());
    // Every round takes the zones in this order; it is made once.
    std::vector<std::pair<Zona*, size_t>> orden;
    porHabitabilidad([&](Zona& z, size_t p) { orden.emplace_back(&z, p); });
    // Whether a zone's later rounds can change its hour: it reads the deviations the rounds
    // move, or a Trombe wall's passes carry the last load from round to round. Only the
    // zones whose factors the first round replaced join them.
    std::vector<char> repetir(zonas_.size(), 0);
    std::vector<char> acoplada(zonas_.size(), 0);
    for (const auto& [z, p] : orden) acoplada[p] = z->tieneTrombe() || z->leeDesviaciones(caudales_[p]);
    // Every stretch of the run warms up on its first day as the run's first one does.
    const int tramo = FuncTran::horasTramo(nHoras);
    int inicio = 0;
    for (int hora = 0; hora < nHoras; ++hora) {
        if (hora == inicio + tramo) {
            inicio = hora;
            calentamientosRestantes = calentamientos;
            reinicios = 0;
            menorCambio = std::numeric_limits<float>::infinity();
            pasesSinBajar = 0;
        }
        if (nHoras >= 24 && hora == inicio + horaReinicio) {
            const CambioDia cambio = cambioPrimerDia(inicio, primerDia);
            if (cambio.carga < 0.9f * menorCambio) {
                menorCambio = cambio.carga;
                pasesSinBajar = 0;
            } else {
                ++pasesSinBajar;
            }
            // A room that floats has no load to settle: its air, far slower than the loads
            // of the rooms held, must repeat as well.
            const bool estable =
                (cambio.carga <= toleranciaPrimerDia ||
                 (cambio.carga <= toleranciaEstancada && pasesSinBajar >= pasesEstancados)) &&
                cambio.temperatura <= toleranciaTemperaturaPrimerDia;
            if (calentamientosRestantes > 0 || (!estable && reinicios < maxReiniciosEstables_)) {
                const float relajacion =
                    calentamientosRestantes > 0 ? float(calentamientosRestantes + 1) * 0.2f : 1.0f;
                paraCadaZona([&](Zona& z, size_t) { z.iniciarHistoria(relajacion, inicio); });
                if (calentamientosRestantes > 0) --calentamientosRestantes;
                else ++reinicios;
                hora = inicio;
            } else if (!estable) {
                anotarSinAsentar(inicio, reinicios);
            }
        }
        for (int i = 0; i < n; ++i) {
            bool convergida = i > 0, corrida = false;
            for (const auto& [z, p] : orden) {
                if (i > 0 && !repetir[p] && pararPorConvergencia_) continue;
                // The hour's outdoor air flow depends on the hour alone: it is set in the first
                // round. A Trombe wall's vents take from it in the first round only, and every
                // round sets it again.
                if (i == 0 || z->tieneTrombe()) z->calcularRenovacionHora(hora, caudales_[p]);
                const int reposiciones = z->dameReposicionesFactores();
                z->simularHora(i == 0, hora, caudales_[p], desviaciones_);
                if (i == 0) repetir[p] = acoplada[p] || z->dameReposicionesFactores() != reposiciones;
                // Read while the zone's values of the hour are at hand.
                convergida = zonaAsentada(*z, p, hora, ultimaRonda) && convergida;
                // The zones after it in the round couple with its new deviation.
                desviaciones_[p] = desviacion(*z, hora);
                corrida = true;
            }
            if (corrida) ++rondasCorridas_;
            if (convergida && pararPorConvergencia_) break;
        }
        paraCadaZona(
            [&](Zona& z, size_t) { comprobarFinita(z, hora, z.dameTemperatura(hora), z.dameCargaSistema(hora)); });
    }
}

void SimulacionIndirecta::anotarSinAsentar(int inicio, int reinicios) const {
    static const char* const meses[12] = {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio",
                                          "agosto", "septiembre", "octubre", "noviembre", "diciembre"};
    std::string tramo;
    const int semana = inicio / horasSemanaProyecto;
    if (global_.esModoPunta() && semana < 24)
        tramo = std::string("La semana de proyecto de ") + (semana < 12 ? "calefacci\xF3n" : "refrigeraci\xF3n") +
                " de " + meses[semana % 12];
    else
        tramo = "El tramo del c\xE1lculo que empieza en la hora " + std::to_string(inicio);
    global_.dameRegistro().anotar(tramo + " no se ha asentado tras " + std::to_string(reinicios) +
                                  " reinicios de su primer d\xED" "a: sus cargas pueden no repetirse de un d\xED" "a a "
                                  "otro.\n");
}

float SimulacionIndirecta::desviacion(const Zona& zona, int hora) {
    return zona.dameTemperatura(hora) - zona.dameTemperaturaReferencia()[size_t(hora)];
}

// Whether the round just run changed the zone's temperature and load by less than the
// tolerances since the round before; `ultima` keeps this round's temperature and load of
// each position.
bool SimulacionIndirecta::zonaAsentada(const Zona& zona, size_t posicion, int hora, std::vector<float>& ultima) const {
    const float t = zona.dameTemperatura(hora), q = zona.dameCargaSistema(hora);
    float& tPrevia = ultima[2 * posicion];
    float& qPrevia = ultima[2 * posicion + 1];
    const bool asentada =
        std::fabs(t - tPrevia) <= toleranciaTemperatura &&
        std::fabs(q - qPrevia) <= std::max(toleranciaCarga * std::fabs(q), toleranciaCargaMinima);
    tPrevia = t;
    qPrevia = q;
    return asentada;
}

// A zone whose recursion ran away leaves no result: its infinite or undefined values
// would be summed into demands and a verdict. The message is built only for a zone that
// fails: the check runs for every zone and hour.
void SimulacionIndirecta::comprobarFinita(const Zona& zona, int hora, float temperatura, float carga) const {
    if (std::isfinite(temperatura) && std::isfinite(carga)) return;
    global_.comprobar(false, "C\xE1lculo divergente: temperatura o carga no finita en el espacio " + zona.dameNombre() +
                                 ", hora " + std::to_string(hora));
}

std::vector<std::vector<float>> SimulacionIndirecta::dameCargasCierre() const {
    std::vector<std::vector<float>> cargas(zonas_.size());
    for (size_t p = 0; p < zonas_.size(); ++p)
        if (zonas_[p]) zonas_[p]->escalarCargas(multiplicadores_[p], cargas[p]);
    return cargas;
}

BloqueResumenZona SimulacionIndirecta::bloqueResumen(const Zona& zona, const std::vector<Zona*>& zonas) {
    BloqueResumenZona b;
    b.nombre = zona.dameNombre();
    b.area = zona.dameArea();
    b.volumen = zona.dameVolumen();
    b.multiplicador = int(zona.dameMultiplicadorTotal());
    const FactoresPonderacion& f = zona.dameFactores();
    b.w0 = f.w[0];
    b.w1 = f.w.size() > 1 ? f.w[1] : 0.0f;
    b.g.assign(f.g.begin(), f.g.begin() + long(std::min<size_t>(f.g.size(), 24)));
    b.g.resize(24, 0.0f);
    b.uaExterior = zona.dameUAExterior();
    for (const Zona::Vecina& v : zona.dameVecinas()) {
        const auto p = size_t(v.posicion);
        b.vecinas.push_back({p < zonas.size() && zonas[p] ? zonas[p]->dameNombre() : std::string(), v.ua});
    }
    const auto& sistemas = zona.dameSistemas();
    const size_t n = zona.dameCargaTotal().size();
    for (size_t h = 0; h < n; ++h) {
        b.calefaccionDisponible.push_back(sistemas.capacidadCalefaccion[h] != 0.0f ? 1 : 0);
        b.refrigeracionDisponible.push_back(sistemas.capacidadRefrigeracion[h] != 0.0f ? 1 : 0);
        b.consignaRefrigeracion.push_back((*sistemas.consignaRefrigeracion)[h]);
        b.consignaCalefaccion.push_back((*sistemas.consignaCalefaccion)[h]);
    }
    b.cargaTotal = zona.dameCargaTotal();
    b.cargaLatente = zona.dameCargaLatente();
    b.temperaturaAire.assign(zona.dameTemperaturasAire().begin(), zona.dameTemperaturasAire().begin() + long(n));
    b.caudalAireExterior = zona.dameCaudalMasicoExterior();
    return b;
}

BloquesResumen SimulacionIndirecta::bloquesResumen() const {
    return {zonas_.size(), [this](size_t p) { return zonas_[p] ? bloqueResumen(*zonas_[p], zonas_) : BloqueResumenZona{}; }};
}

ZonaResultados SimulacionIndirecta::resultadosZona(const Zona& zona) {
    ZonaResultados r;
    r.nombre = zona.dameNombre();
    r.multiplicador = zona.dameMultiplicadorTotal();
    r.area = zona.dameArea();
    r.habitable = zona.esHabitable();
    r.acondicionada = zona.esAcondicionada();
    r.rangoConfort = zona.dameRangoConfort();
    r.temperaturaAire = zona.dameTemperaturasAire();
    r.horas = zona.dameHorasFichero();
    for (int i = 0; i < zona.dameNumElementos(); ++i) {
        const Elemento& e = zona.dameElemento(i);
        ElementoResultados er;
        er.nombre = e.dameNombre();
        er.tipo = e.esVentana() ? "window" : e.dameModelo();
        er.categoria = zona.tipoElemento(i);
        er.area = e.dameArea(0);
        er.entreZonas = e.dameCodigoCara(0) < 0 && e.dameCodigoCara(1) < 0;
        er.ambasHabitables = er.entreZonas && er.categoria == 1;
        er.flujoZona = {e.flujoZona, e.flujoPuentesZona};
        er.flujosVentana = {e.solarDirectoZona, e.solarDifusoZona};
        if (e.esTrombe && (e.controlRejilla == 0 || e.controlRejilla == 2)) {
            er.cavidadHaciaZona = true;
            er.factorCaudalCavidad = e.caudalRejilla;
            er.caudalCavidad = e.aperturaHora;
            er.temperaturaCavidad = e.temperaturaCamara;
        }
        r.elementos.push_back(std::move(er));
    }
    return r;
}

void SimulacionIndirecta::escribirConfortYResumen(Resultados& resultados, const EdificioResultados& edificio,
                                                  const std::vector<float>& tExterior,
                                                  const std::string& rutaResumen) const {
    holva::escribirConfortYResumen(global_, resultados, edificio, tExterior, bloquesResumen(), rutaResumen);
}

}  // namespace holva
