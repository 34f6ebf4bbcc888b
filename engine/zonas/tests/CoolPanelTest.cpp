#include "engine/zonas/CoolPanel.h"

#include "PruebasDispositivos.h"
#include "engine/nucleo/AlgebraDensa.h"

#include <cmath>
#include <memory>

namespace holva {
namespace {

using pruebas::EntornoPruebas;

const std::vector<std::string> zonas = {"Planta", "Cubierta"};

std::unique_ptr<CoolPanel> panel(EntornoPruebas& e, const std::string& nombre, float area = 2.0f) {
    return std::make_unique<CoolPanel>(e.elementos, e.dispositivos, e.lector, nombre, area, area, 0, codigoZona(0),
                                       zonas);
}

// The solution of a small dense system, through the engine's inverse.
std::vector<double> resolver(AlgebraDensa::MatrizD a, const std::vector<double>& b) {
    AlgebraDensa::invertirMatrizDoble(a);
    std::vector<double> x(b.size(), 0.0);
    for (size_t i = 0; i < b.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j) x[i] += a[i][j] * b[j];
    return x;
}

// Each face exchanges with the air of its side through h. Solving the zone's 2 x 2
// system with the eliminated water node gives the surface temperatures, water-node
// temperature and fluxes of the full three-node system solved directly.
TEST(CoolPanel, EliminacionIgualASistemaDirecto) {
    for (const char* nombre : {"Panel", "PanelInercia"}) {
        SCOPED_TRACE(nombre);
        EntornoPruebas e;
        auto p = panel(e, nombre);
        const double h = 8.0 * p->dameArea(0), tw = p->dameTemperaturaEntradaAgua();
        const double aire[2][2] = {{26.0, 30.0}, {24.0, 21.0}};
        p->avanzarPasoNodos(0, 22.0f, 22.0f);
        p->calcularHistoriaNodos(0);
        for (int s = 1; s < 6; ++s) {
            SCOPED_TRACE(s);
            const double ta0 = aire[s % 2][0], ta1 = aire[s % 2][1];
            // The zone's reduced system.
            const auto c = [&](int i, int j) { return double(p->dameCoeficienteNodos(i, j)); };
            const auto t = [&](int i) { return double(p->dameTerminoIndependiente(i)); };
            const auto sup = resolver({{c(0, 0) - h, c(0, 1)}, {c(1, 0), c(1, 1) - h}},
                                         {-t(0) - h * ta0, -t(1) - h * ta1});
            // The full system: history terms recovered from the constant terms.
            const double g = p->dameConductanciaAgua(), d = g - c(2, 2);
            const double h2 = t(2) * d - g * tw, h0 = t(0) - c(0, 2) * t(2), h1 = t(1) - c(1, 2) * t(2);
            const double c20 = c(2, 0) * d, c21 = c(2, 1) * d;   // leading coefficients
            const double c00 = c(0, 0) - c20 * c20 / d, c01 = c(0, 1) - c20 * c21 / d;
            const double c11 = c(1, 1) - c21 * c21 / d;
            const auto x = resolver({{c00 - h, c01, c(0, 2)}, {c01, c11 - h, c(1, 2)}, {c20, c21, c(2, 2) - g}},
                                       {-h0 - h * ta0, -h1 - h * ta1, -h2 - g * tw});
            EXPECT_NEAR(sup[0], x[0], 1e-3);
            EXPECT_NEAR(sup[1], x[1], 1e-3);
            p->avanzarPasoNodos(s, float(sup[0]), float(sup[1]));
            EXPECT_NEAR(p->dameTemperaturaNodo(2, s - 1), x[2], 1e-3);
            EXPECT_NEAR(p->dameFlujoNodo(0, s - 1), h * (x[0] - ta0), 1e-2);
            EXPECT_NEAR(p->dameFlujoNodo(1, s - 1), h * (x[1] - ta1), 1e-2);
            EXPECT_NEAR(p->dameFlujoNodo(2, s - 1), g * (x[2] - tw), 1e-2);
            p->calcularHistoriaNodos(s);
        }
    }
}

// A panel without history in steady state: the heat the water carries away equals the
// heat the panel takes from its two faces.
TEST(CoolPanel, BalanceAguaSuperficies) {
    EntornoPruebas e;
    auto p = panel(e, "Panel");
    const float casos[][2] = {{24.0f, 24.0f}, {27.0f, 21.0f}, {16.0f, 16.0f}, {12.0f, 14.0f}};
    int s = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c[0] << " " << c[1]);
        for (int k = 0; k < 2; ++k, ++s) {
            p->avanzarPasoNodos(s, c[0], c[1]);
            p->calcularHistoriaNodos(s);
        }
        const int pos = s - 2;
        const double q0 = p->dameFlujoNodo(0, pos), q1 = p->dameFlujoNodo(1, pos), q2 = p->dameFlujoNodo(2, pos);
        const double agua = p->dameCaudalAgua() * 4186.0 * (p->dameTemperaturaSalidaAgua() - p->dameTemperaturaEntradaAgua());
        EXPECT_NEAR(agua, q2, 1e-3 * std::max(1.0, std::fabs(q2)));
        EXPECT_NEAR(q0 + q1 + q2, 0.0, 1e-3 * std::max(1.0, std::fabs(q2)));
        if (c[0] == 16.0f && c[1] == 16.0f) {
            EXPECT_NEAR(q2, 0.0, 1e-3);
        }
        if (c[0] > 16.0f) {
            EXPECT_GT(q2, 0.0);
        }
    }
}

