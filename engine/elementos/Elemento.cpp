/*
 * Works out, hour by hour, the heat that a building element brings to the zones it touches,
 * through its body and its thermal bridges. The base class answers with neutral defaults, so that
 * a type overrides just what it has, and keeps the zone factors, the bridges and copies of the
 * polygons. Elemento1D describes each side as a set of hourly series (sun, air, radiant, film
 * coefficients) and hands both to calcularConduccion, which types override, and to the bridge
 * calculation. A negative face code is a zone, any other an outside surface. Codes are set after
 * reservarCaras and before reservarCoeficientesInteriores, and the responses come later. The
 * excitation is shared and describes one surface at a time, so its series are read before another
 * is prepared.
 */
#include "engine/elementos/Elemento.h"

#include "common/LeerBDL.h"
#include "common/PLinea.h"
#include "common/PoliArea.h"
#include "engine/conduccion/CuatroHoras.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/TextoIncumplimiento.h"
#include "engine/nucleo/ValoresPorDefecto.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace holva {

namespace {

constexpr float temperaturaReferencia = 22.5f;   // inside reference case, C

// A series of n hours of one value, shared by the elements of the thread that ask for the
// same one while any of them holds it: a large building's inside film coefficients are a
// few values repeated over hundreds of year-long series.
std::shared_ptr<const std::vector<float>> serieConstante(size_t n, float valor) {
    // One series already made, keyed by its length and the bits of its value. The weak pointer
    // does not keep the series alive: the elements that hold it do.
    struct Hecha {
        size_t n;
        std::uint32_t valor;
        std::weak_ptr<const std::vector<float>> serie;
    };
    // One table for each thread, so it needs no lock. The series are const because many elements
    // read the same one: to change a coefficient, an element must point to another series, not
    // write in this one.
    thread_local std::vector<Hecha> hechas;
    std::erase_if(hechas, [](const Hecha& h) { return h.serie.expired(); });
    // Bits are compared instead of floats so that +0 and -0 stay separate series, and so that a
    // NaN would match itself instead of adding a new entry at every call.
    const auto bits = std::bit_cast<std::uint32_t>(valor);
    for (const Hecha& h : hechas)
        if (h.n == n && h.valor == bits) return h.serie.lock();
    auto serie = std::make_shared<const std::vector<float>>(n, valor);
    hechas.push_back({n, bits, serie});
    return serie;
}

// Sol-air temperature of a face at hour i (or four hours from i): its absorbed sun and its
// air and radiant temperatures weighted by its film coefficients.
template <typename T>
T temperaturaSolAire(const SeriesCara& c, int i, float absortividad) {
    // The coefficients divide, so hc + hr must not be zero. With hc 8, hr 5, absorptivity 0.5, 260
    // of total sun and both temperatures at 20, the result is 130 / 13 + 20 = 30.
    const T hc = leerHoras<T>(c.hc, i), hr = leerHoras<T>(c.hr, i);
    const T h = hc + hr;
    return absortividad * (leerHoras<T>(c.directa, i) + leerHoras<T>(c.difusa, i)) / h +
           (hc * leerHoras<T>(c.aire, i) + hr * leerHoras<T>(c.radiante, i)) / h;
}

}  // namespace

// ---------------------------------------------------------------------------------
// Elemento

Elemento::Elemento(const EntornoElementos& e)
    : entorno(e),
      absortividadCara0(e.defectos.absCorta),
      emisividadCara0(e.defectos.emisividad),
      absortividadCara1(e.defectos.absCorta),
      emisividadCara1(e.defectos.emisividad),
      factoresZona(size_t(std::max(e.numZonas, 0)), {0.0f, 0.0f}),
      poligonoEdificio(std::make_unique<PoliArea>(1)),
      poligonoZona(std::make_unique<PoliArea>(1)),
      poligonoLocalEdificio(std::make_unique<PoliArea>(1)),
      poligonoLocalZona(std::make_unique<PoliArea>(1)) {}

// Defined here, where PoliArea and PLinea are complete types, as the unique_ptr members need in
// order to delete them.
Elemento::~Elemento() = default;

// From here on, the defaults of an element that lacks the behaviour asked for. They do nothing or
// return zero, so a caller can go through mixed elements without asking for their type.
void Elemento::inicializarRespuesta(int, int, std::span<float>, std::span<float>, std::span<float>,
                                    std::span<float>) {}
void Elemento::fijarExcitacion(int) {}
void Elemento::calcularRespuestaExterior(int, std::span<const float>) {}
void Elemento::calcularRespuestaInterior(int, int) {}
void Elemento::calcularFlujoFinal(int) {}
void Elemento::calcularHoraIterada(int, float&, float) {}
void Elemento::actualizarApertura(int, bool, float, float) {}
void Elemento::dameFlujoHora(int, float&, float, float) {}
float Elemento::damePermeabilidad() const { return 0.0f; }
// This default and the ones like it leave the reference as it came: the caller must give it a
// value before the call, since that value is what it reads back.
void Elemento::dameMasaSuperficial(float&) const {}
void Elemento::dameFactorSolar(float&) const {}
void Elemento::dameFactorSolarActual(float&) const {}
void Elemento::dameTransmitanciaSolar(float&) const {}
void Elemento::dameAbsortanciaInterior(float&) const {}
void Elemento::dameUA(float&) const {}
void Elemento::dameUAConSuperficies(float&, float, float) const {}
void Elemento::dameUAConSuperficies2(float&, float, float) const {}
void Elemento::dameUSolera(float&, float, float, float, float) const {}
void Elemento::calcularFlujoZona(int n, const SerieZona& conduccion, float fc, const SerieZona& solar, float fs,
                                 float k, bool periodico) {
    // The type adds the filters it needs, they run together in one pass, and only then does
    // mezclarFlujoZona combine the results. A type that adds none goes straight to the mix.
    std::vector<FuncTran::Filtrado> filtros;
    anadirFiltrosZona(conduccion, solar, filtros);
    if (!filtros.empty()) FuncTran::filtrarSeries(filtros, n, periodico);
    mezclarFlujoZona(n, fc, fs, k);
}
void Elemento::anadirFiltrosZona(const SerieZona&, const SerieZona&, std::vector<FuncTran::Filtrado>&) {}

