#include "SeriesSuperficie.h"


#include <cmath>

namespace holva {

namespace {

constexpr double kGrado = 0.01745329251994;
constexpr float kAlturaMinima = 2.0f;   // degrees: lower suns give no beam

}  // namespace

ConstantesExteriores ConstantesExteriores::de(const ValoresPorDefecto& d) {
    ConstantesExteriores c;
    c.hcExt = d.hcExt;
    c.hrExt = d.hrExt;
    c.hrExtLeido = d.hrExtLeido == 'S';
    c.emisividad = d.emisividad;
    c.reflectanciaSuelo = d.reflectanciaSuelo;
    c.factorCieloDefecto = d.ffSkyC;
    return c;
}

float ConstantesExteriores::hRadiacion(float tRadiante) const {
    if (hrExtLeido) return hrExt;
    const double t = tRadiante + 273.15;
    return float(emisividad * 2.268e-7 * t * t * t);
}

void SeriesSuperficie::calcular(const SeriesClima& clima, const Vector3& n,
                                const SombraSuperficie& sombra, const ConstantesExteriores& k,
                                bool sombrear) {
    const size_t horas = size_t(clima.dameNumeroHoras());
    for (auto* s : {&radDirecta, &radDifusa, &anguloIncidencia, &tRadiante, &tAire, &humedad,
                    &hConvExt, &hRadExt, &tCieloSup})
        s->assign(horas, 0.0f);
    for (auto* s : {&radDirectaSinSombra, &radDirectaObstaculos, &radDifusaDefecto,
                    &radDifusaObstaculos})
        s->assign(sombra.esVentana ? horas : 0, 0.0f);
    const float F = sombra.factorCielo;
    const float rho = k.reflectanciaSuelo;
    auto difusa = [&](float f, float Id, float Ib) { return rho * (1.0f - f) * (Id + Ib) + f * Id; };
    for (size_t i = 0; i < horas; ++i) {
        const float Ta = clima.tSeca[i], Ts = clima.tCielo[i];
        const float Ib = clima.radDirectaHor[i], Id = clima.radDifusaHor[i];
        const float A = clima.azimutSol[i], h = 90.0f - clima.cenitSol[i];
        hConvExt[i] = k.hcExt;
        tAire[i] = Ta;
        tCieloSup[i] = Ts;
        humedad[i] = clima.humedadAbs[i];
        tRadiante[i] = F * Ts + (1.0f - F) * Ta;
        hRadExt[i] = k.hRadiacion(tRadiante[i]);
        if (h >= kAlturaMinima) {
            const double ch = std::cos(h * kGrado), sh = std::sin(h * kGrado);
            const double c = -ch * std::sin(A * kGrado) * n.x - ch * std::cos(A * kGrado) * n.y +
                             sh * n.z;
            if (c > 0.0) {
                anguloIncidencia[i] = c >= 1.0 ? 0.0f : float(std::acos(c) / kGrado);
                const double R = sh == 0.0 ? 0.0 : std::fabs(c) / std::fabs(sh);
                const float S = sombrear ? sombra.tabla.fraccionSoleada(A, h) : 1.0f;
                radDirecta[i] = float(S * R * Ib);
                if (sombra.esVentana) {
                    radDirectaObstaculos[i] =
                        float(sombra.tablaObstaculos.fraccionSoleada(A, h) * R * Ib);
                    radDirectaSinSombra[i] = float(R * Ib);
                }
            }
        }
        radDifusa[i] = difusa(F, Id, Ib);
        if (sombra.esVentana) {
            radDifusaObstaculos[i] = difusa(sombra.factorCieloObstaculos, Id, Ib);
            radDifusaDefecto[i] = difusa(k.factorCieloDefecto, Id, Ib);
        }
    }
}

}  // namespace holva
