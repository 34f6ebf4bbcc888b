#include "engine/nucleo/FinCalculo.h"
#include "engine/numerico/CorrienteAire.h"
#include "engine/resultados/RequerimientosMinimos.h"
#include "PruebasResultados.h"

#include <gtest/gtest.h>

namespace holva {

namespace {

// An element of fixed conductance: UA = area / (1/U0 - 1/25 - 1/8 + 1/h1 + 1/h2), so that
// U = U0 with the outdoor and indoor coefficients 25 and 8.
class ElementoFijo : public ElementoRequerimientos {
public:
    ElementoFijo(std::string nombre, int categoria, float u0, int a, int b = -1, std::string tipoMuro = "")
        : nombre_(std::move(nombre)), tipoMuro_(std::move(tipoMuro)), categoria_(categoria), u0_(u0), a_(a), b_(b) {}
    std::string dameNombre() const override { return nombre_; }
    std::string dameTipo() const override { return "muro"; }
    std::string dameTipoMuro() const override { return tipoMuro_; }
    int dameCategoria() const override { return categoria_; }
    int dameZonaA() const override { return a_; }
    int dameZonaB() const override { return b_; }
    float dameArea() const override { return 2.0f; }
    float dameUA(float h1, float h2) const override {
        if (u0_ == 0.0f) return 0.0f;
        return 2.0f / (1.0f / u0_ - 1.0f / 25.0f - 1.0f / 8.0f + 1.0f / h1 + 1.0f / h2);
    }
    void comprobarCondensaciones(Global2&, float f, float, float, const CondicionesMensuales& c) const override {
        fRsi = f;
        hri = c.hri;
    }
    void comprobarPuentesTermicos(Global2&, float f) const override { fRsiPuentes = f; }