// Four hours side by side, each with the operations of its hour alone.
void Elemento::mezclarSerie(int n, float f, const std::vector<float>& entrada, std::vector<float>& salida, float k) {
    // The previous content of salida is an input, so it must already hold n values. With f 0.25, k
    // 1, entrada 40 and salida 20, the hour becomes 0.25 * 40 + 0.75 * 20 = 25. The series are
    // read and written through bare pointers, with no check of their length.
    porCuatroHoras(n, [&]<typename T>(int i) {
        escribirHoras(salida.data(), i,
                      T(k * (f * leerHoras<T>(entrada.data(), i) + (1.0f - f) * leerHoras<T>(salida.data(), i))));
    });
}
void Elemento::mezclarFlujoZona(int, float, float, float) {}
void Elemento::dameFlujo(int, std::span<float>, int) const {}
void Elemento::comprobarCondensacionSuperficial(float, float, float) {}
void Elemento::comprobarTransmitanciaHueco(float, float, float, float) {}
void Elemento::comprobarCondensacionIntersticial(float, float, float, const std::array<float, 12>&,
                                                 const std::array<float, 12>&, const std::array<float, 12>&,
                                                 const std::array<float, 12>&) {}
void Elemento::inicializarHistoria(float, float) {}
void Elemento::liberarHistoria() {}
void Elemento::dameCoeficientesPaso(float&, float&, float&, float&, float&) {}
void Elemento::calcularPasoDirecto(float&, float&, float) {}
void Elemento::avanzarHistoria(float, float) {}
// Unlike the defaults that leave their references alone, this one writes zeros, so an opaque
// element adds no sun whatever the caller had there.
void Elemento::dameSolarTransmitido(float& directa, float& difusa) const { directa = difusa = 0.0f; }
float Elemento::dameCoeficienteNodos(int, int) const { return 0.0f; }
float Elemento::dameTerminoIndependiente(int) const { return 0.0f; }
void Elemento::avanzarPasoNodos(int, float, float) {}
void Elemento::calcularHistoriaNodos(int) {}
float Elemento::dameCaudalAgua() const { return 0.0f; }
float Elemento::dameTemperaturaSalidaAgua() const { return 0.0f; }
int Elemento::dameCircuito() const { return 0; }
void Elemento::ponTemperaturaEntradaAgua(float) {}
void Elemento::avanzarContaminante(int, float, float) {}
void Elemento::dameCoefsContaminante(int, float&, float&, float&, float&, float&) const {}
void Elemento::dameTasaEmision(int, float& salida) const { salida = 0.0f; }
void Elemento::anadirPerimetro(float) {}
void Elemento::leerTerreno(const LeerBDL&) {}
void Elemento::ponNumero(int) {}

void Elemento::ponFactorZona(int codigo, int k, float valor) {
    // Both indices are checked by at(): a code whose index falls outside the zones given to the
    // constructor throws instead of writing elsewhere.
    factoresZona.at(size_t(indiceZona(codigo))).at(size_t(k)) = valor;
}

void Elemento::dameFactorZona(int codigo, int k, float& salida) const {
    salida = factoresZona.at(size_t(indiceZona(codigo))).at(size_t(k));
}

void Elemento::anadirPuenteTermico(int tipoPuente, float psi, float fRsi, float longitud, float fraccion) {
    const int ultimo = dameNumTiposPuente() - 1;
    // A type out of range goes to the last slot, which gathers length only. Its psi and fRsi are
    // not touched, so these bridges add nothing to the coefficient beyond the psi the slot started
    // with.
    if (tipoPuente < 0 || tipoPuente >= ultimo) {
        longitudPuente.at(size_t(ultimo)) += longitud;
        return;
    }
    const auto k = size_t(tipoPuente);
    const float nuevaLongitud = longitudPuente[k] + longitud;
    // Keeps psi as the mean weighted by length, so that psi times length is the sum of what was
    // added. With 10 m at 0.1, adding 5 m of psi 0.4 with fraction 0.5 gives (1 + 1) / 15 = 0.133,
    // and 0.133 * 15 is 2 again. A default psi has zero length, hence no weight, and goes with the
    // first bridge. If the total length is zero the psi stays, which avoids dividing by zero.
    if (nuevaLongitud != 0.0f)
        psiPuente[k] = (psiPuente[k] * longitudPuente[k] + longitud * psi * fraccion) / nuevaLongitud;
    longitudPuente[k] = nuevaLongitud;
    // fRsi is not averaged: the last bridge added of each type sets it.
    fRsiPuente[k] = fRsi;
}

float Elemento::dameCoeficientePuentes() const {
    float b = 0.0f;
    // The fraction of each bridge is already inside its mean psi, so it must not be applied again
    // here.
    for (size_t k = 0; k < psiPuente.size(); ++k) b += psiPuente[k] * longitudPuente[k];
    return b;
}

