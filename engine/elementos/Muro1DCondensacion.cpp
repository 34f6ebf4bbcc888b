// Interstitial condensation of an opaque wall over a year by the Glaser method.
#include "engine/elementos/Muro1D.h"

#include "engine/nucleo/Global2.h"
#include "engine/nucleo/ValoresPorDefecto.h"
#include "engine/numerico/CorrienteAire.h"

#include <cmath>

namespace holva {

namespace {

constexpr float presionAtmosferica = 101325.0f;
constexpr float permeabilidadAire = 2.0000000267e-10f;   // kg/(m s Pa), still air
constexpr float segundosDia = 24.0f * 3600.0f;
constexpr int diasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr float espesorAireLimite = 100.0f;   // m
constexpr float conductividadAislante = 0.1f;

float presionVapor(float t, float hr) {
    CorrienteAire aire;
    aire.pont_hr(t, hr, presionAtmosferica);
    return aire.dame("pv");
}

// Sub-layers of each layer: ceil(0.04 R), so one for 0 < R <= 25 m2K/W and none for R = 0.
std::vector<int> subcapas(const CapasMuro& capas) {
    std::vector<int> n;
    for (const auto& c : capas.capas) n.push_back(int(std::ceil(0.04f * c.dameResistencia())));
    return n;
}

}  // namespace

Muro1D::PerfilGlaser Muro1D::calcularPerfilGlaser(float te, float ti, float hre, float hri,
                                                  const std::vector<bool>& planos) const {
    if (hre < 1.0f) hre *= 100.0f;
    if (hri < 1.0f) hri *= 100.0f;
    const auto& d = entorno.defectos;
    const float rse = 1.0f / (d.hcExt + d.hrExt);
    const float rsi = 1.0f / (d.hcInt + d.hrInt);
    const std::vector<int> n = subcapas(capas);
    float rTotal = rse + rsi;
    for (const auto& c : capas.capas) rTotal += c.dameResistencia();

    PerfilGlaser p;
    std::vector<float>& temperatura = p.temperatura;
    temperatura = {te + (ti - te) * rse / rTotal};
    p.posicion = {0.0f};
    for (size_t k = 0; k < capas.capas.size(); ++k) {
        const CapaMuro& c = capas.capas[k];
        for (int j = 0; j < n[k]; ++j) {
            temperatura.push_back(temperatura.back() + (ti - te) * (c.dameResistencia() / float(n[k])) / rTotal);
            p.posicion.push_back(p.posicion.back() + c.vapor / float(n[k]));
        }
    }
    const size_t planosTotales = p.posicion.size();
    const float pvE = presionVapor(te, hre);
    const float pvI = presionVapor(ti, hri);
    const float xN = p.posicion.back();
    p.presion.resize(planosTotales);
    p.condensa.resize(planosTotales);
    for (size_t j = 0; j < planosTotales; ++j) {
        float pv = pvE;
        if (j + 1 == planosTotales) pv = pvI;
        else if (j > 0 && xN > 0.0f) pv = pvE + (pvI - pvE) * p.posicion[j] / xN;
        const float psat = CorrienteAire::psat(temperatura[j]);
        p.condensa[j] = pv > psat;
        p.presion[j] = p.condensa[j] || (j < planos.size() && planos[j]) ? psat : pv;
    }
    return p;
}

std::vector<float> Muro1D::calcularCondensacionAnual(const std::array<float, 12>& te, const std::array<float, 12>& ti,
                                                     const std::array<float, 12>& hre,
                                                     const std::array<float, 12>& hri,
                                                     std::vector<float>* positivaAnual) const {
    const std::vector<int> n = subcapas(capas);
    int total = 0;
    for (int v : n) total += v;
    const auto planos = size_t(total) + 1;
    std::vector<bool> g(planos, false);
    std::vector<PerfilGlaser> mes;
    for (size_t m = 0; m < 12; ++m) {
        mes.push_back(calcularPerfilGlaser(te[m], ti[m], hre[m], hri[m], g));
        for (size_t j = 0; j < planos; ++j) g[j] = g[j] || mes[m].condensa[j];
    }
    const std::vector<float>& x = mes[0].posicion;
    std::vector<std::vector<float>> cantidad(12, std::vector<float>(planos, 0.0f));
    auto pendiente = [](float p1, float p0, float x1, float x0) { return x1 != x0 ? (p1 - p0) / (x1 - x0) : 0.0f; };
    for (bool cambio = true; cambio;) {
        cambio = false;
        for (size_t m = 0; m < 12; ++m) {
            const auto& f = mes[m].condensa;
            const auto& fAnterior = mes[(m + 11) % 12].condensa;
            const auto& p = mes[m].presion;
            for (size_t l = 1; l + 1 < planos; ++l) {
                cantidad[m][l] = 0.0f;
                if (!g[l]) continue;
                size_t bajo = 0, alto = planos - 1;
                for (size_t k = l - 1; k >= 1; --k)
                    if (f[k] || fAnterior[k]) {
                        bajo = k;
                        break;
                    }
                for (size_t k = l + 1; k + 1 < planos; ++k)
                    if (f[k] || fAnterior[k]) {
                        alto = k;
                        break;
                    }
                cantidad[m][l] = (pendiente(p[alto], p[l], x[alto], x[l]) - pendiente(p[l], p[bajo], x[l], x[bajo])) *
                                 float(diasMes[m]) * permeabilidadAire * segundosDia;
            }
        }
        for (size_t l = 1; l + 1 < planos; ++l) {
            if (!g[l]) continue;
            float positiva = 0.0f;
            for (size_t m = 0; m < 12; ++m) positiva += std::max(cantidad[m][l], 0.0f);
            if (positiva > 0.0f) continue;
            g[l] = false;
            for (auto& perfil : mes) perfil.condensa[l] = false;
            cambio = true;
        }
    }
    std::vector<float> neta(capas.capas.size(), 0.0f);
    if (positivaAnual) positivaAnual->assign(capas.capas.size(), 0.0f);
    int inicio = 0;
    for (size_t k = 0; k < capas.capas.size(); ++k) {
        const int desde = std::max(inicio, 1);
        const int hasta = std::min(inicio + n[k], total - 1);
        for (size_t m = 0; m < 12; ++m) {
            float w = 0.0f;
            for (int l = desde; l <= hasta; ++l)
                if (g[size_t(l)]) w += cantidad[m][size_t(l)];
            neta[k] += w;
            if (positivaAnual) (*positivaAnual)[k] += std::max(w, 0.0f);
        }
        inicio += n[k];
    }
    return neta;
}

void Muro1D::comprobarCondensacionIntersticial(float fRsiMinimo, float hExterior, float hInterior,
                                               const std::array<float, 12>& te, const std::array<float, 12>& ti,
                                               const std::array<float, 12>& hre, const std::array<float, 12>& hri) {
    comprobarCondensacionSuperficial(fRsiMinimo, hExterior, hInterior);
    comprobarGlaser(te, ti, hre, hri);
}

void Muro1D::comprobarGlaser(const std::array<float, 12>& te, const std::array<float, 12>& ti,
                             const std::array<float, 12>& hre, const std::array<float, 12>& hri) {
    std::vector<float> positiva;
    const std::vector<float> neta = calcularCondensacionAnual(te, ti, hre, hri, &positiva);
    const std::vector<float> x = calcularPerfilGlaser(te[0], ti[0], hre[0], hri[0], {}).posicion;
    bool falla = false;
    for (size_t k = 0; k < neta.size(); ++k) {
        const float xk = x[std::min(k, x.size() - 1)];
        const float conductividad = capas.capas[k].conductividad;
        falla = falla || (neta[k] > 0.0f && xk < espesorAireLimite) ||
                (positiva[k] > 0.0f && conductividad > 0.0f && conductividad < conductividadAislante &&
                 xk < espesorAireLimite);
    }
    entorno.global.anadirIncumplimiento(!falla, nombre, 2);
}

}  // namespace holva
