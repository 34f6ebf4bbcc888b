#include "engine/elementos/Underground.h"

#include "common/LeerBDL.h"
#include "common/Util.h"
#include "engine/conduccion/FuncTran.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/ValoresPorDefecto.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace holva {

namespace {

constexpr int maxMaterialesTerreno = 18;
constexpr float anchoAislamientoDefecto = 1.5f;   // m
constexpr float pi = 3.141592f;
// The ground layer in the pollutant models: neither the description nor the defaults give
// pollutant data of the ground; a moist soil's air-filled porosity and tortuosity, and no
// sorption unless a PARTITION-COEFFICIENT names this layer.
constexpr float porosidadTerreno = 0.3f;
constexpr float tortuosidadTerreno = 2.0f;
const char* const materialTerreno = "\"TERRENO\"";

float inversaOGrande(float suma) { return suma == 0.0f ? 1e8f : 1.0f / suma; }

float media(const float* serie, int n) {
    double s = 0.0;
    for (int i = 0; i < n; ++i) s += serie[i];
    return n > 0 ? float(s / n) : 0.0f;
}

bool constante(const float* serie, float valor, int n) {
    return std::all_of(serie, serie + n, [valor](float v) { return v == valor; });
}

// BUILD-PARAMETERS, the building's one record of that type (D and Ra; 0 when missing).
void leerAislamientoPerimetral(const LeerBDL& lector, float& d, float& ra) {
    d = ra = 0.0f;
    std::size_t posicion = 0;
    std::string nombre;
    if (!lector.leerSiguienteNombre("BUILD-PARAMETERS", nombre, posicion)) return;
    const LeerBDL registro(lector, "BUILD-PARAMETERS", "\"" + nombre + "\"");
    registro.leerReal("D-AISLAMIENTO-PERIMETRAL", d);
    registro.leerReal("RA-AISLAMIENTO-PERIMETRAL", ra);
}

}  // namespace

float Underground::resistenciaEquivalente(float d, float ra) {
    if (d >= anchoAislamientoDefecto) return ra;
    if (d > 0.0f) return d * 0.6666666666666666667f * ra;
    return 0.0f;
}

Underground::Posicion Underground::clasificarPosicion(bool hayLocalizacion, const std::string& localizacion,
                                                      bool hayInclinacion, float inclinacion) {
    if (hayLocalizacion) {
        if (localizacion == "BOTTOM") return Posicion::suelo;
        if (localizacion == "TOP") return Posicion::cubierta;
        return Posicion::muro;
    }
    if (!hayInclinacion) return Posicion::muro;
    const double plegada = std::acos(std::cos(double(inclinacion) * 3.14159265358979 / 180.0)) * 180.0 /
                           3.14159265358979;
    if (plegada < 45.0 - 1e-9) return Posicion::cubierta;
    if (plegada > 135.0 + 1e-9) return Posicion::suelo;
    return Posicion::muro;
}