void Elemento::copiarPoligonos(const PoliArea& a, const PoliArea& b, PoliArea& destinoA, PoliArea& destinoB,
                               std::unique_ptr<PLinea>& lineaA, std::unique_ptr<PLinea>& lineaB) {
    // Only contour 0 of each polygon is copied; further contours are not carried over.
    const PLinea* origenA = a.dameContorno(0);
    const PLinea* origenB = b.dameContorno(0);
    const int n = origenA->dameNumeroPuntos();
    // The two polygons are copied vertex by vertex with the same index, so they need the same
    // number of points.
    if (origenB->dameNumeroPuntos() != n)
        entorno.global.comprobar(false, "Pol\xEDgonos de distinto n\xFAmero de v\xE9rtices: " + nombre);
    lineaA = std::make_unique<PLinea>(n);
    lineaB = std::make_unique<PLinea>(n);
    for (int i = 0; i < n; ++i) {
        lineaA->ponPunto(i, *origenA->damePunto(i));
        lineaB->ponPunto(i, *origenB->damePunto(i));
    }
    // ponContorno gets a bare pointer and the line still belongs to the element's unique_ptr. The
    // points are set before the contour is handed over, and the plane is calculated last because
    // it comes from those points.
    destinoA.ponContorno(0, lineaA.get());
    destinoB.ponContorno(0, lineaB.get());
    destinoA.calcularPlano();
    destinoB.calcularPlano();
}

void Elemento::ponPoligonosGlobales(const PoliArea& poligono, const PoliArea& poligonoDeZona) {
    copiarPoligonos(poligono, poligonoDeZona, *poligonoEdificio, *poligonoZona, lineaEdificio, lineaZona);
}

void Elemento::ponPoligonosLocales(const PoliArea& poligono, const PoliArea& poligonoDeZona) {
    copiarPoligonos(poligono, poligonoDeZona, *poligonoLocalEdificio, *poligonoLocalZona, lineaLocalEdificio,
                    lineaLocalZona);
}

// ---------------------------------------------------------------------------------
// Elemento1D

// The outside of one whole-run face calculation: the series of the exterior surface
// prepared last, read from the excitation where they are used (a face between two zones
// sees no sun), the film coefficients user functions give, and the zero series.
struct Elemento1D::Excitaciones {
    // A reference, not a copy: preparing another surface changes what exterior() would return
    // afterwards.
    ExcitacionElementos& excitacion;
    // Points to the zeros that the element itself holds in cero_, so it stays valid after this
    // structure is gone.
    const float* cero;
    bool entreZonas;
    std::vector<float> hcExt, hrExt;   // empty: the excitation's

    // Returns pointers, not copies. The result is good while this structure lives and its film
    // vectors are not refilled; after filling them, exterior() must be called again to see them.
    SeriesCara exterior() const {
        const float* hc = hcExt.empty() ? excitacion.hConvExt().data() : hcExt.data();
        const float* hr = hrExt.empty() ? excitacion.hRadExt().data() : hrExt.data();
        const float* aire = excitacion.tAire().data();
        const float* radiante = excitacion.tRadiante().data();
        if (entreZonas) return {cero, cero, cero, aire, radiante, hc, hr};
        return {excitacion.radDirecta().data(), excitacion.radDifusa().data(), excitacion.anguloIncidencia().data(),
                aire, radiante, hc, hr};
    }
};

Elemento1D::Elemento1D(const EntornoElementos& e) : Elemento(e) {}

Elemento1D::~Elemento1D() = default;

void Elemento1D::reservarCaras(int caras) {
    const auto n = size_t(entorno.numHoras);
    numCaras = caras;
    // Code 0 counts as an outside surface, so until the real codes are set no face belongs to a
    // zone.
    codigoCara.assign(size_t(caras), 0);
    area.assign(size_t(caras), 0.0f);
    // This puts every bridge length back to zero, so bridges must be added after the faces are
    // reserved.
    iniciarPuentesTermicos();
    // A Trombe element has its input series from the start and keeps them, since liberarEntradas
    // skips it. The others make theirs when a calculation first needs them.
    if (esTrombe) {
        aperturaHora.assign(n, 0.0f);
        temperaturaCamara.assign(n, 0.0f);
        prepararEntradas();
    }
    flujoZona.assign(n, 0.0f);
}

void Elemento1D::prepararEntradas() {
    const auto n = size_t(entorno.numHoras);
    // A series that is long enough keeps its values, so this can be called before each use without
    // losing results. One emptied by liberarEntradas has size 0 and comes back full of zeros.
    for (std::vector<float>* serie : {&flujoConduccion, &flujoPuentes, &flujoPuentesZona})
        if (serie->size() < n) serie->assign(n, 0.0f);
}

void Elemento1D::liberarEntradas() {
    if (esTrombe) return;
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<float>().swap(flujoConduccion);
    std::vector<float>().swap(flujoPuentes);
    // Most faces have no bridges: their weighted series is +0 every hour, which an empty
    // series reads as too, bit for bit in every sum.
    const bool ceros = std::all_of(flujoPuentesZona.begin(), flujoPuentesZona.end(),
                                   [](float v) { return std::bit_cast<std::uint32_t>(v) == 0; });
    if (ceros) std::vector<float>().swap(flujoPuentesZona);
}

void Elemento1D::reservarCoeficientesInteriores() {
    // Interior coefficients are indexed by zone face, not by element face. With codes {3, -2}
    // there is one entry, index 0, and it belongs to face 1. The codes must therefore be final
    // before this runs.
    numCarasZona = int(std::count_if(codigoCara.begin(), codigoCara.end(), [](int c) { return c < 0; }));
    const auto n = size_t(entorno.numHoras);
    // All the zone faces point to the same shared series until someone replaces a pointer.
    hcInterior.assign(size_t(numCarasZona), serieConstante(n, entorno.defectos.hcInt));
    hrInterior.assign(size_t(numCarasZona), serieConstante(n, entorno.defectos.hrInt));
}

