// Interstitial condensation by the Glaser method over a year, against a vapour
// profile worked out here from the layers.
#include "engine/elementos/Muro1D.h"
#include "engine/numerico/CorrienteAire.h"
#include "PruebasElementos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace holva;
using namespace holva::pruebas;

namespace {

const std::array<float, 12> tExterior{2, 3, 6, 9, 13, 18, 21, 21, 17, 12, 6, 3};
const std::array<float, 12> tInterior{20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20};
const std::array<float, 12> hrExterior{0.8f, 0.8f, 0.75f, 0.7f, 0.7f, 0.65f, 0.6f, 0.6f, 0.65f, 0.75f, 0.8f, 0.8f};
const std::array<float, 12> hrInterior{55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55, 55};
constexpr int dias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

float pv(float t, float hr) {
    CorrienteAire aire;
    aire.pont_hr(t, hr, 101325.0f);
    return aire.dame("pv");
}

std::unique_ptr<Muro1D> muro(Entorno& p, const std::string& nombre) {
    return std::make_unique<Muro1D>(p.entorno, p.lector, nombre, std::array<float, 2>{10.0f, 10.0f},
                                    std::array<int, 2>{0, codigoZona(0)}, false);
}

}  // namespace

// Outside render (mu 100, 0.1 m), mineral wool (mu 1, 0.1 m), plaster (mu 6, 0.015 m):
// one plane per layer boundary. Temperatures fall along the thermal resistances, the
// vapour pressure is linear in the equivalent air thickness, and the plane behind the
// render condenses in January.
TEST(Condensacion, PerfilDeUnMes) {
    Entorno p;
    auto m = muro(p, "G1");
    const auto perfil = m->calcularPerfilGlaser(tExterior[0], tInterior[0], hrExterior[0], hrInterior[0], {});
    const auto& d = p.defectos;
    const float rse = 1 / (d.hcExt + d.hrExt), rsi = 1 / (d.hcInt + d.hrInt);
    const float r[3] = {0.1f / 0.5f, 0.1f / 0.04f, 0.015f / 0.25f};
    const float rTotal = rse + r[0] + r[1] + r[2] + rsi;
    const float x[4] = {0.0f, 10.0f, 10.1f, 10.19f};
    const float te = tExterior[0], ti = tInterior[0];
    const float pvE = pv(te, 80.0f), pvI = pv(ti, 55.0f);
    ASSERT_EQ(perfil.posicion.size(), 4u);
    float rAcumulada = rse;
    for (size_t j = 0; j < 4; ++j) {
        SCOPED_TRACE(j);
        if (j > 0) rAcumulada += r[j - 1];
        const float t = te + (ti - te) * rAcumulada / rTotal;
        EXPECT_NEAR(perfil.posicion[j], x[j], 1e-4f);
        EXPECT_NEAR(perfil.temperatura[j], t, 1e-4f);
        const float vapor = pvE + (pvI - pvE) * x[j] / x[3];
        const float psat = CorrienteAire::psat(t);
        EXPECT_EQ(perfil.condensa[j], vapor > psat);
        EXPECT_NEAR(perfil.presion[j], perfil.condensa[j] ? psat : vapor, 0.01f);
    }
    EXPECT_TRUE(perfil.condensa[1]);
    EXPECT_FALSE(perfil.condensa[2]);
    // Humidities as fractions or in percent give the same profile.
    const auto enPorcentaje = m->calcularPerfilGlaser(te, ti, 80.0f, 0.55f, {});
    EXPECT_EQ(enPorcentaje.presion, perfil.presion);
}

// Over the year the plane behind the render collects vapour each month at the rate
// (flow in from the room minus flow out through the render), with the plane at
// saturation from January on. Both layers that meet there count it; the wool, an
// insulant with condensation less than 100 m of air from outside, fails the check.
TEST(Condensacion, BalanceAnual) {
    Entorno p;
    auto m = muro(p, "G1");
    const auto& d = p.defectos;
    const float rse = 1 / (d.hcExt + d.hrExt), rsi = 1 / (d.hcInt + d.hrInt);
    const float rTotal = rse + 0.2f + 2.5f + 0.06f + rsi;
    float neta = 0.0f, positiva = 0.0f;
    for (size_t mes = 0; mes < 12; ++mes) {
        const float t1 = tExterior[mes] + (tInterior[mes] - tExterior[mes]) * (rse + 0.2f) / rTotal;
        const float p1 = CorrienteAire::psat(t1);
        const float pvE = pv(tExterior[mes], hrExterior[mes] * 100.0f), pvI = pv(tInterior[mes], hrInterior[mes]);
        const float g = ((pvI - p1) / (10.19f - 10.0f) - (p1 - pvE) / 10.0f) * float(dias[mes]) * 2e-10f * 86400.0f;
        neta += g;
        positiva += std::max(g, 0.0f);
    }
    ASSERT_GT(positiva, 0.0f);
    std::vector<float> positivaCapas;
    const auto capas = m->calcularCondensacionAnual(tExterior, tInterior, hrExterior, hrInterior, &positivaCapas);
    ASSERT_EQ(capas.size(), 3u);
    EXPECT_NEAR(capas[0], neta, 1e-3f * std::fabs(neta) + 1e-6f);
    EXPECT_NEAR(capas[1], neta, 1e-3f * std::fabs(neta) + 1e-6f);
    EXPECT_EQ(capas[2], 0.0f);
    EXPECT_NEAR(positivaCapas[1], positiva, 1e-3f * positiva);
    m->comprobarCondensacionIntersticial(0.5f, 25.0f, 7.7f, tExterior, tInterior, hrExterior, hrInterior);
    ASSERT_EQ(p.global.dameIncumplimientos(2).size(), 1u);
    EXPECT_EQ(p.global.dameIncumplimientos(2)[0], "G1");
}

// A vapour barrier on the warm side keeps every plane below saturation: nothing
// condenses and the wall passes.
TEST(Condensacion, BarreraDeVapor) {
    Entorno p;
    auto m = muro(p, "G2");
    const auto capas = m->calcularCondensacionAnual(tExterior, tInterior, hrExterior, hrInterior);
    for (float c : capas) EXPECT_EQ(c, 0.0f);
    m->comprobarCondensacionIntersticial(0.5f, 25.0f, 7.7f, tExterior, tInterior, hrExterior, hrInterior);
    EXPECT_TRUE(p.global.dameIncumplimientos(2).empty());
}
