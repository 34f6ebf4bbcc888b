#include "engine/zonas/InfiltracionEdificio.h"

#include <cmath>

namespace holva {

namespace {

constexpr float presionBarlovento = 2.4f, presionSotavento = -4.8f, presionCubierta = -5.76f;

float signo(float d) { return d > 0 ? 1.0f : (d < 0 ? -1.0f : 0.0f); }

float termino(float c, float d, float exponente) {
    return float(0.5 * c * signo(d) * std::pow(std::fabs(double(d)), double(exponente)));
}

float media(float suma, float area) { return area > 0 ? suma / area : 0.0f; }

}  // namespace

InfiltracionEdificio::InfiltracionEdificio(float deltaPEnsayo, float alturaForjado)
    : deltaPEnsayo_(deltaPEnsayo), alturaForjado_(alturaForjado) {}

float InfiltracionEdificio::coeficienteEnvolvente(const std::string& tipoEdificio) {
    if (tipoEdificio == "Bloque") return 0.24f;
    if (tipoEdificio == "Terciario") return 0.1f;
    return 0.3f;
}

void InfiltracionEdificio::ponTipoEdificio(const std::string& tipoEdificio) {
    suma_.k = coeficienteEnvolvente(tipoEdificio);
}

void InfiltracionEdificio::anadirVentana(float area, float inclinacion, float permeabilidad) {
    const float fuga = float(permeabilidad / std::pow(double(deltaPEnsayo_), 0.67));
    if (inclinacion > 60.0f && inclinacion < 150.0f) {
        suma_.av += area;
        fugaVertical_ += fuga * area;
    } else {
        suma_.ah += area;
        fugaOtras_ += fuga * area;
    }
}

void InfiltracionEdificio::anadirZona(float altura, float area, float caudalExterior) {
    suma_.v += (altura - alturaForjado_) * area;
    suma_.qv += caudalExterior * 3600.0f;
}

InfiltracionEdificio::Datos InfiltracionEdificio::dameDatos() const {
    Datos d = suma_;
    d.cv = media(fugaVertical_, d.av);
    d.ch = media(fugaOtras_, d.ah);
    d.cm = media(fugaVertical_ + fugaOtras_, d.av + d.ah);
    return d;
}

float InfiltracionEdificio::caudalInfiltracion(float p, const Datos& d, float a, float& entrada) {
    const float d1 = presionBarlovento - p, d2 = presionSotavento - p, d3 = presionCubierta - p;
    const float terminos[] = {termino(d.cv * d.av, d1, 0.67f), termino(d.cv * d.av, d2, 0.67f),
                              termino(d.ch * d.ah, d3, 0.67f), termino(d.k * d.v, d1, 0.67f),
                              termino(d.k * d.v, d2, 0.67f),   termino(a, d1, 0.5f),
                              termino(a, d2, 0.5f)};
    float neto = 0.0f;
    entrada = 0.0f;
    for (float x : terminos) {
        neto += x;
        if (x > 0) entrada += x;
    }
    return neto;
}

float InfiltracionEdificio::calcular(const Datos& d) {
    const double area = double(d.av) + d.ah;
    const double conductancia = 2.2854 * area + double(d.k) * d.v;
    // No windows and no volume: nothing leaks, and the reference pressure is undefined.
    if (d.v <= 0 || conductancia <= 0) return 0.0f;
    const double p0 = std::pow(d.qv / conductancia, 1.4925373134328357);
    float a = 0.0f;
    if (p0 > 0) {
        const double l = 0.5 * d.cm * area * std::pow(p0, 0.67);
        const double e = 0.5 * double(d.k) * d.v * std::pow(p0, 0.67);
        a = float((0.5 * d.qv - l - e) / (0.5 * std::sqrt(p0)));
    }
    float entrada = 0.0f;
    float bajo = -100.0f, alto = 100.0f;
    const float fBajo = caudalInfiltracion(bajo, d, a, entrada) - d.qv;
    float previo = caudalInfiltracion(alto, d, a, entrada);
    for (int i = 0; i < 100; ++i) {
        const float medio = (bajo + alto) / 2.0f;
        const float neto = caudalInfiltracion(medio, d, a, entrada);
        if (neto != 0.0f && std::fabs((neto - previo) / neto) < 1e-10) break;
        if (fBajo * (neto - d.qv) >= 0)
            bajo = medio;
        else
            alto = medio;
        previo = neto;
    }
    return 0.5f * (d.qv + entrada) / d.v;
}

}  // namespace holva
