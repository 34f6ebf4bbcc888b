#include "MuroTrombe.h"

#include "CapasMuro.h"
#include "RegistroNombrado.h"

#include "common/LeerBDL.h"
#include "engine/conduccion/FuncTran.h"
#include "engine/nucleo/Global2.h"
#include "engine/nucleo/ValoresPorDefecto.h"

#include <algorithm>
#include <cmath>

namespace holva {

namespace {

constexpr float cpAireCamara = 1017.0f;   // J/(kg K), air of the gap
constexpr int maxCapas = 20;
constexpr int maxPasadasCamara = 10;

}  // namespace

MuroTrombe::MuroTrombe(const EntornoElementos& e, const LeerBDL& descripcion, const std::string& nombreMuro,
                       int caras, const std::vector<float>& areas, const std::vector<int>& codigos, float inclinacion)
    : MuroOpaco(e) {
    modelo = "trombe_wall";
    tipo = "none";
    esTrombe = true;
    reservarCaras(caras);
    for (int k = 0; k < caras; ++k) {
        codigoCara[size_t(k)] = codigos.at(size_t(k));
        area[size_t(k)] = areas.at(size_t(k));
    }
    reservarCoeficientesInteriores();
    nombre = nombreMuro;
    Global2& g = e.global;

    bool encontrado = true;
    const LeerBDL registro(descripcion, "TROMBE-WALL", nombre, encontrado);
    g.comprobar(encontrado && registro.tieneTexto(), "No se encuentra el muro: " + nombre);
    // The gap model runs hour by hour with the zones of the whole-run method only.
    g.comprobar(!e.metodoDirecto, "Muro Trombe no admitido con el m\xE9todo directo: " + nombre);

    float caudal = 0.0f;   // m3/h
    registro.leerReal("AIR-FLOW-RATE", caudal);
    caudalRejilla = caudal * 1.2f / 3600.0f;
    std::string rejilla;
    registro.leerTexto("TYPE-TROMBE", rejilla);
    rejilla = sinComillas(rejilla);
    controlRejilla = rejilla == "IN-OUT" ? dentroFuera : rejilla == "OUT-IN" ? fueraDentro
                                                        : rejilla == "OUT-OUT" ? fueraFuera
                                                                               : dentroDentro;
    leerVidrio(registro, descripcion, inclinacion);
    leerConstruccion(registro, descripcion);
    if (e.dispositivos) e.dispositivos->crear(*this, descripcion, registro, false, nullptr);

    const auto n = size_t(e.numHoras);
    hcExterior_.assign(n, e.defectos.hcExt);
    hrExterior_.assign(n, e.defectos.hrExt);
    hcInteriorHora_.assign(n, e.defectos.hcInt);
    hrInteriorHora_.assign(n, e.defectos.hrInt);
    ceros_.assign(n, 0.0f);
    tZona_.assign(n, 0.0f);
    inicializarHistoria(0.0f, 0.0f);
}

MuroTrombe::~MuroTrombe() { liberarCaras(); }

void MuroTrombe::leerVidrio(const LeerBDL& registro, const LeerBDL& descripcion, float inclinacion) {
    Global2& g = entorno.global;
    const LeerBDL tipoVidrio = leerRegistroNombrado(g, descripcion, registro, "GLASS-TYPE", "GLASS-TYPE",
                                                    "Muro Trombe mal definido, falta clave GLASS-TYPE");
    vidrio_ = VidrioSimple::leer(tipoVidrio, inclinacion, entorno.defectos.hcExt, entorno.defectos.hrExt, g,
                                 entorno.defectos);
}

void MuroTrombe::leerConstruccion(const LeerBDL& registro, const LeerBDL& descripcion) {
    Global2& g = entorno.global;
    const std::string malDefinido = "CONSTRUCTION mal definido: " + nombre;
    const LeerBDL construccion = leerRegistroNombrado(g, descripcion, registro, "CONSTRUCTION", "CONSTRUCTION",
                                                      "MURO TROMBE mal definido falta CONSTRUCTION");
    std::string clase;
    g.comprobar(construccion.leerTexto("TYPE", clase) == 0, malDefinido);
    registro.leerReal("ABSORPTANCE", absortividadCara0);
    emisividadCara0 = emisividadCara1 = 0.9f;
    if (sinComillas(clase) != "LAYERS") {
        g.comprobar(construccion.leerReal("U-VALUE", u) == 0, malDefinido);
        series_ = seriesTransmitancia(u);
        std::swap(series_.y, series_.z);
        return;
    }
    std::string nombreCapas;
    construccion.leerTexto("LAYERS", nombreCapas);
    CapasMuro capas = CapasMuro::leer(g, entorno.defectos, descripcion, nombreCapas, malDefinido, codigoCara[0] < 0,
                                      maxCapas, true, true);
    masa = capas.dameMasa();
    u = capas.dameU();
    // Resistance layers keep their thickness; the cross response is face 1's pulse on
    // face 0, and the poles are not pruned.
    capas.prepararModelo(0.0f);
    const ValoresPorDefecto& d = entorno.defectos;
    AjusteConduccion ajuste = ajusteDeDefectos(d, entorno.pasoTiempo, entorno.pasoTiempo);
    ajuste.podarPolos = false;
    ajuste.elegirCruzada = false;
    series_ = derivarSeriesConduccion(g, capas.paraModelo(), u, ajuste);
    std::swap(series_.y, series_.z);
}

// ------------------------------------------------------------------ history

void MuroTrombe::inicializarHistoria(float temperatura, float flujo) {
    const auto n = size_t(std::max(series_.n, 1));
    historiaT0_.assign(n, temperatura);
    historiaT1_.assign(n, temperatura);
    historiaQ0_.assign(n, flujo);
    historiaQ1_.assign(n, flujo);
}

void MuroTrombe::liberarHistoria() {
    historiaT0_.clear();
    historiaT1_.clear();
    historiaQ0_.clear();
    historiaQ1_.clear();
}

void MuroTrombe::avanzarHistoria(float t0, float t1) {
    std::rotate(historiaT0_.rbegin(), historiaT0_.rbegin() + 1, historiaT0_.rend());
    std::rotate(historiaT1_.rbegin(), historiaT1_.rbegin() + 1, historiaT1_.rend());
    std::rotate(historiaQ0_.rbegin(), historiaQ0_.rbegin() + 1, historiaQ0_.rend());
    std::rotate(historiaQ1_.rbegin(), historiaQ1_.rbegin() + 1, historiaQ1_.rend());
    historiaT0_[0] = t0;
    historiaT1_[0] = t1;
}

void MuroTrombe::desplazarHistoria(const Estado& e) {
    avanzarHistoria(e.t0, e.t1);
    historiaQ0_[0] = e.q0;
    historiaQ1_[0] = e.q1;
}

void MuroTrombe::sumasHistoria(float& s1, float& s0) const {
    s1 = s0 = 0.0f;
    const auto& s = series_;
    for (size_t i = 1; i < size_t(s.n); ++i) {
        s1 += s.z[i] * historiaT0_[i - 1] - s.y[i] * historiaT1_[i - 1] - s.d[i] * historiaQ1_[i - 1];
        s0 += s.z[i] * historiaT1_[i - 1] - s.x[i] * historiaT0_[i - 1] - s.d[i] * historiaQ0_[i - 1];
    }
}

void MuroTrombe::flujosSuperficies(Estado& e) const {
    float s1, s0;
    sumasHistoria(s1, s0);
    e.q0 = series_.x[0] * e.t0 + series_.z[0] * e.t1 + s0;
    e.q1 = series_.z[0] * e.t0 + series_.y[0] * e.t1 + s1;
}

// ------------------------------------------------------------------ hourly model

void MuroTrombe::fijarExcitacion(int codigoCara0) {
    ExcitacionElementos* excitacion = entorno.excitacion;
    entorno.global.comprobar(excitacion != nullptr, "Sin excitacion exterior: " + nombre);
    if (primeraLlamada_) {
        primeraLlamada_ = false;
        excitacion->prepararSuperficie(codigoCara0);
        directa_ = excitacion->radDirecta();
        difusa_ = excitacion->radDifusa();
        angulo_ = excitacion->anguloIncidencia();
        aire_ = excitacion->tAire();
        radiante_ = excitacion->tRadiante();
        return;
    }
    excitacion->ponSeries(directa_, difusa_, angulo_, aire_, radiante_);
}

MuroTrombe::Radiacion MuroTrombe::calcularVidrio(float directa, float difusa, float angulo, float a, float b) {
    const float rhoMuro = 1 - absortividadCara0;
    vidrio_->calcularIncidencia(angulo);
    const float tauDirecta = vidrio_->dameTransmitanciaDirecta();
    const float tauDifusa = vidrio_->dameTransmitanciaDifusa();
    const float rhoVidrio = std::max(0.0f, 1 - vidrio_->dameAbsortanciaCara1() - tauDifusa);
    const float k = 1 / (1 - rhoVidrio * rhoMuro);
    Radiacion r;
    r.muro = directa * tauDirecta + directa * tauDirecta * k * rhoVidrio * rhoMuro + difusa * tauDifusa * k;
    r.cara1 = a + b;
    r.directa = directa;
    r.difusa = difusa;
    r.reflejada = rhoMuro * r.muro;
    return r;
}

void MuroTrombe::resolverSuperficies(const Radiacion& r, float tCamara, float tVidrio, float hc, float hr,
                                     float tZona, Estado& e) const {
    float s1, s0;
    sumasHistoria(s1, s0);
    const float x0 = series_.x[0], y0 = series_.y[0], z0 = series_.z[0];
    const float a = x0 - hc - hr, b = z0, c = z0, d = y0 - hc - hr;
    const float f0 = -s0 - hc * tCamara - hr * tVidrio - absortividadCara0 * r.muro;
    const float f1 = -s1 - hc * tZona - hr * tZona - absortividadCara1 * r.cara1;
    const float det = a * d - b * c;
    entorno.global.comprobar(det != 0.0f, "Balance singular del muro Trombe: " + nombre);
    e.t0 = (d * f0 - b * f1) / det;
    e.t1 = (a * f1 - c * f0) / det;
}

void MuroTrombe::iterarCamara(const Camara& c, const Radiacion& r, Estado& e, float& temperaturaCamara) {
    const float f = c.caudal == 0 ? 0.0f : std::exp(-(2 * c.hc * area[0]) / (c.caudal * cpAireCamara));
    const bool desdeZona = controlRejilla == dentroDentro || controlRejilla == dentroFuera;
    const float entrada = desdeZona ? c.tZona : c.tExterior;
    float tCamara = c.inicial, tVidrio = c.inicial, anterior = 0.0f;
    const ValoresPorDefecto& d = entorno.defectos;
    for (int pasada = 0; pasada < maxPasadasCamara; ++pasada) {
        resolverSuperficies(r, tCamara, tVidrio, c.hc, c.hr, c.tZona, e);
        vidrio_->ponCoeficientesPelicula(d.hcExt, d.hrExt, c.hc, c.hr);
        float tv0;
        vidrio_->calcularTemperaturas(c.angulo, r.directa, r.difusa, c.tExterior, c.tRadianteExterior, r.reflejada,
                                      tCamara, e.t0, tv0, tVidrio);
        temperaturaCamara = f * entrada + (1 - f) * (tVidrio + e.t0) / 2;
        tCamara = f != 0 ? (entrada + temperaturaCamara) / 2 : temperaturaCamara;
        if (std::fabs(e.t0 - anterior) < 0.01f) break;
        anterior = e.t0;
    }
}

void MuroTrombe::calcularHoraIterada(int hora, float& temperaturaCamara, float temperaturaZona) {
    const auto h = size_t(hora);
    const int ultima = entorno.numHoras - 1;
    if (hora == 0 && ultimaHora_ == ultima) ultimaHora_ = -1;
    if (hora > ultimaHora_) {
        desplazarHistoria(estado_);
        ultimaHora_ = hora;
    }
    const ValoresPorDefecto& d = entorno.defectos;
    const Radiacion r = calcularVidrio(directa_.at(h), difusa_.at(h), angulo_.at(h), 0.0f, 0.0f);
    const Camara c{aire_[h], radiante_[h], temperaturaZona, angulo_[h], d.hcInt, d.hrInt,
                   caudalRejilla * aperturaHora.at(h), 20.0f};
    iterarCamara(c, r, estado_, temperaturaCamara);
    flujosSuperficies(estado_);
    flujoConduccion[h] = estado_.q1;

    tZona_[h] = temperaturaZona;
    const SeriesCara exterior{directa_.data(), difusa_.data(), angulo_.data(), aire_.data(), radiante_.data(),
                              hcExterior_.data(), hrExterior_.data()};
    const SeriesCara zona{ceros_.data(), ceros_.data(), ceros_.data(), tZona_.data(), tZona_.data(),
                          hcInteriorHora_.data(), hrInteriorHora_.data()};
    calcularFlujoPuentesHora(hora, exterior, zona);
}

void MuroTrombe::dameFlujoHora(int hora, float& salida, float temperaturaCamara, float temperaturaZona) {
    const auto h = size_t(hora);
    salida = flujoZona.at(h) + flujoPuentesZona.at(h);
    if (controlRejilla == dentroDentro || controlRejilla == fueraDentro)
        salida += caudalRejilla * aperturaHora.at(h) * cpAireCamara * (temperaturaCamara - temperaturaZona) / area[0];
}

void MuroTrombe::calcularFlujoZona(int hora, const SerieZona& conduccion, float peso, const SerieZona&, float,
                                   float, bool periodico) {
    const auto& den = conduccion.den;
    const auto& num = conduccion.num;
    // Only the hours run so far are known: a first day is taken as periodic once it is whole.
    const bool diaCompleto = periodico && hora >= FuncTran::periodoDia;
    const auto h = size_t(hora);
    // The filter runs on its own output; only the hour's value is blended with the flux.
    auto filtrar = [&](const std::vector<float>& x, std::vector<float>& filtrado, std::vector<float>& y) {
        filtrado.resize(x.size());
        if (hora < 25 || int(num.size()) > hora)
            FuncTran::filtrarSerie(int(num.size()), num.data(), int(den.size()), den.data(), hora + 1, x.data(),
                                   filtrado.data(), diaCompleto);
        else
            FuncTran::filtrarHora(int(num.size()), num.data(), int(den.size()), den.data(), hora, entorno.numHoras,
                                  x.data(), filtrado.data());
        y[h] = peso * x[h] + (1 - peso) * filtrado[h];
    };
    filtrar(flujoConduccion, filtradoZona_, flujoZona);
    flujoPuentesZona.at(h) = flujoPuentes.at(h);
}

void MuroTrombe::calcularRespuestaImpulso(int, int m, std::span<float> q0, std::span<float> q1, std::span<float> t0,
                                          std::span<float> t1, std::span<const float> hc0, std::span<const float> hr0,
                                          std::span<const float> hc1, std::span<const float> hr1) {
    const auto n = size_t(m);
    std::vector<float> cero(n, 0.0f), pulso0(n, 0.0f), pulso1(n, 0.0f);
    if (n > 1 && codigoCara[0] < 0) pulso0[1] = 1 / absortividadCara0;
    if (n > 1 && codigoCara[1] < 0) pulso1[1] = 1 / absortividadCara1;
    inicializarHistoria(0.0f, 0.0f);
    Estado e{0.0f, 0.0f, 0.0f, 0.0f};
    for (size_t i = 0; i < n; ++i) {
        desplazarHistoria(e);
        const Radiacion r = calcularVidrio(0.0f, 0.0f, 0.0f, pulso1[i], 0.0f);
        float salidaCamara = 0.0f;
        iterarCamara({0.0f, 0.0f, 0.0f, 0.0f, hc1[i], hr1[i], 0.0f, 0.0f}, r, e, salidaCamara);
        flujosSuperficies(e);
        q0[i] = e.q0;
        q1[i] = e.q1;
        t0[i] = e.t0;
        t1[i] = e.t1;
    }
    inicializarHistoria(20.0f, 0.0f);
    // Bridges, the zone face's pulse first.
    const bool zonaEnCara0 = codigoCara[0] < 0;
    const SeriesCara cara0{pulso0.data(), cero.data(), cero.data(), cero.data(), cero.data(), hc0.data(), hr0.data()};
    const SeriesCara cara1{pulso1.data(), cero.data(), cero.data(), cero.data(), cero.data(), hc1.data(), hr1.data()};
    if (zonaEnCara0)
        corregirRespuestaPuentes(m, cara0, cara1, q0, q1);
    else
        corregirRespuestaPuentes(m, cara1, cara0, q0, q1);
}

}  // namespace holva