Underground::Underground(const EntornoElementos& e, const LeerBDL& lector, const std::string& nombreElemento,
                         const std::array<float, 2>& areas, const std::array<int, 2>& codigos, float alturaDeZona,
                         float cotaDeZona, bool invertidas)
    : Muro1D(e, "underground_wall", nombreElemento, areas, codigos, invertidas),
      cotaZona(cotaDeZona),
      alturaZona(alturaDeZona) {
    const auto& d = entorno.defectos;
    auto& global = entorno.global;

    leerAislamientoPerimetral(lector, anchoAislamiento, resistenciaAislamiento);
    const std::string clave = entreComillas(nombreElemento);
    const LeerBDL registro(lector, "UNDERGROUND-WALL", clave);
    global.comprobar(registro.tieneTexto(), "No se encuentra: " + nombreElemento);
    areaSolera = area[0];
    registro.leerReal("AREA", areaSolera);
    perimetroSolera = area[1];
    registro.leerReal("PERIMETRO", perimetroSolera);
    metodoConduccion = entorno.metodoDirecto ? "FINITE-DIFFERENCES" : "TRANSFER-FUNCTION";
    tipoCalculo = entorno.metodoDirecto && entorno.hayContaminantes ? "POLLUTANT" : "THERMAL";
    leerPosicion(registro);

    const std::string malDefinido = "CONSTRUCTION mal definido: " + nombreElemento;
    std::string nombreConstruccion;
    registro.leerTexto("CONSTRUCTION", nombreConstruccion);
    const LeerBDL construccion(lector, "CONSTRUCTION", nombreConstruccion);
    global.comprobar(construccion.tieneTexto(), "No se encuentra: " + nombreConstruccion);
    std::string tipoConstruccion;
    global.comprobar(construccion.leerTexto("TYPE", tipoConstruccion) == 0, malDefinido);
    registro.leerReal("ABSORPTANCE", absortividadCara0);
    emisividadCara0 = emisividadCara1 = 0.9f;
    const bool contaminantes = tipoCalculo == "POLLUTANT";
    if (contaminantes) leerRecubrimiento(lector, construccion);

    const bool porCapas = tipoConstruccion == "LAYERS";
    if (porCapas) {
        std::string nombreCapas;
        construccion.leerTexto("LAYERS", nombreCapas);
        capas = CapasMuro::leer(global, d, lector, nombreCapas, malDefinido, capasInvertidas, maxMaterialesTerreno);
    } else {
        float uConstruccion = 0.0f;
        construccion.leerReal("U-VALUE", uConstruccion);
        CapaMuro c;
        c.resistencia = uConstruccion > 0.0f ? 1.0f / uConstruccion : 1e6f;
        c.vapor = d.factorDifusividadVapor;
        capas.capas = {c};
    }
    CapaMuro terreno;
    terreno.espesor = d.groundL;
    terreno.conductividad = d.groundK;
    terreno.densidad = d.groundRo;
    terreno.calorEspecifico = d.groundSh;
    terreno.vapor = d.groundRv;
    terreno.porosidad = porosidadTerreno;
    terreno.tortuosidad = tortuosidadTerreno;
    terreno.material = materialTerreno;
    capas.capas.insert(capas.capas.begin(), terreno);
    anadirAislamientoPerimetral();

    pasoConduccion = porCapas && !entorno.metodoDirecto ? 3600.0f : entorno.pasoTiempo;
    AjusteConduccion ajuste = ajusteDefecto(pasoConduccion);
    ajuste.podarPolos = false;
    ajuste.elegirCruzada = false;
    calcularFuncionTransferencia(ajuste);
    masa = capas.dameMasa();

    transmitanciaBorde = d.groundEit;
    registro.leerReal("EDGE-INSU-TRANSM", transmitanciaBorde);
    if (contaminantes && porCapas) {
        for (const CapaMuro& c : capas.capas)
            global.comprobar(c.espesor > 0.0f && c.porosidad > 0.0f && c.tortuosidad > 0.0f,
                             "Capa sin espesor, porosidad o tortuosidad para los contaminantes: " + c.material +
                                 " en " + nombreElemento);
        crearModelosContaminantes(lector);
    }
    capas.calcularEspesorEquivalenteVapor(1e30f);
}

void Underground::leerPosicion(const LeerBDL& registro) {
    std::string localizacion;
    const bool hayLocalizacion = registro.leerTexto("LOCATION", localizacion) == 0;
    Util::quitarComillas(localizacion);
    float inclinacion = 90.0f;
    const bool hayInclinacion = registro.leerReal("TILT", inclinacion) == 0;
    if (!hayLocalizacion && !hayInclinacion)
        entorno.global.dameRegistro().anotar("El cerramiento en contacto con el terreno " + nombre +
                                             " est\xE1 mal definido\nfalta TILT. Se tomar\xE1 por defecto  90");
    switch (clasificarPosicion(hayLocalizacion, localizacion, hayInclinacion, inclinacion)) {
        case Posicion::muro: esMuroTerreno = true; break;
        case Posicion::suelo: esSueloTerreno = true; break;
        case Posicion::cubierta: esCubiertaTerreno = true; break;
    }
    zTerreno = -cotaZona;
    registro.leerReal("Z-GROUND", zTerreno);
    altura = alturaZona;
    registro.leerReal("HEIGHT", altura);
}