// The water-side conductance: the ducts' UA referred to the inlet temperature.
TEST(CoolPanel, ConductanciaAgua) {
    EntornoPruebas e;
    auto p = panel(e, "Panel");
    p->avanzarPasoNodos(0, 20.0f, 20.0f);
    const double ua = 500.0 * 3.141592654 * 0.015 * 20.0 * 4.0;
    EXPECT_NEAR(p->dameConductanciaAgua(), ua / (ua / (2.0 * 4186.0 * 0.05) + 1.0), 1e-2);
    EXPECT_FLOAT_EQ(p->dameCoeficienteNodos(2, 2), -7.0f * 2.0f);   // area-scaled
}

// The history of a panel with memory, computed by hand for the first steps.
TEST(CoolPanel, TerminosDeHistoria) {
    EntornoPruebas e;
    auto p = panel(e, "PanelInercia", 1.0f);
    const float t0[] = {20.0f, 25.0f, 23.0f}, t1[] = {20.0f, 19.0f, 21.0f};
    for (int s = 0; s < 3; ++s) {
        p->avanzarPasoNodos(s, t0[s], t1[s]);
        p->calcularHistoriaNodos(s);
    }
    // After step 2 (positions 0 and 1 filled): node 0 history for the next step.
    const auto T = [&](int n, int pos) { return double(p->dameTemperaturaNodo(n, std::max(pos, 0))); };
    const auto Q = [&](int n, int pos) { return double(p->dameFlujoNodo(n, std::max(pos, 0))); };
    const double h0 = -(0.8 * T(0, 1) + 0.3 * T(0, 0)) + (-0.5) * T(2, 1) - (-0.4 * Q(0, 1) + 0.1 * Q(0, 0));
    const double t2 = p->dameTerminoIndependiente(2);
    EXPECT_NEAR(p->dameTerminoIndependiente(0) - 4.0 * t2, h0, 1e-3);
}

// Asymmetric leading coefficients end the run where the formulas need the mirror;
// pairs outside the node model end it too.
TEST(CoolPanel, MatrizAsimetricaTerminaElCalculo) {
    EntornoPruebas e;
    auto p = panel(e, "PanelAsimetrico");
    const struct {
        int i, j;
        bool valido;
    } casos[] = {{0, 0, false}, {0, 1, false}, {1, 0, true}, {1, 1, true}, {2, 0, true},
                 {2, 2, true},  {0, 2, true},  {3, 0, false}, {0, -1, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.i << "," << c.j);
        if (c.valido) {
            EXPECT_NO_THROW(p->dameCoeficienteNodos(c.i, c.j));
        } else {
            try {
                p->dameCoeficienteNodos(c.i, c.j);
                ADD_FAILURE() << "no fatal check";
            } catch (const FinCalculo& f) {
                EXPECT_EQ(f.dameCodigo(), 3);
            }
        }
    }
}

TEST(CoolPanel, ErroresDeEntrada) {
    for (const char* nombre : {"PanelZonaDesconocida", "PanelSinCaudal", "PanelCuatroSeries", "NoExiste"}) {
        SCOPED_TRACE(nombre);
        EntornoPruebas e;
        pruebas::esperarErrorEntrada([&] { panel(e, nombre); }, nombre);
    }
}

// Where the inlet water comes from, and the devices a panel carries.
TEST(CoolPanel, CircuitoYDispositivos) {
    EntornoPruebas e;
    auto fijo = panel(e, "Panel");
    EXPECT_EQ(fijo->dameCircuito(), -1);
    EXPECT_EQ(fijo->dameTemperaturaEntradaAgua(), 16.0f);
    ASSERT_TRUE(fijo->tienePdec && fijo->pdec);
    float v = 0.0f;
    fijo->pdec->dameValor("Caudal aire", v);
    EXPECT_FLOAT_EQ(v, 0.5f);
    ASSERT_TRUE(fijo->tieneRadiadorAire && fijo->radiadorAire);
    EXPECT_FLOAT_EQ(fijo->radiadorAire->anchoRadiador, 1.0f);

    auto estanque = panel(e, "PanelEstanque");
    EXPECT_EQ(estanque->dameCircuito(), 1);
    EXPECT_EQ(estanque->dameTemperaturaEntradaAgua(), 0.0f);
    estanque->ponTemperaturaEntradaAgua(18.0f);
    EXPECT_EQ(estanque->dameTemperaturaEntradaAgua(), 18.0f);

    auto radiador = panel(e, "PanelRadiador");
    EXPECT_EQ(radiador->dameCircuito(), -1);
    ASSERT_NE(radiador->dameRadiadorAgua(), nullptr);
    EXPECT_TRUE(radiador->tieneRadiadorAgua);
    // The zone reaches the panel's radiator through the element base.
    EXPECT_EQ(radiador->radiadorAgua, radiador->dameRadiadorAgua());
    EXPECT_EQ(radiador->dameModelo(), "cool_panel");
}

// Two panels share "cp.txt"; each writes a line every second step.
TEST(CoolPanel, TrazaCompartida) {
    const std::string carpeta = pruebas::carpetaLimpia("traza_cp");
    {
        EntornoPruebas e(48, carpeta);
        auto a = panel(e, "Panel");
        auto b = panel(e, "PanelInercia");
        for (int s = 0; s < 4; ++s) a->avanzarPasoNodos(s, 16.0f, 16.0f);
        for (int s = 0; s < 3; ++s) b->avanzarPasoNodos(s, 20.0f, 20.0f);
    }
    const auto l = pruebas::lineas(carpeta + "/cp.txt");
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0], "Tin\t Tout");
    EXPECT_EQ(l[1], "16.00\t 16.00");
}

}  // namespace
}  // namespace holva