void Elemento1D::iniciarPuentesTermicos() {
    const auto& d = entorno.defectos;
    const auto tipos = size_t(std::max(d.numPuentesTermicos, 0));
    // One slot more than the types, for the bridges of unknown type. It starts with psi 0, so
    // their length adds no heat, and with fRsi 1.
    psiPuente.assign(tipos + 1, 0.0f);
    fRsiPuente.assign(tipos + 1, 1.0f);
    longitudPuente.assign(tipos + 1, 0.0f);
    for (size_t i = 0; i < tipos; ++i) {
        // The default lists may be shorter than the number of types: what they lack takes psi 0
        // and fRsi 1. The lengths stay at zero, so a default psi has no effect until a bridge
        // gives it length.
        psiPuente[i] = i < d.ttl.size() ? d.ttl[i] : 0.0f;
        fRsiPuente[i] = i < d.frsi.size() ? d.frsi[i] : 1.0f;
    }
}

void Elemento1D::liberarCaras() {
    codigoCara.clear();
    // Without areas, the bridge calculations write zeros instead of dividing, until the faces are
    // reserved again.
    area.clear();
    hcInterior.clear();
    hrInterior.clear();
    aperturaHora.clear();
    temperaturaCamara.clear();
}

void Elemento1D::calcularRespuestaImpulso(int, int, std::span<float>, std::span<float>, std::span<float>,
                                          std::span<float>, std::span<const float>, std::span<const float>,
                                          std::span<const float>, std::span<const float>) {}

// A type that does not override this keeps the zeros that limpiarFlujos leaves before the call.
void Elemento1D::calcularConduccion(int, int, const SeriesCara&, const SeriesCara&, bool) {}

void Elemento1D::limpiarFlujos(int m) {
    // Inputs made now are zeros already (they are made and let go together).
    const bool nuevas = flujoConduccion.empty();
    prepararEntradas();
    // Only the first m hours are cleared, and never past the end of the series. After a short run
    // of m hours, the later ones keep what they had.
    const auto fin = size_t(std::min<int>(m, int(flujoConduccion.size())));
    if (!nuevas) {
        std::fill_n(flujoConduccion.begin(), fin, 0.0f);
        std::fill_n(flujoPuentes.begin(), std::min(fin, flujoPuentes.size()), 0.0f);
    }
    // These two can outlive liberarEntradas, so they may hold old values even when the inputs are
    // new, and are cleared in both cases.
    std::fill_n(flujoZona.begin(), std::min(fin, flujoZona.size()), 0.0f);
    std::fill_n(flujoPuentesZona.begin(), std::min(fin, flujoPuentesZona.size()), 0.0f);
}

bool Elemento1D::esVariableFuncion(const std::string& v) {
    // These names must match the branches of evaluarFuncion: one accepted here without a branch
    // there would be evaluated as 0 with no warning.
    static const char* const nombres[] = {"TEXT", "TREXT", "RDIR", "RDIF",  "RGLO", "ANG", "VEXT", "HCEXT",
                                          "HREXT", "HCINT", "HRINT", "TINT", "HORA", "DIA", "MES"};
    return std::any_of(std::begin(nombres), std::end(nombres), [&](const char* n) { return v == n; });
}

int Elemento1D::buscarFuncion(const LeerBDL& registro, const std::string& clave) {
    std::string nombreFuncion;
    // Returns -1 both when the record lacks the key and when no function has that name. A negative
    // index means that the film coefficient comes from the usual series.
    if (registro.leerTexto(clave, nombreFuncion) < 0) return -1;
    auto& funciones = entorno.global.dameFunciones();
    for (int f = 0; f < funciones.dameNumFunciones(); ++f) {
        if (funciones.dameNombre(f) != nombreFuncion) continue;
        // The variables are checked once here, when the function is tied to the element, and not
        // at each hour of the run.
        for (const auto& variable : funciones.dameVariables(f))
            entorno.global.comprobar(esVariableFuncion(variable), "Variable " + variable + " de la FUNCTION " +
                                                                      nombreFuncion + " no valida en " + nombre);
        return f;
    }
    return -1;
}