// The insulation goes to the most resistive construction layer (the first of equals;
// the ground layer when none resists).
void Underground::anadirAislamientoPerimetral() {
    const float rEquivalente = resistenciaEquivalente(anchoAislamiento, resistenciaAislamiento);
    size_t elegida = 0;
    float rMaxima = 0.0f;
    for (size_t k = 1; k < capas.capas.size(); ++k)
        if (capas.capas[k].dameResistencia() > rMaxima) {
            rMaxima = capas.capas[k].dameResistencia();
            elegida = k;
        }
    CapaMuro& c = capas.capas[elegida];
    if (c.conductividad > 0.0f)
        c.conductividad = c.espesor / (rEquivalente + c.espesor / c.conductividad);
    else
        c.resistencia += rEquivalente;
    if (anchoAislamiento == 0.0f || resistenciaAislamiento == 0.0f) {
        resistenciaAislamiento = rMaxima;
        anchoAislamiento = anchoAislamientoDefecto;
    }
}

void Underground::leerTerreno(const LeerBDL& lector) {
    const auto& d = entorno.defectos;
    const float rse = inversaOGrande(d.hcExt + d.hrExt);
    const float rsi = inversaOGrande(d.hcInt + d.hrInt);
    conductividadTerreno = d.groundK;
    float r = 0.0f, w = 0.0f;
    for (size_t k = 0; k + 1 < capas.capas.size(); ++k) {
        const CapaMuro& c = capas.capas[k];
        r += c.conductividad != 0.0f ? c.espesor / c.conductividad : c.resistencia;
        w += c.espesor;
    }
    const float lambda = conductividadTerreno;
    espesorEquivalente = (esMuroTerreno ? 0.0f : w) + (rse + r + rsi) * lambda;
    areaTerreno = area[0];
    dimensionCaracteristica = perimetroExpuesto > 1e-6f ? 2.0f * areaTerreno / perimetroExpuesto : 0.0f;
    const LeerBDL registro(lector, "UNDERGROUND-WALL", entreComillas(nombre));
    entorno.global.comprobar(registro.tieneTexto(), "No se encuentra: " + nombre);
    if (registro.leerReal("U-VALUE", conductanciaTerreno) == 0) return;
    conductanciaTerreno = 0.0f;
    const float b = dimensionCaracteristica;
    if (b < 1e-7f) return;
    // A floor's depth below the ground. One above it (a level over 0) lies on the ground, as
    // its U with films takes it: counted as depth it conducted as a basement's would.
    const float z = esSueloTerreno ? std::max(0.0f, -zTerreno) : std::fabs(zTerreno);
    const float dt = espesorEquivalente;
    float ug = 0.0f;
    if (esSueloTerreno)
        ug = z / 2.0f + dt >= b ? lambda / (0.457f * b + dt + z / 2.0f)
                                : 2.0f * lambda / (pi * b + dt + z / 2.0f) * std::log(pi * b / (dt + z / 2.0f) + 1.0f);
    else if (esCubiertaTerreno)
        ug = lambda / (z - dt);
    conductanciaTerreno = ug * areaTerreno + transmitanciaBorde * perimetroExpuesto;
}

float Underground::uSoleraConFormula(float bPrima, float dAncho, float ra) const {
    const auto& d = entorno.defectos;
    const float rf = std::max(1.0f / u - d.groundL / d.groundK - ra, 0.0f);
    auto termino = [](float x, float r) { return std::log((1.5708f * x + 0.295f + r) / (0.295f + r)); };
    return 0.6366f * (2.0f / bPrima) * (termino(bPrima, rf) - termino(dAncho, rf) + termino(dAncho, ra));
}

