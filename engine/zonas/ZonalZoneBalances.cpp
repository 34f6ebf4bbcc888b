// The air balances of a direct-method zone, one routine per zone method: heat, moisture
// and pollutants of the zone's air at the end of every pass of its time step.
#include "engine/zonas/ZonalZone.h"

#include "engine/elementos/Elemento.h"
#include "engine/exterior/SeriesSuperficie.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/ValoresPorDefecto.h"
#include "engine/numerico/CorrienteAire.h"
#include "engine/zonas/AirRadiator.h"
#include "engine/zonas/CondicionesOperacionales.h"
#include "engine/zonas/CondicionesSistemas.h"
#include "engine/zonas/Pdec.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace holva {

namespace {

constexpr float cp = 1017.0f;         // J/(kg K), air node
constexpr float hfg = 2501000.0f;     // J/kg
constexpr float presion = 101325.0f;  // Pa
constexpr float densidad = 1.2f;      // kg/m3, pollutant balance

float cociente(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

CorrienteAire corriente(float t, float w, float m) {
    CorrienteAire c;
    c.pont_w(t, w, presion);
    c.ponm(m, "kg/s");
    return c;
}

float humedadA50(float t) {
    CorrienteAire c;
    c.pont_hr(t, 50.0f, presion);
    return c.w;
}

float humedadRelativa(float t, float w) { return corriente(t, w, 0.0f).dame("hr"); }

// A stream entering the air node.
struct Entrada {
    float m, t;
};

// Humidity ratio after a step with a stream m at w, well mixed (exponential form).
float humedadExponencial(float m, float w, float ql, float w0, float masa, float dt) {
    if (!(m > 0.0f)) return w0;
    const float e = masa > 0.0f ? std::exp(-m * dt / masa) : 0.0f;
    return (1.0f - e) * (ql / (hfg * m) + w) + e * w0;
}

// Supply temperature law between the supply limits; `banda` 0 (full cooling) to 4
// (full heating).
float leySuministro(float x, float tc, float th, float tr, float tmin, float tmix, float tmax, int& banda) {
    if (x > tc + tr / 2) {
        banda = 0;
        return tmin;
    }
    if (x > tc - tr / 2) {
        banda = 1;
        return tmin + (tc + tr / 2 - x) * (tmix - tmin) / tr;
    }
    if (x > th + tr / 2) {
        banda = 2;
        return tmix;
    }
    if (x > th - tr / 2) {
        banda = 3;
        return tmix + (th + tr / 2 - x) * (tmax - tmix) / tr;
    }
    banda = 4;
    return tmax;
}

}  // namespace

// What every routine takes for the pass.
struct ZonalZone::Entradas {
    // The faces' convection and the linear bridges between the air and the outside.
    float sumaHA = 0, sumaHAT = 0;   // W/K, W
    float C = 0, M = 0, dt = 0;      // J/K, kg, s
    float to = 0, wo = 0;            // outdoor
    float qc = 0, ql = 0;            // W
    float mImpulsion = 0, mExterior = 0, mInfiltracion = 0;   // kg/s
    float qMaxRefrigeracion = 0, qMaxCalefaccion = 0;         // W
    float tRecuperacion = 0, qRecuperacion = 0, eRecuperacion = 0;
    float ventilador = 0, tc = 0, th = 0, rango = 0, estacion = 0;
    bool entalpia = false;
    float t0 = 0, w0 = 0, horaDelDia = 0;
    float humedadExterior = 0, humedaExterior = 0;   // %, wet bulb C