float Elemento1D::evaluarFuncion(int indice, int codigoZonaLlamante, int hora, float text, float trext, float rdir,
                                 float rdif, float ang) {
    int horaDia = 0, dia = 0, mes = 0;
    Global2::descomponerHora(hora, horaDia, dia, mes);
    const auto h = size_t(hora);
    // Reads one hour of a series of the excitation, for the surface prepared last. Without
    // excitation, or past the end of the series, it gives 0 instead of failing.
    auto serieExcitacion = [&](const std::vector<float>& (ExcitacionElementos::*serie)() const) {
        if (!entorno.excitacion) return 0.0;
        const auto& s = (entorno.excitacion->*serie)();
        return h < s.size() ? double(s[h]) : 0.0;
    };
    auto& funciones = entorno.global.dameFunciones();
    // The values go to the function by position, so valores follows the order in which the
    // function declares its variables.
    const auto& variables = funciones.dameVariables(indice);
    std::vector<double> valores(variables.size(), 0.0);
    // HCINT and HRINT come from the first zone face, index 0, and TINT from the air of the calling
    // zone. These three use at(), so an hour past their end throws, unlike the outside series.
    // HCEXT and HREXT are the excitation's own values, never the result of another user function.
    for (size_t k = 0; k < variables.size(); ++k) {
        const std::string& v = variables[k];
        double& x = valores[k];
        if (v == "TEXT") x = text;
        else if (v == "TREXT") x = trext;
        else if (v == "RDIR") x = rdir;
        else if (v == "RDIF") x = rdif;
        else if (v == "RGLO") x = double(rdir) + double(rdif);
        else if (v == "ANG") x = ang;
        else if (v == "VEXT") x = serieExcitacion(&ExcitacionElementos::velViento);
        else if (v == "HCEXT") x = serieExcitacion(&ExcitacionElementos::hConvExt);
        else if (v == "HREXT") x = serieExcitacion(&ExcitacionElementos::hRadExt);
        else if (v == "HCINT") x = hcInterior.empty() ? 0.0 : double(hcInterior[0]->at(h));
        else if (v == "HRINT") x = hrInterior.empty() ? 0.0 : double(hrInterior[0]->at(h));
        else if (v == "TINT")
            x = entorno.zonas ? double(entorno.zonas->dameTemperaturasAire(indiceZona(codigoZonaLlamante)).at(h))
                              : 0.0;
        else if (v == "HORA") x = horaDia;
        else if (v == "DIA") x = dia;
        else if (v == "MES") x = mes;
    }
    return entorno.global.evaluarFuncion(indice, valores.data());
}

// The bridges' flux per m2 at hour i (or four hours from i): B times the difference of the
// faces' sol-air temperatures over the element's area.
template <typename T>
T Elemento1D::flujoPuentesEn(int i, float coeficiente, const SeriesCara& primera, const SeriesCara& segunda) const {
    // Positive when the first side is the hotter one, so the heat goes from primera to segunda.
    // With a coefficient of 2, a difference of 15 and an area of 10, it is 3 per m2. Face 0's
    // absorptivity goes with primera and face 1's with segunda. Callers rule out a missing or zero
    // area first.
    const T diferencia =
        temperaturaSolAire<T>(primera, i, absortividadCara0) - temperaturaSolAire<T>(segunda, i, absortividadCara1);
    return T(coeficiente * diferencia / area[0]);
}

// The bridges' coefficient is the same every hour: it is summed once for the run. Four
// hours are taken side by side, each with the operations of its hour alone.
void Elemento1D::calcularFlujoPuentes(int m, int, const SeriesCara& primera, const SeriesCara& segunda) {
    prepararEntradas();
    const float coeficiente = dameCoeficientePuentes();
    // The special cases go hour by hour: without area each hour is set to zero, and when m is
    // longer than the series, at() throws where the wide version would write past its end.
    if (area.empty() || area[0] <= 0.0f || m > int(flujoPuentes.size())) {
        for (int i = 0; i < m; ++i) flujoPuentesHora(i, coeficiente, primera, segunda);
        return;
    }
    porCuatroHoras(m, [&]<typename T>(int i) {
        escribirHoras(flujoPuentes.data(), i, flujoPuentesEn<T>(i, coeficiente, primera, segunda));
    });
}

void Elemento1D::calcularFlujoPuentesHora(int hora, const SeriesCara& primera, const SeriesCara& segunda) {
    // The inputs may have been let go since the last calculation, so the series is made sure of
    // before one hour is written. The coefficient is summed again at each call, which suits single
    // hours and not whole runs.
    prepararEntradas();
    flujoPuentesHora(hora, dameCoeficientePuentes(), primera, segunda);
}

void Elemento1D::flujoPuentesHora(int hora, float coeficiente, const SeriesCara& primera, const SeriesCara& segunda) {
    // A zero area has no per-m2 flux; the zones never ask for one.
    if (area.empty() || area[0] <= 0.0f) {
        flujoPuentes.at(size_t(hora)) = 0.0f;
        return;
    }
    flujoPuentes.at(size_t(hora)) = flujoPuentesEn<float>(hora, coeficiente, primera, segunda);
}

// With a fraction of 1, the old content of flujoPuentesZona has no weight and the bridges' flux
// takes its place. It must run before liberarEntradas empties flujoPuentes.
void Elemento1D::pasarPuentesAlAire(int n) { mezclarSerie(n, 1.0f, flujoPuentes, flujoPuentesZona); }

void Elemento1D::corregirRespuestaPuentes(int m, const SeriesCara& primera, const SeriesCara& segunda,
                                          std::span<float> s0, std::span<float> s1) const {
    if (area.empty() || area[0] <= 0.0f) {
        std::fill_n(s0.begin(), m, 0.0f);
        std::fill_n(s1.begin(), m, 0.0f);
        return;
    }
    const float b = dameCoeficientePuentes();
    for (int i = 0; i < m; ++i) {
        const float r = flujoPuentesEn<float>(i, b, primera, segunda);
        // The same flux leaves one side and enters the other. With r = 3, an s0 of 10 becomes 7
        // and an s1 of -4 becomes -1, so their sum does not change.
        s0[size_t(i)] -= r;
        s1[size_t(i)] += r;
    }
}

Elemento1D::Excitaciones Elemento1D::prepararExterior(int z) {
    auto* excitacion = entorno.excitacion;
    entorno.global.comprobar(excitacion != nullptr, "Sin excitacion exterior: " + nombre);
    const bool entreZonas = codigoCara[0] < 0 && codigoCara[1] < 0;
    // Takes the code of the face that is not the calling zone: {5, -2} and {-2, 5} both give 5 for
    // zone -2. Between two zones there is no outside face, and surface 0 is prepared.
    excitacion->prepararSuperficie(entreZonas ? 0 : codigoCara[0] == z ? codigoCara[1] : codigoCara[0]);
    // Made once and held by the element, because the pointer handed out below must outlive the
    // returned structure.
    if (!cero_) cero_ = serieConstante(size_t(entorno.numHoras), 0.0f);
    Excitaciones e{*excitacion, cero_->data(), entreZonas, {}, {}};
    // Has to follow prepararSuperficie, since the user functions read the sun, air and wind of
    // that surface.
    if (funcionHcExt >= 0 || funcionHrExt >= 0) evaluarPeliculasExteriores(z, e);
    limpiarFlujos(entorno.numHoras);
    return e;
}