void Underground::dameUAConSuperficies(float& salida, float, float) const {
    const auto& d = entorno.defectos;
    const float bPrima = areaSolera / (perimetroSolera / 2.0f);
    const float z = zTerreno;
    float us = 0.0f;
    if (esMuroTerreno) {
        const float rf = std::max(1.0f / u - d.groundL / d.groundK - resistenciaAislamiento, 0.0f);
        const float rw = rf + resistenciaAislamiento;
        const float h = altura - z;
        us = h > 0.0f ? 1.2738853503184713f * std::log((0.785f * h + rw) / rw) / h
                      : 0.4246284501061571f * std::log((rw + 2.355f) / rw);
    } else if (perimetroSolera <= 0.0f) {
        us = 0.0f;   // no perimeter: B' without bound, where the floor formulas tend to 0
    } else if (z >= 0.0f) {
        us = anchoAislamiento > 0.0f && resistenciaAislamiento > 0.0f
                 ? uSoleraConFormula(bPrima, anchoAislamiento, resistenciaAislamiento)
                 : uSoleraConFormula(bPrima, anchoAislamientoDefecto, 1e-6f);
    } else {
        const float rf = std::max(1.0f / u - d.groundL / d.groundK - resistenciaAislamiento, 0.0f);
        const float rPrima = rf + resistenciaAislamiento - 0.17f;
        us = 0.6366f * (2.0f / bPrima) *
             std::log((1.5708f * bPrima + 0.295f + rPrima - 0.7854f * z) / (rPrima + 0.295f - 0.7854f * z));
    }
    salida = area[0] * us;
}

void Underground::dameUAConSuperficies2(float& salida, float h1, float h2) const {
    Muro1D::dameUAConSuperficies(salida, h1, h2);
}

// Slab U with B' = 1 m; without the building's insulation data, the element's own
// resistance over 1 m; with none either, the uninsulated slab.
void Underground::dameUSolera(float& salida, float dAncho, float ra, float, float) const {
    dAncho = std::min(dAncho, 1.0f);
    if (dAncho <= 0.0f || ra <= 0.0f) {
        dAncho = 1.0f;
        ra = resistenciaAislamiento;
    }
    if (ra <= 0.0f) {
        const auto& d = entorno.defectos;
        const float rf = std::max(1.0f / u - d.groundL / d.groundK, 0.0f);
        salida = 1.2732f * std::log((1.5708f + 0.295f + rf) / (0.295f + rf));
        return;
    }
    salida = uSoleraConFormula(1.0f, dAncho, ra);
}

void Underground::comprobarCondensacionIntersticial(float, float, float, const std::array<float, 12>& te,
                                                    const std::array<float, 12>& ti,
                                                    const std::array<float, 12>& hre,
                                                    const std::array<float, 12>& hri) {
    comprobarGlaser(te, ti, hre, hri);
}