    mutable float fRsi = -1.0f, fRsiPuentes = -1.0f;
    mutable std::array<float, 12> hri{};

private:
    std::string nombre_, tipoMuro_;
    int categoria_;
    float u0_;
    int a_, b_;
};

RequerimientosMinimos::Ajustes ajustes() {
    RequerimientosMinimos::Ajustes a;
    a.limites.uMuro = 0.57f;
    a.limites.uCubierta = 0.35f;
    a.limites.uSuelo = 0.48f;
    a.limites.uMedianera = 1.0f;
    a.limites.fRsiMinimo = {0.5f, 0.6f, 0.7f};
    return a;
}

CondicionesMensuales condiciones() {
    CondicionesMensuales c;
    c.te.fill(2.0f);
    c.hre.fill(80.0f);
    c.ti.fill(20.0f);
    c.hri.fill(75.0f);
    return c;
}

}  // namespace

// Transmittance limits: equal passes, above fails with both figures in the text, with the
// decimals it takes for a value just above its limit not to read as the limit.
TEST(RequerimientosMinimos, Transmitancias) {
    struct Caso {
        float u;
        int categoria;
        std::string fallo;
    };
    const Caso casos[] = {
        {0.57f, 0, ""},
        {0.58f, 0, "M: U = 0.58W/m2K Ulimite = 0.57W/m2K"},
        {0.35f, 2, ""},
        {0.40f, 2, "M: U = 0.40W/m2K Ulimite = 0.35W/m2K"},
        {0.50f, 3, "M: U = 0.50W/m2K Ulimite = 0.48W/m2K"},
        {0.5743f, 0, "M: U = 0.574W/m2K Ulimite = 0.570W/m2K"},
        {0.5701f, 0, "M: U = 0.5701W/m2K Ulimite = 0.5700W/m2K"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.u);
        ElementoFijo e("M", c.categoria, c.u, 0);
        std::vector<ZonaRequerimientos> zonas(1);
        zonas[0].elementos = {&e};
        Global2 g;
        RequerimientosMinimos(g, zonas, ajustes()).comprobar(condiciones());
        const auto& lista = g.dameIncumplimientos(0);
        if (c.fallo.empty()) EXPECT_TRUE(lista.empty());
        else EXPECT_EQ(lista, std::vector<std::string>{c.fallo});
    }
}

// A partition between habitable zones is not tested; toward a non-habitable zone its U
// is reduced by Hue / (Hiu + Hue) before the wall limit.
TEST(RequerimientosMinimos, ParticionesYFactorDeReduccion) {
    ElementoFijo entreHabitables("P1", 1, 3.0f, 0, 1);
    ElementoFijo haciaGaraje("P2", 1, 3.0f, 0, 2);
    ElementoFijo garajeFuera("G1", 0, 0.5f, 2);
    std::vector<ZonaRequerimientos> zonas(3);
    zonas[0].elementos = {&entreHabitables, &haciaGaraje};
    zonas[1].elementos = {&entreHabitables};
    zonas[2].habitable = false;
    zonas[2].area = 10.0f;
    zonas[2].infiltracion = 1.0f;
    zonas[2].elementos = {&haciaGaraje, &garajeFuera};
    Global2 g;
    RequerimientosMinimos r(g, zonas, ajustes());
    r.comprobar(condiciones());
    // Hiu: P2 met from both zones, halved; Hue: G1 plus 0.34 n A.
    const float hiu = haciaGaraje.dameUA(8.0f, 8.0f);
    const float hue = garajeFuera.dameUA(25.0f, 8.0f) + 0.34f * 10.0f;
    const float u = haciaGaraje.dameUA(8.0f, 8.0f) / 2.0f;
    EXPECT_NEAR(r.factorReduccionNoHabitable(u, 0, 0, 2), u * hue / (hiu + hue), 1e-5);
    EXPECT_EQ(g.dameIncumplimientos(0),
              std::vector<std::string>{RequerimientosMinimos::textoTransmitancia("P2", u * hue / (hiu + hue), 0.57f)});
}

// The surface factor from the psychrometric formula; a vapour pressure of 1.25 times the
// one at 80 % and 2337 Pa is saturation at 20 degC, so fRsi is 1.
TEST(RequerimientosMinimos, FactorSuperficial) {
    for (float te : {-5.0f, 2.0f, 10.0f}) {
        for (float hr : {40.0f, 55.0f, 70.0f}) {
            SCOPED_TRACE(te * 1000 + hr);
            const float f = RequerimientosMinimos::fRsiMinimo(te, hr);
            const float tMin = te + f * (20.0f - te);
            EXPECT_NEAR(CorrienteAire::psat(tMin), 1.25f * hr * 23.37f, 0.5f);
        }
    }
    EXPECT_NEAR(RequerimientosMinimos::fRsiMinimo(0.0f, 80.0f), 1.0f, 2e-3);
    // Moisture balance: no production leaves the outdoor vapour pressure.
    float hr = 0.0f;
    RequerimientosMinimos::fRsiMinimoPorProduccion(20.0f, 5.0f, 80.0f, 100.0f, 0.0f, 1.0f, hr);
    EXPECT_NEAR(hr, 80.0f * CorrienteAire::psat(5.0f) / CorrienteAire::psat(20.0f), 1e-3);
    RequerimientosMinimos::fRsiMinimoPorProduccion(20.0f, 5.0f, 80.0f, 100.0f, 0.1f, 0.5f, hr);
    const double esperado = (80 * 0.01 * CorrienteAire::psat(5.0f) + 0.1 / 0.5 / 100 * 462 * (20 + 5 + 546.3) * 0.5) /
                            CorrienteAire::psat(20.0f) * 100;
    EXPECT_NEAR(hr, esperado, 1e-3);
}

// The zone's hygrometry: given humidity + 5, production, or the class table (class 5: 70 %).
TEST(RequerimientosMinimos, HigrometriaDeZona) {
    std::vector<ZonaRequerimientos> zonas(4);
    zonas[0].claseHigrometria = 5;
    zonas[1].claseHigrometria = 4;
    zonas[2].higrometriaHR = 60.0f;
    zonas[3].higrometriaG = 0.2f;
    zonas[3].higrometriaN = 0.5f;
    zonas[3].area = 20.0f;
    zonas[3].altura = 2.5f;
    Global2 g;
    RequerimientosMinimos r(g, zonas, ajustes());
    std::array<float, 12> hr{};
    EXPECT_FLOAT_EQ(r.fRsiMinimoZona(zonas[0], 2.0f, 80.0f, hr), 0.7f);
    for (float v : hr) EXPECT_FLOAT_EQ(v, 70.0f);
    EXPECT_FLOAT_EQ(r.fRsiMinimoZona(zonas[1], 2.0f, 80.0f, hr), 0.6f);
    EXPECT_FLOAT_EQ(hr[11], 62.0f);
    EXPECT_FLOAT_EQ(r.fRsiMinimoZona(zonas[2], 2.0f, 80.0f, hr), RequerimientosMinimos::fRsiMinimo(2.0f, 65.0f));
    EXPECT_FLOAT_EQ(hr[5], 65.0f);
    float esperado = 0.0f;
    const float f = RequerimientosMinimos::fRsiMinimoPorProduccion(20.0f, 2.0f, 80.0f, 50.0f, 0.2f, 0.5f, esperado);
    EXPECT_FLOAT_EQ(r.fRsiMinimoZona(zonas[3], 2.0f, 80.0f, hr), f);
    EXPECT_FLOAT_EQ(hr[0], esperado);

    // The elements get their zone's factor and humidity; bridges get the building's largest.
    ElementoFijo muro("M", 0, 0.3f, 0);
    zonas[0].elementos = {&muro};
    r.comprobar(condiciones());
    EXPECT_FLOAT_EQ(muro.fRsi, 0.7f);
    EXPECT_FLOAT_EQ(muro.hri[3], 70.0f);
    EXPECT_FLOAT_EQ(muro.fRsiPuentes, std::max({0.7f, RequerimientosMinimos::fRsiMinimo(2.0f, 65.0f), f}));
}

// With the stop setting, an "OBJETO" building with failures ends with exit code 2 after
// both logs are written; "NO" only logs.
TEST(RequerimientosMinimos, ParadaTrasRequerimientos) {
    for (const char* parada : {"\"YES\"", "NO"}) {
        SCOPED_TRACE(parada);
        std::remove(rutaPrueba("newBDL.log").c_str());
        int codigo = 0;
        bool registrado = false;
        try {
            Global2 g(rutaPrueba("Error.log"));
            leerContexto(g, "BUILDING-TYPE = OBJETO\n");
            g.anadirIncumplimiento(false, RequerimientosMinimos::textoTransmitancia("M", 0.58f, 0.57f), 0);
            RequerimientosMinimos::detenerSiIncumple(g, parada);
        } catch (const FinCalculo& e) {
            codigo = e.dameCodigo();
            registrado = e.estaRegistrado();   // main leaves Error.log as it is
        }
        const bool para = std::string(parada) == "\"YES\"";
        EXPECT_EQ(codigo, para ? 2 : 0);
        EXPECT_EQ(registrado, para);
        EXPECT_EQ(leerFicheroPrueba(rutaPrueba("Error.log")), "NO CUMPLE");
        EXPECT_EQ(leerFicheroPrueba(rutaPrueba("newBDL.log")).find("M: U = 0.58W/m2K Ulimite = 0.57W/m2K"), 0u);
    }
}

}  // namespace holva