void Elemento1D::evaluarPeliculasExteriores(int z, Excitaciones& e) {
    const auto n = size_t(entorno.numHoras);
    // Taken while the film vectors are still empty, so both functions see the excitation's series
    // and the order in which they are evaluated does not matter.
    const SeriesCara s = e.exterior();
    auto coeficiente = [&](int funcion, std::vector<float>& destino) {
        if (funcion < 0) return;
        destino.assign(n, 0.0f);
        for (size_t i = 0; i < n; ++i)
            destino[i] = evaluarFuncion(funcion, z, int(i), s.aire[i], s.radiante[i], s.directa[i], s.difusa[i],
                                        s.angulo[i]);
    };
    coeficiente(funcionHcExt, e.hcExt);
    coeficiente(funcionHrExt, e.hrExt);
    // Asked for again because the vectors now hold the functions' results, and s still points to
    // the excitation. The sum must be positive at every hour, as the sol-air temperature divides
    // by it; one of the two may be zero.
    const SeriesCara c = e.exterior();
    for (size_t i = 0; i < n; ++i)
        entorno.global.comprobar(c.hc[i] + c.hr[i] > 0.0f, "Coeficientes de pelicula exteriores no positivos: " + nombre);
}

void Elemento1D::calcularRespuestaExterior(int z, std::span<const float> t) {
    if (esTrombe) return;
    const Excitaciones e = prepararExterior(z);
    const int n = entorno.numHoras;
    const float* cero = e.cero;
    // The zone side has no sun, and the given temperature stands for both its air and its radiant
    // temperature. Index 0 is right for a single zone face, whichever face of the element it is.
    const SeriesCara zona{cero, cero, cero, t.data(), t.data(), hcInterior[0]->data(), hrInterior[0]->data()};
    // Conduction receives the sides in the element's own face order, here with the zone first. The
    // bridges always take the outside first, so that their flux is positive into the zone.
    if (codigoCara[0] == z && codigoCara[1] >= 0) {
        const SeriesCara exterior = e.exterior();
        calcularConduccion(n, z, zona, exterior, true);
        calcularFlujoPuentes(n, z, exterior, zona);
    } else if (codigoCara[0] >= 0) {
        const SeriesCara exterior = e.exterior();
        calcularConduccion(n, z, exterior, zona, true);
        calcularFlujoPuentes(n, z, exterior, zona);
    } else if (esVentana()) {
        // A window between zones has the given temperature on both sides, so what drives it is the
        // sun that enters through the other zone's windows. A wall between zones matches no branch
        // and keeps the zeros from prepararExterior.
        const int otra = codigoCara[0] == z ? codigoCara[1] : codigoCara[0];
        std::vector<float> directa, difusa, angulo;
        sumarSolarVentanasInteriores(otra, directa, difusa, angulo);
        const SeriesCara solar{directa.data(), difusa.data(), angulo.data(), t.data(),
                               t.data(),       hcInterior[0]->data(), hrInterior[0]->data()};
        calcularConduccion(n, z, solar, zona, true);
        calcularFlujoPuentes(n, z, solar, zona);
    }
}

void Elemento1D::calcularRespuestaInterior(int z, int m) {
    if (esTrombe) return;
    const auto& d = entorno.defectos;
    const auto mm = size_t(m);
    // The case of the zone alone: inside at the reference temperature, outside at 0 degrees and
    // without sun, for the first m hours.
    std::vector<float> cero(mm, 0.0f), t(mm, temperaturaReferencia), hcExt(mm, d.hcExt), hrExt(mm, d.hrExt);
    for (int i = 0; i < m; ++i) {
        // The functions get zeros for temperatures, sun and angle, in line with this case, but
        // those that depend on the hour, day or month still vary.
        if (funcionHcExt >= 0) hcExt[size_t(i)] = evaluarFuncion(funcionHcExt, z, i, 0, 0, 0, 0, 0);
        if (funcionHrExt >= 0) hrExt[size_t(i)] = evaluarFuncion(funcionHrExt, z, i, 0, 0, 0, 0, 0);
        if (funcionHcExt >= 0 || funcionHrExt >= 0)
            entorno.global.comprobar(hcExt[size_t(i)] + hrExt[size_t(i)] > 0.0f,
                                     "Coeficientes de pelicula exteriores no positivos: " + nombre);
    }
    limpiarFlujos(m);
    const float* c = cero.data();
    auto zona = [&](int k) {
        return SeriesCara{c, c, c, t.data(), t.data(), hcInterior.at(size_t(k))->data(),
                          hrInterior.at(size_t(k))->data()};
    };
    const SeriesCara exterior{c, c, c, c, c, hcExt.data(), hrExt.data()};
    if (codigoCara[0] == z || codigoCara[0] < 0) {
        // With a zone on each side, both are at the reference temperature and the bridges have no
        // difference to carry, so only conduction is calculated.
        if (codigoCara[1] < 0) {
            calcularConduccion(m, z, zona(0), zona(1), true);
        } else {
            calcularConduccion(m, z, zona(0), exterior, true);
            calcularFlujoPuentes(m, z, exterior, zona(0));
        }
    } else {
        if (entorno.excitacion) entorno.excitacion->prepararSuperficie(codigoCara[0]);
        calcularConduccion(m, z, exterior, zona(0), true);
        calcularFlujoPuentes(m, z, exterior, zona(0));
    }
}

