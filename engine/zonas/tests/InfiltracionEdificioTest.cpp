// The building's infiltration rate from its windows, envelope and outdoor air.
#include "engine/zonas/InfiltracionEdificio.h"

#include <gtest/gtest.h>

#include <cmath>

using holva::InfiltracionEdificio;

TEST(InfiltracionEdificio, CoeficienteDeEnvolventeSegunTipo) {
    const struct {
        const char* tipo;
        float k;
    } casos[] = {{"Unifamiliar", 0.3f}, {"Bloque", 0.24f}, {"Terciario", 0.1f}, {"Otro", 0.3f}, {"", 0.3f}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        EXPECT_FLOAT_EQ(InfiltracionEdificio::coeficienteEnvolvente(c.tipo), c.k);
    }
}

TEST(InfiltracionEdificio, DatosDeVentanasYZonas) {
    InfiltracionEdificio inf(100.0f, 0.2f);
    inf.ponTipoEdificio("Terciario");
    inf.anadirVentana(2.0f, 90.0f, 27.0f);
    inf.anadirVentana(6.0f, 120.0f, 9.0f);
    inf.anadirVentana(1.0f, 0.0f, 50.0f);
    inf.anadirZona(2.7f, 40.0f, 0.01f);
    inf.anadirZona(3.2f, 10.0f, 0.005f);
    const auto d = inf.dameDatos();
    const float escala = float(std::pow(100.0, 0.67));
    EXPECT_FLOAT_EQ(d.av, 8.0f);
    EXPECT_FLOAT_EQ(d.ah, 1.0f);
    EXPECT_NEAR(d.cv, (2 * 27.0f + 6 * 9.0f) / 8.0f / escala, 1e-5);
    EXPECT_NEAR(d.ch, 50.0f / escala, 1e-5);
    EXPECT_NEAR(d.cm, (2 * 27.0f + 6 * 9.0f + 50.0f) / 9.0f / escala, 1e-5);
    EXPECT_FLOAT_EQ(d.v, 2.5f * 40.0f + 3.0f * 10.0f);
    EXPECT_FLOAT_EQ(d.qv, 54.0f);
    EXPECT_FLOAT_EQ(d.k, 0.1f);
}

TEST(InfiltracionEdificio, SinVentanasNiAireExteriorLaEnvolventeSeEquilibra) {
    InfiltracionEdificio inf;
    inf.anadirZona(2.7f, 100.0f, 0.0f);
    const auto d = inf.dameDatos();
    EXPECT_EQ(d.cv, 0.0f);
    EXPECT_EQ(d.ch, 0.0f);
    EXPECT_EQ(d.cm, 0.0f);
    // Windward and leeward envelope flows balance at P = -1.2 Pa: 3.6 Pa across each.
    const double esperado = 0.25 * 0.3 * std::pow(3.6, 0.67);
    EXPECT_NEAR(inf.calcular(), esperado, 1e-5 * esperado);
}

TEST(InfiltracionEdificio, SinVolumenLaTasaEsCero) {
    InfiltracionEdificio::Datos d;
    d.av = 10.0f;
    d.cv = d.cm = 1.0f;
    d.qv = 100.0f;
    EXPECT_EQ(InfiltracionEdificio::calcular(d), 0.0f);
    d.av = 0.0f;
    d.cv = d.cm = 0.0f;
    EXPECT_EQ(InfiltracionEdificio::calcular(d), 0.0f);
}

TEST(InfiltracionEdificio, ElAireExteriorEntraYSaleEnEquilibrio) {
    InfiltracionEdificio::Datos d;
    d.av = 12.0f;
    d.ah = 2.0f;
    d.cv = 1.5f;
    d.ch = 2.0f;
    d.cm = (12.0f * 1.5f + 2.0f * 2.0f) / 14.0f;
    d.v = 300.0f;
    d.qv = 150.0f;
    const float tasa = InfiltracionEdificio::calcular(d);
    // Rate = (Qv + inflow) / 2V with inflow at least half of the outdoor air.
    EXPECT_GT(tasa, 0.5f * d.qv / d.v);
    // The inflow found belongs to a pressure where the net flow equals the outdoor air.
    const float entrada = 2.0f * tasa * d.v - d.qv;
    float bajo = -100.0f, alto = 100.0f, e = 0.0f;
    const double p0 = std::pow(d.qv / (2.2854 * 14.0 + 0.3 * 300.0), 1.4925373134328357);
    const float a = float((0.5 * d.qv - 0.5 * d.cm * 14.0 * std::pow(p0, 0.67) - 0.5 * 0.3 * 300 * std::pow(p0, 0.67)) /
                          (0.5 * std::sqrt(p0)));
    for (int i = 0; i < 200; ++i) {
        const float m = 0.5f * (bajo + alto);
        (InfiltracionEdificio::caudalInfiltracion(m, d, a, e) > d.qv ? bajo : alto) = m;
    }
    EXPECT_NEAR(InfiltracionEdificio::caudalInfiltracion(bajo, d, a, e), d.qv, 1e-2);
    EXPECT_NEAR(entrada, e, 1e-3 * e);
}