    bool enMarcha() const { return ventilador >= 0.5f; }
    float temperaturaNodo(std::initializer_list<Entrada> corrientes, float q = 0.0f) const {
        float num = sumaHAT + qc + q + C * t0 / dt, den = C / dt + sumaHA;
        for (const Entrada& c : corrientes) {
            num += c.m * cp * c.t;
            den += c.m * cp;
        }
        return den != 0.0f ? num / den : t0;
    }
    // The moisture a stream m at the outdoor state leaves with humidity w (implicit form).
    float humedadImplicita(float m, float qLatente = 0.0f) const {
        return (qLatente / hfg + ql / hfg + m * wo + M / dt * w0) / (M / dt + m);
    }
};

// What the ventilation and coil of the fully mixed routines give.
struct ZonalZone::Ventilacion {
    bool enMarcha = false;
    CorrienteAire mezcla, impulsion;
    float caudal = 0;           // supply, kg/s
    float caudalExterior = 0;   // kg/s
    float qs = 0, ql = 0;       // W
    float ts = 0;               // supply, C
};

ZonalZone::Entradas ZonalZone::gatherBalanceInputs() const {
    const CondicionesOperacionales& o = operatingConditions_;
    const CondicionesSistemas& s = systemConditions_;
    const SeriesClima& clima = entorno_.exterior.clima();
    const float a = floorArea_;
    Entradas e;
    for (size_t i = 0; i < elements_.size(); ++i) {
        const float ha = insideConvection_[i] * elements_[i]->dameArea(0);
        e.sumaHA += ha;
        e.sumaHAT += ha * faceTemperature_[i][0];
        const float puentes = elements_[i]->dameCoeficientePuentes();
        if (puentes != 0.0f && exteriorCode(int(i)) >= 0) {
            e.sumaHA += puentes;
            e.sumaHAT += puentes * bridgeSolAirTemperature(int(i));
        }
    }
    e.C = a * o.pesoMobiliario * 1500.0f;
    e.dt = entorno_.pasoTiempo;
    e.to = interpolate(clima.tSeca);
    // The zone's own air, each m3 of outdoor air carrying the run's rho cp at the site's
    // altitude and the outdoor temperature, as in the weighting-factor method: a nominal 3 m
    // of sea-level air took 37 % more infiltration in a 2.7 m room at 1650 m.
    const float densidadAire = entorno_.global.dameRoCp(e.to) / cp;
    e.M = a * airHeight_ * densidadAire;
    e.wo = interpolate(clima.humedadAbs);
    // Convective gains from the zone's own per-floor-area series.
    e.qc = a * (atHour(people_) * o.fraccionConvectivaOcupantes + atHour(lighting_) * o.fraccionConvectivaIluminacion +
                atHour(equipment_) * o.fraccionConvectivaEquipos);
    e.ql = a * atHour(latent_);
    e.mImpulsion = s.caudalImpulsionArea * a;
    e.mExterior = s.caudalAireExterior * a;
    e.mInfiltracion =
        atHour(o.infiltracionHoraria) * densidadAire / 3600.0f * a * (o.infiltracionPorRenovaciones ? airHeight_ : 1.0f);
    e.qMaxRefrigeracion = atHour(s.capacidadRefrigeracion);
    e.qMaxCalefaccion = atHour(s.capacidadCalefaccion);
    e.tRecuperacion = s.temperaturaRecuperacion;
    e.qRecuperacion = s.potenciaRecuperacion;
    e.eRecuperacion = s.eficienciaRecuperacion;
    e.ventilador = atHour(s.ventilador);
    e.tc = s.consignaRefrigeracion ? atHour(*s.consignaRefrigeracion) : 0.0f;
    e.th = s.consignaCalefaccion ? atHour(*s.consignaCalefaccion) : 0.0f;
    e.rango = s.rangoEstrangulamiento;
    e.estacion = atHour(s.estacion);
    e.entalpia = method() == metodoFullyMixedFreeCooling && s.controlEntalpia;
    e.t0 = previousAirTemperature_;
    e.w0 = previousHumidityRatio_;
    e.horaDelDia = hour_ - 24.0f * std::floor(hour_ / 24.0f);
    const CorrienteAire exterior = corriente(e.to, e.wo, 0.0f);
    e.humedadExterior = exterior.dame("hr");
    e.humedaExterior = exterior.dame("th");
    return e;
}

// The outside's sol-air temperature at an exterior element: the outer face's absorbed sun
// and the outside air and radiant temperatures weighted by the outside films.
float ZonalZone::bridgeSolAirTemperature(int i) const {
    const auto k = size_t(i);
    const int s = exteriorCode(i);
    const Elemento& e = *elements_[k];
    const SeriesSuperficie& sup = entorno_.exterior.superficie(s);
    const float absorbido = e.dameAbsortividad(e.dameCodigoCara(0) == s ? 0 : 1) *
                            (interpolate(sup.radDifusa) + interpolate(sup.radDirecta));
    const float hc = farConvection_[k], hr = farRadiation_[k];
    return cociente(absorbido + hc * farAirTemperature_[k] + hr * farRadiantTemperature_[k], hc + hr);
}

void ZonalZone::airBalance(Concentraciones& c) {
    const int metodo = method();
    if (zonalModelActive()) {
        zonalModelStep(step_);
        return;
    }
    const Entradas e = gatherBalanceInputs();
    switch (metodo) {
    case metodoZonal:
    case metodoFullyMixed: balanceFullyMixed(e, c); break;
    case metodoFullyMixedFreeCooling: balanceFreeCooling(e, c); break;
    case metodoFullyMixedPdec: balanceFullyMixedPdec(e, c); break;
    case metodoSistemaIdealPdec: balanceIdealSystemPdec(e, c); break;
    case metodoFullyMixedAirRadiator: balanceFullyMixedAirRadiator(e, c); break;
    case metodoSistemaIdealAirRadiator: balanceIdealSystemAirRadiator(e, c); break;
    default: balanceIdealSystem(e, c); break;
    }
}

// The state through a moist-air stream (humidity bounded by saturation), kept as the
// zone's and the run's last air state.
void ZonalZone::closeBalance(const Entradas& e, float t, float w) {
    const CorrienteAire aire = corriente(t, w, 0.0f);
    airTemperature_ = previousAirTemperature_ = aire.t;
    previousHumidityRatio_ = aire.w;
    ResumenPaso& r = entorno_.comun.resumen;
    entorno_.comun.ultimaTemperaturaAire = aire.t;
    r.horaDelDia = e.horaDelDia;
    r.temperaturaExterior = e.to;
    r.humedadRelativaExterior = e.humedadExterior;
    r.temperaturaHumedaExterior = e.humedaExterior;
}

void ZonalZone::pollutantBalance(const Entradas& e, float caudalImpulsion, float caudalExterior, Concentraciones& c) {
    for (size_t k = 0; k < concentration_.size(); ++k) {
        float s1 = 0, s2 = 0, s3 = 0;
        for (size_t i = 0; i < elements_.size(); ++i) {
            const float a = elements_[i]->dameArea(0);
            float emision = 0.0f;
            elements_[i]->dameTasaEmision(int(k), emision);
            s1 += densidad * insideMassTransfer_[k][i] * a * surfaceConcentration_[k][i][0];
            s2 += densidad * insideMassTransfer_[k][i] * a;
            s3 += a * emision;
        }
        const float c0 = concentration_[k];
        const float exterior = 0.0f;
        const float entrada = caudalImpulsion != 0.0f
                                  ? (caudalExterior * exterior + (caudalImpulsion - caudalExterior) * c0) / caudalImpulsion
                                  : c0;
        concentration_[k] = c[k] = cociente(s3 + s1 + e.M / e.dt * c0 + caudalImpulsion * entrada,
                                            e.M / e.dt + s2 + caudalImpulsion);
    }
}

// ---------------------------------------------------------------------------------
// Ideal system

namespace {

// The set-point control of the ideal system: the free-floating state (t, w) held at a
// set point within the capacity, and the supply air that carries the load, with m of
// outdoor air at (to, wo) entering.
struct ControlIdeal {
    float t = 0, w = 0, qs = 0, ql = 0;
    float caudal = 0;        // supply, kg/s
    bool impulsion = false;  // the supply step ran
};

}  // namespace

namespace {

ControlIdeal controlIdeal(const ZonalZone::Entradas& e, float m, float t, float w) {
    ControlIdeal r{t, w};
    const bool on = e.enMarcha();
    auto consigna = [&](float tConsigna, float qMax) {
        r.t = tConsigna;
        r.w = humedadA50(tConsigna);
        r.qs = (e.C / e.dt + e.sumaHA + m * cp) * r.t - (e.sumaHAT + e.qc + m * cp * e.to + e.C * e.t0 / e.dt);
        r.ql = ((e.M / e.dt + m) * r.w - (e.ql / hfg + m * e.wo + e.M / e.dt * e.w0)) * hfg;
        if (std::fabs(r.qs) > std::fabs(qMax)) {
            r.qs = qMax;
            r.t = e.temperaturaNodo({{m, e.to}}, r.qs);
            r.w = e.humedadImplicita(m, r.ql);
        }
    };
    if (r.t > e.tc && on)
        consigna(e.tc, e.qMaxRefrigeracion);
    else if (r.t < e.th && on)
        consigna(e.th, e.qMaxCalefaccion);
    if ((r.t >= e.tc || r.t <= e.th) && on) {
        const bool calor = r.t <= e.th;
        float ms = calor ? cociente(r.qs, (30.0f - (r.t - 5.0f)) * 1017.0f)
                         : cociente(r.qs, (15.0f - (r.t + 5.0f)) * 1017.0f);
        ms = std::max(ms, m);
        CorrienteAire sala;
        sala.pont_hr(r.t, 50.0f, presion);
        sala.ponm(ms - m, "kg/s");
        CorrienteAire mezcla;
        mezclar(corriente(e.to, e.wo, m), sala, mezcla);
        const float ts = ms > 0.0f ? r.qs / ((1805.0f * mezcla.w + 1006.0f) * ms) + mezcla.t : 0.0f;
        const CorrienteAire impulsion = corriente(ts, mezcla.w, ms);
        r.ql = dameQLat(mezcla, impulsion);
        r.w = e.humedadImplicita(m, r.ql);
        r.caudal = ms;
        r.impulsion = true;
    }
    return r;
}

}  // namespace

void ZonalZone::balanceIdealSystem(const Entradas& e, Concentraciones& c) {
    const float m = e.mInfiltracion;
    const float libre = e.temperaturaNodo({{m, e.to}});
    const ControlIdeal r = controlIdeal(e, m, libre, e.humedadImplicita(m));
    pollutantBalance(e, r.impulsion ? r.caudal : m, m, c);
    ResumenPaso& s = entorno_.comun.resumen;
    s.cargaSensible = r.qs;
    s.cargaLatente = r.ql;
    s.caudalImpulsion = (r.impulsion ? r.caudal : 0.0f) + e.mInfiltracion;
    s.caudalAireExterior = m;
    adjacentAirTemperature_.assign(elements_.size(), r.t);
    closeBalance(e, r.t, r.w);
}

// ---------------------------------------------------------------------------------
// Fully mixed ventilation

namespace {

// How a fully mixed routine ventilates.
struct OpcionesVentilacion {
    bool recuperacion = true;
    bool freeCooling = false;
    float retornoT = 0, retornoW = 0;   // return air
    float caudalTorre = -1.0f;          // downdraught cooler's flow; < 0 none
    bool sinAguaTorre = false;          // cooler without water: the supply holds the set point
    float temperaturaTorre = 0.0f;
};

// Outdoor and return air before any free cooling. With a cooler no outdoor air enters
// the mix (the cooler brings it); the heat recovery preheats the outdoor air when that
// moves more than its threshold.
struct CorrientesVentilacion {
    CorrienteAire exterior, retorno;
    float mExt = 0.0f;   // kg/s of outdoor air
};

CorrientesVentilacion corrientesVentilacion(const ZonalZone::Entradas& e, const OpcionesVentilacion& o) {
    CorrientesVentilacion c;
    c.mExt = o.caudalTorre > 0.0f ? 0.0f : std::min(e.mExterior, e.mImpulsion);
    c.exterior = corriente(e.to, e.wo, c.mExt);
    c.retorno = corriente(o.retornoT, o.retornoW, e.mImpulsion - c.mExt);
    if (o.recuperacion && e.to > e.tRecuperacion) {
        const float tr = e.to - (e.to - e.t0) * e.eRecuperacion;
        if (std::fabs(c.mExt * 1017.0f * (e.to - tr)) > e.qRecuperacion) c.exterior.pont_w(tr, e.wo, presion);
    }
    return c;
}

// Free cooling: the accumulated state moves the supply temperature in bands 1 and 3 and
// is dropped elsewhere; up to band 1, outdoor air no warmer (or richer in enthalpy) than
// the room is mixed with the room's to reach the supply temperature.
void enfriarConAireExterior(const ZonalZone::Entradas& e, int banda, float& estadoFree, CorrientesVentilacion& c,
                            ZonalZone::Ventilacion& v) {
    if (banda == 1 || banda == 3)
        v.ts += estadoFree / 3600.0f;
    else
        estadoFree = 0.0f;
    if (banda > 1) return;
    const bool exteriorMayor = e.entalpia ? corriente(e.to, e.wo, 0).dame("h") > corriente(e.t0, e.w0, 0).dame("h")
                                          : e.to > e.t0;
    if (exteriorMayor) return;
    c.exterior = corriente(e.to, e.wo, 0.0f);
    c.retorno = corriente(e.t0, e.w0, 0.0f);
    if (e.to > v.ts) {
        c.exterior.ponm(e.mImpulsion, "kg/s");
    } else if (e.t0 > v.ts) {
        CorrienteAire objetivo;
        objetivo.pont_hr(v.ts, 60.0f, presion);
        objetivo.ponm(e.mImpulsion, "kg/s");
        mezclartSal(c.exterior, c.retorno, objetivo);
        if (c.exterior.m < e.mExterior) {
            c.exterior.ponm(e.mExterior, "kg/s");
            c.retorno.ponm(e.mImpulsion - e.mExterior, "kg/s");
        }
    } else {
        c.exterior.ponm(c.mExt, "kg/s");
        c.retorno.ponm(e.mImpulsion - c.mExt, "kg/s");
    }
    mezclar(c.exterior, c.retorno, v.mezcla);
}

// A cooler without water: the supply temperature that holds the season's set point.
void sostenerConsigna(const ZonalZone::Entradas& e, const OpcionesVentilacion& o, ZonalZone::Ventilacion& v) {
    const float mt = std::max(o.caudalTorre, 0.0f);
    auto sostener = [&](float t) {
        return cociente((e.C / e.dt + e.sumaHA + (v.caudal + mt) * cp) * t -
                            (e.sumaHAT + e.qc + mt * cp * o.temperaturaTorre + e.C * e.t0 / e.dt),
                        v.caudal * cp);
    };
    if (v.mezcla.t < v.ts && e.estacion >= 0.5f)
        v.ts = sostener(e.th);
    else if (v.mezcla.t > v.ts && e.estacion < 0.5f)
        v.ts = sostener(e.tc);
}

// The coil brings the mix to the supply temperature.
void impulsar(ZonalZone::Ventilacion& v) {
    v.mezcla.ponm(v.caudal, "kg/s");
    v.impulsion = v.mezcla.t < v.ts ? calentar(v.mezcla, "t", v.ts) : enfriar(v.mezcla, v.ts);
    v.impulsion.ponm(v.caudal, "kg/s");
    v.qs = dameQSen(v.mezcla, v.impulsion);
    v.ql = dameQLat(v.mezcla, v.impulsion);
}

// Outdoor and return air mixed, the supply temperature by the law of the throttling
// range and the coil that reaches it; with the fan off nothing is supplied.
ZonalZone::Ventilacion ventilar(const ZonalZone::Entradas& e, const OpcionesVentilacion& o, float& estadoFree) {
    ZonalZone::Ventilacion v;
    v.enMarcha = e.enMarcha();
    if (!v.enMarcha) {
        v.ts = e.to;
        return v;
    }
    CorrientesVentilacion c = corrientesVentilacion(e, o);
    mezclar(c.exterior, c.retorno, v.mezcla);
    const float capacidad = v.mezcla.m * (1805.0f * v.mezcla.w + 1006.0f);
    const float tmin = std::max(v.mezcla.t + cociente(e.qMaxRefrigeracion, capacidad), 11.0f);
    const float tmax = std::min(v.mezcla.t + cociente(e.qMaxCalefaccion, capacidad), 30.0f);
    int banda = 0;
    v.ts = leySuministro(e.t0, e.tc, e.th, e.rango, tmin, v.mezcla.t, tmax, banda);
    v.caudal = e.mImpulsion;
    if (o.freeCooling) enfriarConAireExterior(e, banda, estadoFree, c, v);
    if (o.caudalTorre > 0.0f && banda == 2 && o.caudalTorre >= e.mExterior) v.caudal = 0.0f;
    if (o.sinAguaTorre) sostenerConsigna(e, o, v);
    impulsar(v);
    v.caudalExterior = c.exterior.m;
    return v;
}

// The air node and the explicit moisture step of the fully mixed routines, with one
// more stream (infiltration or the air radiator's) at the outdoor humidity.
void nodoMezclado(const ZonalZone::Entradas& e, const ZonalZone::Ventilacion& v, Entrada otra, float wOtra,
                  float& t, float& w) {
    const float mi = v.enMarcha ? v.caudal : 0.0f;
    t = e.temperaturaNodo({{mi, v.impulsion.t}, otra});
    w = e.w0 + cociente(((v.impulsion.w - e.w0) * mi + (wOtra - e.w0) * otra.m + e.ql / hfg) * e.dt, e.M);
}

}  // namespace

// The fully mixed routines: ventilation and coil, then the air node with one more
// stream at the outdoor humidity (the infiltration while the fan is off, or the air
// radiator's stream whether it runs or not).
void ZonalZone::balanceMezclado(const Entradas& e, Concentraciones& c, bool freeCooling, float caudalOtra,
                                float temperaturaOtra, bool otraSiempre) {
    OpcionesVentilacion o;
    o.freeCooling = freeCooling;
    o.retornoT = e.t0;
    o.retornoW = e.w0;
    const Ventilacion v = ventilar(e, o, freeCoolingState_);
    const Entrada otra{v.enMarcha && !otraSiempre ? 0.0f : caudalOtra, temperaturaOtra};
    float t = 0, w = 0;
    nodoMezclado(e, v, otra, e.wo, t, w);
    pollutantBalance(e, v.enMarcha ? v.caudal : 0.0f, e.mExterior, c);
    ResumenPaso& s = entorno_.comun.resumen;
    s.cargaSensible = v.qs;
    s.cargaLatente = v.ql;
    s.caudalImpulsion = (v.enMarcha ? v.caudal : 0.0f) + otra.m;
    s.caudalAireExterior = v.caudalExterior;
    if (freeCooling) {
        const float control = e.estacion >= 0.5f ? e.th - e.rango / 2 : e.tc + e.rango / 2;
        freeCoolingState_ += std::trunc((t - control) * e.dt);
    }
    closeBalance(e, t, w);
}

void ZonalZone::balanceFullyMixed(const Entradas& e, Concentraciones& c) {
    balanceMezclado(e, c, false, e.mInfiltracion, e.to, false);
}

void ZonalZone::balanceFreeCooling(const Entradas& e, Concentraciones& c) {
    if (e.horaDelDia == 6.0f) freeCoolingState_ = 0.0f;
    balanceMezclado(e, c, true, e.mInfiltracion, e.to, false);
}

// ---------------------------------------------------------------------------------
// Air radiator

namespace {

// The radiator's stream of the hour at its outlet temperature, or no flow.
Entrada corrienteRadiador(AirRadiator& r, int hora, float to, float cielo) {
    float funcionamiento = 0.0f;
    r.dameFuncionamiento("Funcionamiento", hora, funcionamiento);
    r.calcularSalida(to, cielo);
    return funcionamiento == 1.0f ? Entrada{r.dameCaudal(), r.temperaturaSalida} : Entrada{0.0f, to};
}

}  // namespace

void ZonalZone::balanceFullyMixedAirRadiator(const Entradas& e, Concentraciones& c) {
    const Entrada radiador = corrienteRadiador(*devices_.radiadorAire, int(hour_), e.to,
                                               interpolate(entorno_.exterior.clima().tCielo));
    balanceMezclado(e, c, false, radiador.m, radiador.t, true);
}

void ZonalZone::balanceIdealSystemAirRadiator(const Entradas& e, Concentraciones& c) {
    const Entrada radiador = corrienteRadiador(*devices_.radiadorAire, int(hour_), e.to,
                                               interpolate(entorno_.exterior.clima().tCielo));
    OpcionesVentilacion o;
    o.retornoT = e.t0;
    o.retornoW = e.w0;
    const Ventilacion v = ventilar(e, o, freeCoolingState_);
    const float caudalVentilacion = v.enMarcha ? v.caudal : 0.0f;
    const float libre = e.temperaturaNodo({radiador});
    const float wLibre = humedadExponencial(radiador.m, e.wo, e.ql, e.w0, e.M, e.dt);
    const ControlIdeal r = controlIdeal(e, e.mExterior, libre, wLibre);
    pollutantBalance(e, r.impulsion ? r.caudal : caudalVentilacion, e.mExterior, c);
    ResumenPaso& s = entorno_.comun.resumen;
    s.cargaSensible = r.qs;
    s.cargaLatente = r.ql;
    s.caudalImpulsion = r.impulsion ? r.caudal : caudalVentilacion;
    s.caudalAireExterior = e.mExterior;
    closeBalance(e, r.t, r.w);
}

// ---------------------------------------------------------------------------------
// Downdraught evaporative cooler

namespace {

struct Torre {
    float caudal = 0;       // m_p, kg/s
    float t = 0, w = 0;     // outlet
    float evaporada = 0;    // m_e, kg/s
    float nominal = 0;      // E_n, kg/s
    float aguaMaxima = 0;   // m_w,max
};

struct PasoTorre {
    Torre torre;
    ZonalZone::Ventilacion v;
    float t = 0, w = 0;
};

// One pass of the cooler with the ventilation of the fully mixed routine.
PasoTorre pasoTorre(const ZonalZone::Entradas& e, const Pdec& pdec, float humedadZona, float& estado,
                    float& estadoFree) {
    float rhMax = 0, rhMin = 0, rhSalida = 0, tMaxSalida = 0, tMinSalida = 0, ma = 0, dtn = 0, mw = 0;
    pdec.dameValor("Humedad relativa maxima", rhMax);
    pdec.dameValor("Humedad relativa minima", rhMin);
    pdec.dameValor("Humedad relativa maxima salida", rhSalida);
    pdec.dameValor("Temperatura maxima salida", tMaxSalida);
    pdec.dameValor("Temperatura minima salida", tMinSalida);
    pdec.dameValor("Caudal aire", ma);
    pdec.dameValor("Caudal agua", mw);
    pdec.dameValor("Salto termico", dtn);
    PasoTorre p;
    Torre& tr = p.torre;
    tr.aguaMaxima = mw;
    tr.t = e.to;
    tr.w = e.wo;
    const bool on = e.enMarcha();
    if (!on) {
        estado = 0.0f;
    } else if (!(e.to < tMinSalida || e.humedadExterior > rhSalida || mw == 0.0f)) {
        tr.nominal = cociente(e.mExterior, ma) * cociente(e.mExterior, ma) * e.mExterior * 1017.0f * dtn / hfg;
        float evaporable = tr.nominal;
        if (!(e.humedaExterior > e.t0)) {
            CorrienteAire limite = corriente(e.to, e.wo, 0.0f);
            limite.ponhr_h(rhSalida, limite.dame("h"), presion);
            const float tl = limite.t;
            if (!(tl > e.t0)) {
                evaporable = std::sqrt(std::max(cociente(e.to - tl, dtn), 0.0f)) * ma * 1017.0f * (e.to - tl) / hfg;
                if (evaporable > mw) {
                    const float tx = std::pow(std::sqrt(dtn) * mw * hfg / ma / 1017.0f, 2.0f / 3.0f);
                    evaporable = e.to - tx > e.t0 ? tr.nominal : mw;
                }
            }
        }
        auto salida = [&](float me) {
            tr.evaporada = me;
            const float salto = std::pow(std::sqrt(dtn) * me * hfg / ma / 1017.0f, 2.0f / 3.0f);
            tr.t = e.to - salto;
            tr.caudal = cociente(me * hfg / 1017.0f, salto);
            tr.w = cociente(me, tr.caudal) + e.wo;
        };
        float me = tr.nominal + cociente(rhMax - humedadZona, rhMax - rhMin) * (evaporable - tr.nominal);
        me = std::clamp(me, std::min(tr.nominal, evaporable), std::max(tr.nominal, evaporable));
        salida(me);
        if (e.t0 - tr.t < -1.0f && estado == 1.0f)
            estado = 0.0f;
        else if (e.t0 - tr.t > 1.0f && estado == 0.0f)
            estado = 1.0f;
        if (estado == 0.0f) salida(tr.nominal);
        if (tr.t > tMaxSalida || tr.t < tMinSalida) {
            tr.caudal = 0.0f;
            tr.evaporada = 0.0f;
        }
    }
    if (!on) {
        // The infiltration takes the cooler's place.
        tr.caudal = e.mInfiltracion;
        tr.t = e.to;
        tr.w = e.wo;
        p.v.ts = e.to;
        p.t = e.temperaturaNodo({{tr.caudal, tr.t}});
        p.w = humedadExponencial(tr.caudal, tr.w, e.ql, e.w0, e.M, e.dt);
        return p;
    }
    const bool conTorre = tr.caudal > 0.0f;
    const float t1 = conTorre ? e.temperaturaNodo({{tr.caudal, tr.t}}) : e.t0;
    const float w1 = conTorre ? humedadExponencial(tr.caudal, tr.w, e.ql, e.w0, e.M, e.dt) : e.w0;
    if (!conTorre) {
        tr.t = e.to;
        tr.w = e.wo;
    }
    OpcionesVentilacion o;
    o.recuperacion = false;
    o.retornoT = t1;
    o.retornoW = w1;
    o.caudalTorre = tr.caudal;
    o.sinAguaTorre = mw == 0.0f;
    o.temperaturaTorre = tr.t;
    p.v = ventilar(e, o, estadoFree);
    const float mi = p.v.caudal;
    p.t = e.temperaturaNodo({{mi, p.v.impulsion.t}, {tr.caudal, tr.t}});
    const float m = mi + tr.caudal;
    p.w = m > 0.0f ? humedadExponencial(m, (p.v.impulsion.w * mi + tr.w * tr.caudal) / m, e.ql, e.w0, e.M, e.dt)
                   : e.w0;
    return p;
}

void lineaTorre(std::FILE* f, const ZonalZone::Entradas& e, const PasoTorre& p, float t, float w, float qs, float ql) {
    if (f == nullptr) return;
    std::fprintf(f, "%f %f %f %f %f %f %f %f %f %f %f %f %e %e %e %e\n", double(e.horaDelDia), double(e.to),
                 double(e.humedadExterior), double(e.humedaExterior), double(p.v.ts),
                 double(humedadRelativa(p.v.ts, p.v.impulsion.w)), double(p.torre.t),
                 double(humedadRelativa(p.torre.t, p.torre.w)), double(t), double(humedadRelativa(t, w)),
                 double(p.v.caudal), double(p.torre.caudal), double(qs), double(ql), double(p.torre.evaporada),
                 double(p.torre.nominal));
}

bool horaDeTraza(float hora) { return int(hora) >= 1 && int(hora) <= 8760; }

}  // namespace

void ZonalZone::balanceFullyMixedPdec(const Entradas& e, Concentraciones& c) {
    const PasoTorre p = pasoTorre(e, *devices_.pdec, downdraughtState_, pdecState_, freeCoolingState_);
    downdraughtState_ = humedadRelativa(p.t, p.w);
    // No pollutant balance: the concentrations of the previous step are kept.
    for (size_t k = 0; k < concentration_.size(); ++k) c[k] = concentration_[k];
    ResumenPaso& s = entorno_.comun.resumen;
    s.cargaSensible = p.v.qs;
    s.cargaLatente = p.v.ql;
    s.caudalImpulsion = p.v.caudal;
    s.caudalAireExterior = p.torre.caudal;
    if (horaDeTraza(hour_)) lineaTorre(pdecFile_, e, p, p.t, p.w, p.v.qs, p.v.ql);
    closeBalance(e, p.t, p.w);
}

void ZonalZone::balanceIdealSystemPdec(const Entradas& e, Concentraciones& c) {
    const PasoTorre p = pasoTorre(e, *devices_.pdec, downdraughtState_, pdecState_, freeCoolingState_);
    downdraughtState_ = humedadRelativa(p.t, p.w);
    const Torre& tr = p.torre;
    const float libre = e.temperaturaNodo({{tr.caudal, tr.t}});
    const float wLibre = humedadExponencial(tr.caudal, tr.w, e.ql, e.w0, e.M, e.dt);
    const ControlIdeal r = controlIdeal(e, e.mExterior, libre, wLibre);
    const float caudal = r.impulsion ? r.caudal : p.v.caudal;
    pollutantBalance(e, caudal, e.mExterior, c);
    ResumenPaso& s = entorno_.comun.resumen;
    s.cargaSensible = r.qs;
    s.cargaLatente = r.ql;
    s.caudalImpulsion = caudal;
    s.caudalAireExterior = tr.caudal;
    if (horaDeTraza(hour_)) lineaTorre(pdecFile_, e, p, r.t, r.w, r.qs, r.ql);
    closeBalance(e, r.t, r.w);
}

}  // namespace holva