void Elemento1D::calcularFlujoFinal(int z) {
    if (esTrombe) return;
    entorno.global.comprobar(entorno.zonas != nullptr, "Sin zonas: " + nombre);
    const std::vector<float>& tInt = entorno.zonas->dameTemperaturasAire(indiceZona(z));
    // With an outside face, the final flux is the exterior response run with the zone's real air
    // temperature instead of an assumed one.
    if (codigoCara[0] >= 0 || codigoCara[1] >= 0) {
        calcularRespuestaExterior(z, tInt);
        return;
    }
    // The temporary structure ends with this statement, but the zeros belong to the element, so
    // the pointer remains valid.
    const float* c = prepararExterior(z).cero;
    const int n = entorno.numHoras;
    const bool cara0 = codigoCara[0] == z;
    const int otra = cara0 ? codigoCara[1] : codigoCara[0];
    // Both faces may look at the same zone, and then the two sides share one temperature series.
    const std::vector<float>& tOtra = otra == z ? tInt : entorno.zonas->dameTemperaturasAire(indiceZona(otra));
    // A window takes the sun its zone's windows let in; a wall between zones none.
    std::vector<float> directa, difusa, angulo;
    if (esVentana()) sumarSolarVentanasInteriores(otra, directa, difusa, angulo);
    const float* sd = esVentana() ? directa.data() : c;
    const float* sf = esVentana() ? difusa.data() : c;
    const float* sa = esVentana() ? angulo.data() : c;
    const float* hc0 = hcInterior[0]->data();
    const float* hr0 = hrInterior[0]->data();
    // Index 1 exists only because both faces are zones here: elements with an outside face have
    // already returned.
    const float* hc1 = hcInterior[1]->data();
    const float* hr1 = hrInterior[1]->data();
    // The bridges carry heat from the other side, with the sun that reaches it, into the
    // calling zone: the zone's side goes second. Turned round, a zone warmer than its
    // neighbour gained through the bridges what it lost.
    const SeriesCara ladoOtraZona{sd, sf, sa, tOtra.data(), tOtra.data(), hc1, hr1};
    const SeriesCara ladoZona{c, c, c, tInt.data(), tInt.data(), hc0, hr0};
    // A window takes the calling zone on face 1 of the conduction call. A wall keeps its
    // own faces and answers for the face of the calling zone: turned round, a wall whose
    // face 0 is the calling zone answered with the other zone's face.
    if (cara0 && !esVentana()) {
        const SeriesCara propia{c, c, c, tInt.data(), tInt.data(), hc0, hr0};
        const SeriesCara vecina{c, c, c, tOtra.data(), tOtra.data(), hc1, hr1};
        calcularConduccion(n, z, propia, vecina, true);
    } else if (cara0) {
        const SeriesCara cara0Serie{sd, sf, sa, tOtra.data(), tOtra.data(), hc1, hr1};
        const SeriesCara cara1Serie{c, c, c, tInt.data(), tInt.data(), hc0, hr0};
        calcularConduccion(n, z, cara0Serie, cara1Serie, true);
    } else {
        const SeriesCara cara0Serie{c, c, c, tOtra.data(), tOtra.data(), hc0, hr0};
        const SeriesCara cara1Serie{c, c, c, tInt.data(), tInt.data(), hc1, hr1};
        calcularConduccion(n, z, cara0Serie, cara1Serie, true);
    }
    calcularFlujoPuentes(n, z, ladoOtraZona, ladoZona);
}

void Elemento1D::inicializarRespuesta(int z, int m, std::span<float> r1, std::span<float> r2, std::span<float> r3,
                                      std::span<float> r4) {
    // All four result spans must hold m values, and m cannot exceed the run, because the
    // calculation below fills them hour by hour.
    entorno.global.comprobar(m <= entorno.numHoras && m <= int(r1.size()) && m <= int(r2.size()) &&
                                 m <= int(r3.size()) && m <= int(r4.size()),
                             "NINT-WF mayor que la longitud de las series: " + nombre);
    const auto& d = entorno.defectos;
    const auto mm = size_t(m);
    std::vector<float> hcIn(mm, d.hcInt), hrIn(mm, d.hrInt), hcExt(mm, d.hcExt), hrExt(mm, d.hrExt);
    for (int i = 0; i < m; ++i) {
        if (funcionHcExt >= 0) hcExt[size_t(i)] = evaluarFuncion(funcionHcExt, z, i, 0, 0, 0, 0, 0);
        if (funcionHrExt >= 0) hrExt[size_t(i)] = evaluarFuncion(funcionHrExt, z, i, 0, 0, 0, 0, 0);
    }
    limpiarFlujos(m);
    // The coefficients follow the element's face order, while the results follow the calling zone.
    // When the zone is face 0 the spans trade places within each pair, r1 with r2 and r3 with r4,
    // so the caller reads them the same way whichever face it is on.
    if (codigoCara[0] == z) {
        if (codigoCara[1] < 0)
            calcularRespuestaImpulso(z, m, r2, r1, r4, r3, hcIn, hrIn, hcIn, hrIn);
        else
            calcularRespuestaImpulso(z, m, r2, r1, r4, r3, hcIn, hrIn, hcExt, hrExt);
    } else if (codigoCara[0] < 0) {
        calcularRespuestaImpulso(z, m, r1, r2, r3, r4, hcIn, hrIn, hcIn, hrIn);
    } else {
        calcularRespuestaImpulso(z, m, r1, r2, r3, r4, hcExt, hrExt, hcIn, hrIn);
    }
}