void Underground::calcularConduccion(int n, int z, const SeriesCara& c0, const SeriesCara& c1, bool periodico) {
    prepararEntradas();
    const bool terrenoEnCara0 = caraTerreno() == 0;
    const SeriesCara& terreno = terrenoEnCara0 ? c0 : c1;
    const SeriesCara& zona = terrenoEnCara0 ? c1 : c0;
    const auto nn = size_t(n);
    // The ground keeps the run's mean; the zone side's means are the run's, or those of each
    // stretch of a run that stands in stretches (the room answers its own stretch).
    const float tExterior = media(terreno.aire, n);
    const int tramo = periodico ? FuncTran::horasTramo(n) : n;
    std::vector<float> directa(nn), difusa(nn), aire(nn), radiante(nn), cero(nn, 0.0f), estacionario(nn);
    // A zone side that never leaves its means (the constant reference temperature) leaves
    // the balance of deviations at rest: its solve would give zeros.
    bool sinDesviaciones = true;
    for (int inicio = 0; inicio < n; inicio += tramo) {
        const auto desde = size_t(inicio), hasta = size_t(std::min(inicio + tramo, n));
        const int horas = int(hasta - desde);
        const float mDirecta = media(zona.directa + desde, horas), mDifusa = media(zona.difusa + desde, horas);
        const float tInterior = media(zona.aire + desde, horas), mRadiante = media(zona.radiante + desde, horas);
        const float fijo = area[0] > 0.0f ? (tExterior - tInterior) * conductanciaTerreno / area[0] : 0.0f;
        sinDesviaciones = sinDesviaciones && constante(zona.directa + desde, mDirecta, horas) &&
                          constante(zona.difusa + desde, mDifusa, horas) &&
                          constante(zona.aire + desde, tInterior, horas) &&
                          constante(zona.radiante + desde, mRadiante, horas);
        for (size_t i = desde; i < hasta; ++i) {
            estacionario[i] = fijo;
            directa[i] = zona.directa[i] - mDirecta;
            difusa[i] = zona.difusa[i] - mDifusa;
            aire[i] = zona.aire[i] - tInterior;
            radiante[i] = zona.radiante[i] - mRadiante;
        }
    }
    if (sinDesviaciones && n > FuncTran::periodoDia) {
        std::copy(estacionario.begin(), estacionario.end(), flujoConduccion.begin());
        return;
    }
    const float* c = cero.data();
    const SeriesCara desvioTerreno{directa.data(), difusa.data(), c, aire.data(), radiante.data(), c, c};
    const SeriesCara desvioZona{directa.data(), difusa.data(), c, aire.data(), radiante.data(), zona.hc, zona.hr};
    const std::vector<float> absortancia(nn, absortividadZona());
    std::vector<float> q(nn);
    const SeriesCara& cara0 = terrenoEnCara0 ? desvioTerreno : desvioZona;
    const SeriesCara& cara1 = terrenoEnCara0 ? desvioZona : desvioTerreno;
    if (z == codigoCara[0])
        resolverBalance(n, absortancia, absortividadZona(), cara0, cara1, periodico, q, {}, {}, {});
    else
        resolverBalance(n, absortancia, absortividadZona(), cara0, cara1, periodico, {}, q, {}, {});
    for (size_t h = 0; h < nn; ++h) flujoConduccion[h] = estacionario[h] + q[h];
}

void Underground::calcularRespuestaImpulso(int, int m, std::span<float> q0, std::span<float> q1,
                                           std::span<float> t0, std::span<float> t1, std::span<const float> hc0,
                                           std::span<const float> hr0, std::span<const float> hc1,
                                           std::span<const float> hr1) {
    const auto mm = size_t(m);
    std::vector<float> pulso(mm, 0.0f), cero(mm, 0.0f);
    if (m > 1) pulso[1] = 1.0f / absortividadZona();
    const float* c = cero.data();
    const bool terrenoEnCara0 = caraTerreno() == 0;
    const SeriesCara cara0{pulso.data(), c, c, c, c, terrenoEnCara0 ? c : hc0.data(), terrenoEnCara0 ? c : hr0.data()};
    const SeriesCara cara1{pulso.data(), c, c, c, c, terrenoEnCara0 ? hc1.data() : c, terrenoEnCara0 ? hr1.data() : c};
    const std::vector<float> absortancia(mm, absortividadZona());
    resolverBalance(m, absortancia, absortividadZona(), cara0, cara1, false, q0, q1, t0, t1);
    const SeriesCara primera{pulso.data(), c, c, c, c, hc0.data(), hr0.data()};
    const SeriesCara segunda{pulso.data(), c, c, c, c, hc1.data(), hr1.data()};
    corregirRespuestaPuentes(m, primera, segunda, q0, q1);
}

// Fluxes of the newest stored temperatures are stored when the coefficients are
// asked for: the zone asks at the start of a step and pushes temperatures at its end.
void Underground::dameCoeficientesPaso(float& y0, float& x0, float& z0, float& s1, float& s0) {
    sumasHistoria(0, y0, x0, z0, s1, s0);
    if (historiaT0.empty()) return;
    historiaQ0[0] = x0 * historiaT0[0] + z0 * historiaT1[0] + s0;
    historiaQ1[0] = z0 * historiaT0[0] + y0 * historiaT1[0] + s1;
}

void Underground::avanzarHistoria(float t0, float t1) { desplazarHistoria(t0, t1); }

}  // namespace holva
