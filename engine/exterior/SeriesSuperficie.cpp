#include "SeriesSuperficie.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace holva {

namespace {

constexpr double kGrado = 0.01745329251994;
constexpr float kAlturaMinima = 2.0f;   // degrees: lower suns give no beam

// The sun's direction in an hour, the same for every surface.
struct SolHora {
    double ch, sh, sA, cA;   // cosine and sine of its altitude and of its azimuth
    double azimut;           // for the sunlit tables
};

bool mismosBits(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0);
}

// The sun of every hour of the weather, taken once for all the surfaces of a run.
const std::vector<SolHora>& solDe(const SeriesClima& clima) {
    thread_local std::vector<float> azimut, cenit;
    thread_local std::vector<SolHora> sol;
    if (mismosBits(azimut, clima.azimutSol) && mismosBits(cenit, clima.cenitSol) && !sol.empty()) return sol;
    azimut = clima.azimutSol;
    cenit = clima.cenitSol;
    sol.resize(std::min(azimut.size(), cenit.size()));
    for (size_t i = 0; i < sol.size(); ++i) {
        const float A = azimut[i], h = 90.0f - cenit[i];
        sol[i] = {std::cos(h * kGrado), std::sin(h * kGrado), std::sin(A * kGrado), std::cos(A * kGrado),
                  TablaSoleamiento::azimutSolar(A)};
    }
    return sol;
}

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
    // Every hour of every series is written below: no series is cleared first.
    for (auto* s : {&radDirecta, &radDifusa, &anguloIncidencia, &tRadiante, &tAire, &humedad,
                    &hConvExt, &hRadExt, &tCieloSup})
        s->resize(horas);
    for (auto* s : {&radDirectaSinSombra, &radDirectaObstaculos, &radDifusaDefecto,
                    &radDifusaObstaculos})
        s->resize(sombra.esVentana ? horas : 0);
    const float F = sombra.factorCielo;
    const float rho = k.reflectanciaSuelo;
    auto difusa = [&](float f, float Id, float Ib) { return rho * (1.0f - f) * (Id + Ib) + f * Id; };
    const std::vector<SolHora>& sol = solDe(clima);
    for (size_t i = 0; i < horas; ++i) {
        const float Ta = clima.tSeca[i], Ts = clima.tCielo[i];
        const float Ib = clima.radDirectaHor[i], Id = clima.radDifusaHor[i];
        const float h = 90.0f - clima.cenitSol[i];
        hConvExt[i] = k.hcExt;
        tAire[i] = Ta;
        tCieloSup[i] = Ts;
        humedad[i] = clima.humedadAbs[i];
        tRadiante[i] = F * Ts + (1.0f - F) * Ta;
        hRadExt[i] = k.hRadiacion(tRadiante[i]);
        // Without sun on the surface: no beam, incidence 0.
        float angulo = 0.0f, directa = 0.0f, directaObstaculos = 0.0f, directaSinSombra = 0.0f;
        if (h >= kAlturaMinima) {
            const SolHora& s = sol[i];
            const double ch = s.ch, sh = s.sh;
            const double c = -ch * s.sA * n.x - ch * s.cA * n.y + sh * n.z;
            if (c > 0.0) {
                angulo = c >= 1.0 ? 0.0f : float(std::acos(c) / kGrado);
                const double R = sh == 0.0 ? 0.0 : std::fabs(c) / std::fabs(sh);
                const float S = sombrear ? sombra.tabla.fraccionSoleadaEn(s.azimut, h) : 1.0f;
                directa = float(S * R * Ib);
                if (sombra.esVentana) {
                    directaObstaculos = float(sombra.tablaObstaculos.fraccionSoleadaEn(s.azimut, h) * R * Ib);
                    directaSinSombra = float(R * Ib);
                }
            }
        }
        anguloIncidencia[i] = angulo;
        radDirecta[i] = directa;
        radDifusa[i] = difusa(F, Id, Ib);
        if (sombra.esVentana) {
            radDirectaObstaculos[i] = directaObstaculos;
            radDirectaSinSombra[i] = directaSinSombra;
            radDifusaObstaculos[i] = difusa(sombra.factorCieloObstaculos, Id, Ib);
            radDifusaDefecto[i] = difusa(k.factorCieloDefecto, Id, Ib);
        }
    }
}

}  // namespace holva