void Elemento1D::sumarSolarVentanasInteriores(int c, std::vector<float>& directa, std::vector<float>& difusa,
                                              std::vector<float>& angulo) {
    const auto n = size_t(entorno.numHoras);
    directa.assign(n, 0.0f);
    difusa.assign(n, 0.0f);
    angulo.assign(n, 0.0f);
    auto* excitacion = entorno.excitacion;
    // Without zones or excitation the three series stay at zero, with their full length, so
    // callers can still point to them.
    if (!entorno.zonas || !excitacion) return;
    float f = 0.0f;
    // Factor 0 of zone c scales the sun of the windows whose face 0 is outside: with a factor of
    // 0.3, 100 of direct sun adds 30.
    dameFactorZona(c, 0, f);
    for (const Elemento* g : entorno.zonas->dameElementos(indiceZona(c))) {
        if (!g->esVentana()) continue;
        const int h0 = g->dameCodigoCara(0);
        const int h1 = g->dameCodigoCara(1);
        float peso = 1.0f;
        if (h0 == c && h1 < 0) {
            fijarExcitacion(h1);
        } else if (h0 == c) {
            // Each window prepares its own surface in the shared excitation, which is left on the
            // last one. Outside series taken before this method may no longer be those of the
            // element's own surface.
            excitacion->prepararSuperficie(h1);
        } else if (h0 >= 0) {
            excitacion->prepararSuperficie(h0);
            peso = f;
        } else {
            continue;
        }
        // Fetched again for each window, after its surface is prepared.
        const auto& rd = excitacion->radDirecta();
        const auto& rf = excitacion->radDifusa();
        const auto& an = excitacion->anguloIncidencia();
        for (size_t i = 0; i < n; ++i) {
            directa[i] += rd[i] * peso;
            difusa[i] += rf[i] * peso;
            angulo[i] += an[i];
        }
    }
}

void Elemento1D::comprobarFRsiPuentes(float fRsiMinimo) {
    const auto& nombres = entorno.defectos.nombrePuente;
    // Stops before the last slot, the one for bridges of unknown type, which has no fRsi of its
    // own to check.
    for (int k = 0; k + 1 < dameNumTiposPuente(); ++k) {
        const std::string nombrePuente = size_t(k) < nombres.size() ? nombres[size_t(k)] : std::string();
        const std::string mensaje =
            nombrePuente + ": " + textoFrenteALimite("fRsi", fRsiPuente[size_t(k)], "fRsi_minimo", fRsiMinimo);
        // Reported for every type, with the result of the check as first argument. A value equal
        // to the minimum complies.
        entorno.global.anadirIncumplimiento(fRsiMinimo <= fRsiPuente[size_t(k)], mensaje, 4);
    }
}

void Elemento1D::dameOrientacion(float& inclinacion, float& azimut) const {
    constexpr float eps = 0.00001f;
    constexpr float gradosPorRadian = 1.0f / 0.017453292f;
    // The angles come from the normal of the building polygon, so ponPoligonosGlobales must have
    // run first.
    const auto normal = damePoligonoEdificio().dameNormal();
    const float x = normal->x, y = normal->y, z = normal->z;
    const float horizontal = std::sqrt(x * x + y * y);
    // The tilt is 0 facing up, 90 for a wall and 180 facing down. The two ends are set apart
    // because atan of horizontal / z would divide by a z near zero, or lose which way the face
    // looks.
    if (std::fabs(z) < eps) {
        inclinacion = 90.0f;
    } else if (horizontal < eps) {
        inclinacion = z > 0.0f ? 0.0f : 180.0f;
    } else {
        // atan alone gives -45 for a normal with horizontal part 1 and z = -1; adding 180 makes it
        // 135, a face that looks down.
        inclinacion = std::atan(horizontal / z) * gradosPorRadian + (z < 0.0f ? 180.0f : 0.0f);
        if (inclinacion < 0.0f) inclinacion += 360.0f;
    }
    // The azimuth starts at the y axis and grows towards x. Here y is near zero and cannot divide.
    // A horizontal face with x exactly 0 also ends here and gets 270.
    if (std::fabs(y) < eps) {
        azimut = x > 0.0f ? 90.0f : 270.0f;
    } else if (std::fabs(x) < eps) {
        azimut = y > 0.0f ? 0.0f : 180.0f;
    } else {
        // Adding 180 when y is negative, and 360 when the result is negative, brings back the
        // quadrant that x / y loses: (1, 1) gives 45, (1, -1) gives 135, (-1, -1) gives 225 and
        // (-1, 1) gives 315.
        azimut = std::atan(x / y) * gradosPorRadian + (y < 0.0f ? 180.0f : 0.0f);
        if (azimut < 0.0f) azimut += 360.0f;
    }
}

// ---------------------------------------------------------------------------------
// ElementoND

ElementoND::ElementoND(const EntornoElementos& e, int nodos)
    : Elemento(e),
      numPasos(int(e.global.dameNumPasos())),
      numNodos(nodos),
      terminoNodo(size_t(nodos), 0.0f),
      coeficienteNodo(size_t(nodos), std::vector<float>(size_t(nodos), 0.0f)),
      temperaturaNodo(size_t(nodos), std::vector<float>(size_t(std::max(numPasos, 0)), 0.0f)),
      flujoNodo(size_t(nodos), std::vector<float>(size_t(std::max(numPasos, 0)), 0.0f)) {}

}  // namespace holva
