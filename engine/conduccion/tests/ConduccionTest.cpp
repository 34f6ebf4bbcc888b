// Finite-difference conduction and transfer-function series, checked against physics:
// analytic slab modes, steady transmittance, reciprocity, and the fitted series driven
// through the surface balance against the finite-difference model itself.
#include "engine/conduccion/FiniteDifferences.h"
#include "engine/conduccion/FuncTran.h"
#include "engine/conduccion/MemoriaCalculos.h"
#include "engine/conduccion/SeriesConduccion.h"
#include "engine/conduccion/tests/ConduccionPrueba.h"
#include "engine/nucleo/FinCalculo.h"
#include "engine/nucleo/Global2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace holva;
using prueba::ajusteMuro;
using prueba::muroTresCapas;
using prueba::transmitancia;

namespace {

constexpr double pi = 3.14159265358979323846;

FiniteDifferences modelo(Global2& g, const CapasConstruccion& c, float paso = 3600.0f) {
    return FiniteDifferences(g, "THERMAL", "constant", c.numCapas(), c.conductividad.data(), c.densidad.data(),
                             c.calorEspecifico.data(), c.espesor.data(), 0.0f, paso);
}

}  // namespace

TEST(FiniteDifferences, NodosPorNumeroDeFourier) {
    struct Caso { float fo; int nodos; };
    const Caso casos[] = {{1.0f, 3},   {5.0f, 3},    {0.6f, 6},   {0.99f, 6},  {0.4f, 7},   {0.18f, 10},
                          {0.12f, 11}, {0.06f, 14},  {0.04f, 15}, {0.02f, 16}, {0.01f, 20}, {0.009f, 21},
                          {1e-6f, 150}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fo);
        EXPECT_EQ(FiniteDifferences::nodosPorFourier(c.fo), c.nodos);
    }
}

// A homogeneous slab held at 0 C on both faces: the model's modes are those of the
// cell-centred grid, lambda_m = -(4 a / dx^2) sin^2(m pi / 2n), which tend to the
// continuous slab's -a (m pi / L)^2.
TEST(FiniteDifferences, AutovaloresDeLosaHomogenea) {
    Global2 g;
    const CapasConstruccion losa{{0.2f}, {1.4f}, {2000.0f}, {1000.0f}};
    auto m = modelo(g, losa, 60.0f);
    const int n = m.dameNumNodos();
    ASSERT_GT(n, 40);
    std::vector<float> valores(static_cast<size_t>(n));
    int cuenta = 0;
    m.dameValoresPropios(valores.data(), cuenta);
    ASSERT_EQ(cuenta, n);
    const double a = 1.4 / (2000.0 * 1000.0), l = 0.2, dx = l / n;
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const double discreto = -4.0 * a / (dx * dx) * std::pow(std::sin(k * pi / (2.0 * n)), 2);
        const double continuo = -a * std::pow(k * pi / l, 2);
        const double obtenido = valores[size_t(n - k)];   // ascending: the slowest last
        EXPECT_NEAR(obtenido / discreto, 1.0, 1e-5);
        EXPECT_NEAR(obtenido / continuo, 1.0, 0.005 * k * k);
    }
}

TEST(FiniteDifferences, TemperaturaUniformeSinFlujo) {
    Global2 g;
    const auto c = muroTresCapas();
    FiniteDifferences m(g, "THERMAL", "constant", c.numCapas(), c.conductividad.data(), c.densidad.data(),
                        c.calorEspecifico.data(), c.espesor.data(), 18.0f, 3600.0f);
    for (int i = 0; i < 48; ++i) {
        float q0 = 0, q1 = 0;
        const float t = 18.0f;
        m.simular(&q0, &q1, &t, &t, 1);
        EXPECT_NEAR(q0, 0.0f, 1e-4f);
        EXPECT_NEAR(q1, 0.0f, 1e-4f);
    }
}

// Faces held at 0 and 1 C: the fluxes settle at the layers' U, for one layer and for
// layers of different heat capacities; the cross coefficients agree (reciprocity).
TEST(FiniteDifferences, EstadoEstacionarioYReciprocidad) {
    Global2 g;
    const CapasConstruccion casos[] = {{{0.2f}, {1.4f}, {2000.0f}, {1000.0f}}, muroTresCapas()};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numCapas());
        auto m = modelo(g, c);
        EXPECT_NEAR(m.dameCoefCruzado() / m.dameCoefCruzado2(), 1.0f, 1e-4f);
        const int pasos = 3000;
        std::vector<float> q0(pasos), q1(pasos), t0(pasos, 0.0f), t1(pasos, 1.0f);
        m.simular(q0.data(), q1.data(), t0.data(), t1.data(), pasos);
        const float u = transmitancia(c);
        EXPECT_NEAR(q0.back(), u, 1e-3f * u);
        EXPECT_NEAR(q1.back(), -u, 1e-3f * u);
    }
}

// Each step is solved exactly for face temperatures linear over it: ten steps of 6 min
// along the same ramps end where one step of an hour does (the same nodes at both
// steps, two thin layers of unequal heat capacity). Catches inputs weighted to the
// wrong end of the step and a step matrix scaled the wrong way round.
TEST(FiniteDifferences, PasoLargoComoDiezCortos) {
    Global2 g;
    const CapasConstruccion c{{0.01f, 0.01f}, {1.0f, 0.5f}, {1000.0f, 500.0f}, {1000.0f, 1000.0f}};
    auto hora = modelo(g, c, 3600.0f);
    auto corto = modelo(g, c, 360.0f);
    ASSERT_EQ(hora.dameNumNodos(), corto.dameNumNodos());
    const std::vector<double> t0 = {1.0, 3.0, -2.0, 0.5}, t1 = {0.5, -1.0, 2.0, 2.0};
    const int horas = int(t0.size()), partes = 10;
    std::vector<double> q0(t0.size()), q1(t0.size());
    hora.simular(q0.data(), q1.data(), t0.data(), t1.data(), horas);
    std::vector<double> r0, r1;
    double antes0 = 0.0, antes1 = 0.0;
    for (int h = 0; h < horas; ++h) {
        for (int k = 1; k <= partes; ++k) {
            const double f = double(k) / partes;
            r0.push_back(antes0 + (t0[size_t(h)] - antes0) * f);
            r1.push_back(antes1 + (t1[size_t(h)] - antes1) * f);
        }
        antes0 = t0[size_t(h)];
        antes1 = t1[size_t(h)];
    }
    std::vector<double> s0(r0.size()), s1(r0.size());
    corto.simular(s0.data(), s1.data(), r0.data(), r1.data(), int(r0.size()));
    for (int h = 0; h < horas; ++h) {
        SCOPED_TRACE(h);
        const auto fin = size_t((h + 1) * partes - 1);
        EXPECT_NEAR(q0[size_t(h)], s0[fin], 1e-6 * (1.0 + std::fabs(s0[fin])));
        EXPECT_NEAR(q1[size_t(h)], s1[fin], 1e-6 * (1.0 + std::fabs(s1[fin])));
    }
    std::vector<float> nodosHora(size_t(hora.dameNumNodos())), nodosCorto(nodosHora.size());
    hora.dameTemperaturasNodos(nodosHora.data());
    corto.dameTemperaturasNodos(nodosCorto.data());
    for (size_t i = 0; i < nodosHora.size(); ++i) EXPECT_NEAR(nodosHora[i], nodosCorto[i], 1e-5f);
}

TEST(FiniteDifferences, CapaSinConductividadEsErrorFatal) {
    Global2 g;
    const CapasConstruccion c{{0.1f}, {0.0f}, {1000.0f}, {1000.0f}};
    EXPECT_THROW(modelo(g, c), FinCalculo);
}

TEST(FiniteDifferences, SimularSinPasosNoAvanza) {
    Global2 g;
    auto m = modelo(g, muroTresCapas());
    const float h0 = m.dameTerminoCara0();
    m.simular(static_cast<float*>(nullptr), nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(m.dameTerminoCara0(), h0);
}

namespace {

struct Balance {
    std::vector<float> q0, q1, ts0, ts1;
};

Balance balance(const SeriesConduccion& s, const std::vector<float>& t0, const std::vector<float>& t1, float h,
                bool periodico) {
    const int n = int(t0.size());
    std::vector<float> cero(static_cast<size_t>(n), 0.0f), hc(static_cast<size_t>(n), h), hr(static_cast<size_t>(n), 0.0f);
    FuncTran f(n, 4, 12);
    f.ponCoeficientes(s.n, s.x.data(), s.y.data(), s.z.data(), s.d.data());
    f.ponAbsortancias(0.0f, 0.0f);
    f.ponCoeficientesPelicula(hc.data(), hr.data(), hc.data(), hr.data());
    f.ponExcitaciones(n, cero.data(), cero.data(), t0.data(), t0.data(), cero.data(), cero.data(), t1.data(),
                      t1.data());
    f.calcular(periodico);
    Balance b{std::vector<float>(size_t(n)), std::vector<float>(size_t(n)), std::vector<float>(size_t(n)),
              std::vector<float>(size_t(n))};
    f.dameFlujoCara0(b.q0.data());
    f.dameFlujoCara1(b.q1.data());
    f.dameTemperaturaCara0(b.ts0.data());
    f.dameTemperaturaCara1(b.ts1.data());
    return b;
}

}  // namespace

// The massless transfer function of a U-value construction: q0 = U (ts1 - ts0).
TEST(FuncTran, TransmitanciaSinMasa) {
    const float u = 2.0f, h = 7.5f;
    const int n = 48;
    std::vector<float> t0(static_cast<size_t>(n)), t1(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        t0[size_t(i)] = 20.0f + std::sin(i * 0.3f);
        t1[size_t(i)] = 5.0f * std::cos(i * 0.2f);
    }
    const Balance b = balance(seriesTransmitancia(u), t0, t1, h, true);
    for (size_t i = 0; i < size_t(n); ++i) {
        EXPECT_NEAR(b.q0[i], u * (b.ts1[i] - b.ts0[i]), 1e-4f);
        EXPECT_NEAR(b.q1[i], -b.q0[i], 1e-4f);
        EXPECT_NEAR(b.q0[i], (t1[i] - t0[i]) / (1 / h + 1 / u + 1 / h), 1e-3f);
    }
}

TEST(FuncTran, PeriodoCortoYDeterminanteNulo) {
    const auto s = seriesTransmitancia(1.0f);
    std::vector<float> v(30, 0.0f), h(30, 5.0f);
    {
        FuncTran f(24, 4, 12);
        f.ponCoeficientes(s.n, s.x.data(), s.y.data(), s.z.data(), s.d.data());
        f.ponCoeficientesPelicula(h.data(), h.data(), h.data(), h.data());
        f.ponExcitaciones(24, v.data(), v.data(), v.data(), v.data(), v.data(), v.data(), v.data(), v.data());
        EXPECT_THROW(f.calcular(true), ErrorConduccion);
        EXPECT_NO_THROW(f.calcular(false));
    }
    {
        // No films and X0 = Z0 = -Y0: the balance matrix is singular.
        const double x = 1.0, y = 1.0, z = 1.0, d = 1.0;
        FuncTran f(30, 4, 12);
        f.ponCoeficientes(1, &x, &y, &z, &d);
        f.ponExcitaciones(30, v.data(), v.data(), v.data(), v.data(), v.data(), v.data(), v.data(), v.data());
        EXPECT_THROW(f.calcular(false), ErrorConduccion);
    }
}

// Steady gains of the fitted series: sum Y / sum d = U and (X0 - sum Xk) / sum d = -U
// (the history coefficients Xk, Zk enter the balance with a minus sign).
TEST(SeriesConduccion, GananciasEstacionarias) {
    Global2 g;
    const auto c = muroTresCapas();
    const float u = transmitancia(c);
    const auto s = derivarSeriesConduccion(g, c, u, ajusteMuro());
    ASSERT_GT(s.n, 1);
    const float sumaD = std::accumulate(s.d.begin(), s.d.end(), 0.0f);
    const float sumaY = std::accumulate(s.y.begin(), s.y.end(), 0.0f);
    const float sumaX = s.x[0] - std::accumulate(s.x.begin() + 1, s.x.end(), 0.0f);
    const float sumaZ = s.z[0] - std::accumulate(s.z.begin() + 1, s.z.end(), 0.0f);
    EXPECT_NEAR(sumaY / sumaD, u, 0.002f * u);
    EXPECT_NEAR(sumaX / sumaD, -u, 0.002f * u);
    EXPECT_NEAR(sumaZ / sumaD, -u, 0.002f * u);
    EXPECT_FLOAT_EQ(s.d[0], 1.0f);
}


// Constant sol-air temperatures on both faces: the heat through the wall is
// U' dT with U' = 1 / (1/h + 1/U + 1/h), whatever the wall's mass.
TEST(SeriesConduccion, EstacionarioConPeliculas) {
    Global2 g;
    const auto c = muroTresCapas();
    const float u = transmitancia(c);
    const auto s = derivarSeriesConduccion(g, c, u, ajusteMuro());
    const int n = 400;
    const float h = 8.0f;
    const Balance b = balance(s, std::vector<float>(n, -5.0f), std::vector<float>(n, 20.0f), h, true);
    const float esperado = 25.0f / (1 / h + 1 / u + 1 / h);
    EXPECT_NEAR(b.q0.back(), esperado, 0.003f * esperado);
    EXPECT_NEAR(b.q1.back(), -esperado, 0.003f * esperado);
}

// The fitted series reproduce the finite-difference model's response to an arbitrary
// 200-hour history of both surface temperatures (films so large that the surfaces
// take their air temperatures), within 0.1 % of the largest flux.
TEST(SeriesConduccion, FuncionesDeTransferenciaComoDiferenciasFinitas) {
    Global2 g;
    const CapasConstruccion muros[] = {muroTresCapas(),
                                       {{0.02f, 0.1f, 0.015f}, {0.25f, 0.04f, 0.25f}, {900.0f, 40.0f, 900.0f},
                                        {1000.0f, 1400.0f, 1000.0f}},
                                       {{0.3f}, {1.65f}, {2300.0f}, {900.0f}}};
    const int n = 200;
    std::vector<float> t0(n), t1(n);
    for (int i = 0; i < n; ++i) {
        t0[size_t(i)] = 8.0f * std::sin(2 * float(pi) * i / 24) + 4.0f * std::sin(2 * float(pi) * i / 71) +
                        (i > 90 && i < 130 ? 6.0f : 0.0f) + 0.05f * float((i * 37) % 11);
        t1[size_t(i)] = 3.0f * std::cos(2 * float(pi) * i / 24) + (i > 60 ? 2.0f : 0.0f);
    }
    for (const auto& c : muros) {
        SCOPED_TRACE(c.numCapas());
        const auto s = derivarSeriesConduccion(g, c, transmitancia(c), ajusteMuro());
        const Balance b = balance(s, t0, t1, 1e5f, false);
        auto m = modelo(g, c);
        std::vector<float> q0(n), q1(n);
        m.simular(q0.data(), q1.data(), b.ts0.data(), b.ts1.data(), n);
        float escala = 0.0f, error = 0.0f;
        for (size_t i = 0; i < size_t(n); ++i) {
            escala = std::max({escala, std::fabs(q0[i]), std::fabs(q1[i])});
            error = std::max({error, std::fabs(q0[i] - b.q0[i]), std::fabs(q1[i] - b.q1[i])});
        }
        EXPECT_LT(error, 0.001f * escala);
    }
}

// The cross response to a unit pulse on face 0, the fitted series' against the
// finite-difference model's, over the hours fitted: the rms of the difference within
// 0.1 % of the model's rms, for a ground build-up (a metre of soil under a slab) and a
// three-leaf wall, whose cross coefficients all lie far below 1e-5. An absolute cut-off
// ended their numerators early, and the cross response was 6 to 15 % off though its
// steady gain was exact.
TEST(SeriesConduccion, RespuestaCruzadaComoDiferenciasFinitas) {
    Global2 g;
    struct Caso {
        const char* nombre;
        CapasConstruccion capas;
    };
    const Caso casos[] = {
        {"suelo sobre terreno",
         {{1.0f, 0.15f, 0.04f, 0.05f}, {2.0f, 1.65f, 0.035f, 1.4f}, {2000.0f, 2300.0f, 30.0f, 2000.0f},
          {1000.0f, 1000.0f, 1450.0f, 1000.0f}}},
        {"muro de sotano",
         {{1.0f, 0.3f, 0.05f}, {2.0f, 2.3f, 0.035f}, {2000.0f, 2400.0f, 30.0f}, {1000.0f, 1000.0f, 1450.0f}}},
        {"muro de tres hojas",
         {{0.115f, 0.05f, 0.115f, 0.05f, 0.115f},
          {0.85f, 0.035f, 0.85f, 0.035f, 0.85f},
          {1800.0f, 30.0f, 1800.0f, 30.0f, 1800.0f},
          {840.0f, 1450.0f, 840.0f, 1450.0f, 840.0f}}},
        {"muro de tres capas", muroTresCapas()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const AjusteConduccion ajuste = ajusteMuro();
        const int n = ajuste.numPasos;
        const auto s = derivarSeriesConduccion(g, c.capas, transmitancia(c.capas), ajuste);
        auto m = modelo(g, c.capas);
        std::vector<double> pulso(size_t(n), 0.0), cero(pulso), q0(pulso), q1(pulso);
        pulso[0] = 1.0;
        m.simular(q0.data(), q1.data(), pulso.data(), cero.data(), n);
        std::vector<double> y(size_t(n), 0.0);
        double error = 0.0, escala = 0.0;
        for (int t = 0; t < n; ++t) {
            double v = t < s.n ? s.y[size_t(t)] : 0.0;
            for (int k = 1; k < s.n && k <= t; ++k) v -= s.d[size_t(k)] * y[size_t(t - k)];
            y[size_t(t)] = v;
            error += (v - q1[size_t(t)]) * (v - q1[size_t(t)]);
            escala += q1[size_t(t)] * q1[size_t(t)];
        }
        const double u = transmitancia(c.capas);
        const double ganancia = std::accumulate(s.y.begin(), s.y.end(), 0.0) / std::accumulate(s.d.begin(), s.d.end(), 0.0);
        std::printf("%-20s %2d terminos, error cuadratico medio %.4f %%, ganancia %.5f de U %.5f\n", c.nombre, s.n,
                    100.0 * std::sqrt(error / escala), ganancia, u);
        EXPECT_NEAR(ganancia, u, 0.002 * u);
        EXPECT_LT(std::sqrt(error / escala), 0.001);
    }
}

TEST(SeriesConduccion, CatalogoDerivaUnaVezPorConstruccion) {
    Global2 g;
    CatalogoFuncionesTransferencia catalogo;
    const auto c = muroTresCapas();
    const auto& a = catalogo.dame(g, c, transmitancia(c), ajusteMuro());
    const auto& b = catalogo.dame(g, c, transmitancia(c), ajusteMuro());
    EXPECT_EQ(&a, &b);
    auto otra = c;
    otra.espesor[1] = 0.08f;
    const auto& d = catalogo.dame(g, otra, transmitancia(otra), ajusteMuro());
    EXPECT_NE(&a, &d);
    EXPECT_EQ(catalogo.dameNumDerivadas(), 2);
}

// Fitting cases: an all-zero series, an exact geometric decay (no pole), the gain
// correction to the requested total.
TEST(FuncTran, AjusteDeSeries) {
    {
        FuncTran f(10, 4, 12);
        std::vector<float> cero(50, 0.0f);
        f.ajustarSerie(4, 6, 12, 50, cero.data(), 0.0f);
        int nd = 0, nn = 0;
        std::vector<double> d, num;
        f.dameDenominador(nd, d);
        f.dameNumerador(nn, num);
        EXPECT_EQ(nd, 1);
        EXPECT_EQ(d[0], 1.0);
        EXPECT_EQ(nn, 6);
        for (double v : num) EXPECT_EQ(v, 0.0);
    }
    {
        std::vector<float> s(60);
        for (size_t i = 0; i < s.size(); ++i) s[i] = std::pow(0.5f, float(i));
        FuncTran f(10, 4, 12);
        f.ajustarSerie(4, 6, 12, 60, s.data(), 0.0f);
        EXPECT_EQ(f.dameNumPolos(), 0);
        int nd = 0, nn = 0;
        std::vector<double> d, num;
        f.dameDenominador(nd, d);
        f.dameNumerador(nn, num);
        EXPECT_EQ(nd, 1);
        EXPECT_NEAR(std::accumulate(num.begin(), num.end(), 0.0), f.dameTotal(), 0.001 * f.dameTotal());
    }
}

// A room's response of three decays whose shares move a little from one case to the
// next: the fit keeps one order all along, its slowest pole the slowest decay, and no
// pole repeats the one before it. The search once refused its steadiest ratio when it lay
// above the last pole, and ended there: the order hopped between neighbouring cases.
TEST(FuncTran, OrdenDelAjusteEstableEntreVecinos) {
    const double razones[] = {0.968, 0.898, 0.83};
    std::set<int> ordenes;
    for (int paso = 0; paso <= 20; ++paso) {
        SCOPED_TRACE(paso);
        const double compartida = 0.3 + 0.01 * paso;
        const double pesos[] = {1.0, compartida, 0.8 - compartida};
        std::vector<float> s(100);
        for (size_t t = 0; t < s.size(); ++t)
            for (int k = 0; k < 3; ++k) s[t] += float(pesos[k] * std::pow(razones[k], double(t)));
        FuncTran f(10, 4, 12);
        f.ajustarSerie(4, 6, 12, int(s.size()), s.data(), 0.0f);
        ordenes.insert(f.dameNumPolos());
        ASSERT_GE(f.dameNumPolos(), 1);
        EXPECT_NEAR(f.damePolos()[0], razones[0], 0.002);
        for (int p = 1; p < f.dameNumPolos(); ++p) EXPECT_LT(f.damePolos()[size_t(p)], f.damePolos()[size_t(p - 1)] - 0.005);
    }
    EXPECT_EQ(ordenes.size(), 1u);
}

TEST(FuncTran, FiltrarSerieUsaVeinticuatroTerminos) {
    const int m = 40;
    std::vector<float> num(30, 1.0f), den = {1.0f}, x(m, 0.0f), y(m, 0.0f);
    x[0] = 1.0f;
    FuncTran::filtrarSerie(30, num.data(), 1, den.data(), m, x.data(), y.data(), false);
    for (int i = 0; i < m; ++i) EXPECT_EQ(y[size_t(i)], i < 24 ? 1.0f : 0.0f) << i;
    std::vector<float> z(m, 0.0f);
    for (int i = 0; i < m; ++i) FuncTran::filtrarHora(30, num.data(), 1, den.data(), i, m, x.data(), z.data());
    for (int i = 0; i < m; ++i) EXPECT_EQ(z[size_t(i)], i < 30 ? 1.0f : 0.0f) << i;
}

namespace {

// Every input of a surface balance, over a short run of a three-layer wall.
struct EntradasBalance {
    SeriesConduccion s;
    std::vector<float> absortancia, hc0, hr0, hc1, hr1, directa0, difusa0, aire0, radiante0, directa1, difusa1,
        aire1, radiante1;
    float absortancia1 = 0.3f;
    bool periodico = true;
    bool peliculas = true;   // without, the films of a fresh balance (zero)

    EntradasBalance() {
        Global2 g;
        const auto c = muroTresCapas();
        s = derivarSeriesConduccion(g, c, transmitancia(c), ajusteMuro());
        for (int i = 0; i < 72; ++i) {
            const float dia = float(std::sin(2 * pi * i / 24));
            absortancia.push_back(0.6f);
            hc0.push_back(15.0f + dia);
            hr0.push_back(4.5f);
            hc1.push_back(2.5f);
            hr1.push_back(5.5f);
            directa0.push_back(std::max(0.0f, 400.0f * dia));
            difusa0.push_back(std::max(0.0f, 80.0f * dia));
            aire0.push_back(5.0f + 6.0f * dia);
            radiante0.push_back(3.0f + 6.0f * dia);
            directa1.push_back(0.0f);
            difusa1.push_back(10.0f);
            aire1.push_back(20.0f + 0.5f * dia);
            radiante1.push_back(21.0f);
        }
    }

    std::vector<float> flujos() const {
        FuncTran f(int(hc0.size()), 4, 12);
        return flujos(f);
    }

    // The same in a balance of 72 hours given.
    std::vector<float> flujos(FuncTran& f) const {
        const int n = int(hc0.size());
        f.ponCoeficientes(s.n, s.x.data(), s.y.data(), s.z.data(), s.d.data());
        f.ponAbsortanciasHorarias(absortancia.data(), absortancia1);
        if (peliculas) f.ponCoeficientesPelicula(hc0.data(), hr0.data(), hc1.data(), hr1.data());
        f.ponExcitaciones(n, directa0.data(), difusa0.data(), aire0.data(), radiante0.data(), directa1.data(),
                          difusa1.data(), aire1.data(), radiante1.data());
        f.calcular(periodico);
        std::vector<float> q(size_t(4 * n));
        f.dameFlujoCara0(q.data());
        f.dameFlujoCara1(q.data() + n);
        f.dameTemperaturaCara0(q.data() + 2 * n);
        f.dameTemperaturaCara1(q.data() + 3 * n);
        return q;
    }
};

}  // namespace

// Identical walls under the same excitation may share one balance, but any input of
// any hour changes the answer; a repeat gives the first answer bit for bit.
TEST(FuncTran, BalanceRepetidoYBalanceDistinto) {
    struct Caso {
        std::string nombre;
        std::function<void(EntradasBalance&)> cambio;
    };
    const Caso casos[] = {
        {"coeficiente X", [](EntradasBalance& e) { e.s.x[1] *= 1.01; }},
        {"coeficiente Y", [](EntradasBalance& e) { e.s.y[0] *= 1.01; }},
        {"coeficiente Z", [](EntradasBalance& e) { e.s.z[2] *= 1.01; }},
        {"coeficiente de historia", [](EntradasBalance& e) { e.s.d[1] *= 1.01; }},
        {"absortancia de una hora", [](EntradasBalance& e) { e.absortancia[5] = 0.9f; }},
        {"absortancia de la cara 1", [](EntradasBalance& e) { e.absortancia1 = 0.8f; }},
        {"conveccion de la cara 0", [](EntradasBalance& e) { e.hc0[40] += 1.0f; }},
        {"radiacion de la cara 0", [](EntradasBalance& e) { e.hr0[40] += 1.0f; }},
        {"conveccion de la cara 1", [](EntradasBalance& e) { e.hc1[71] += 1.0f; }},
        {"radiacion de la cara 1", [](EntradasBalance& e) { e.hr1[0] += 1.0f; }},
        {"directa de la cara 0", [](EntradasBalance& e) { e.directa0[12] += 50.0f; }},
        {"difusa de la cara 0", [](EntradasBalance& e) { e.difusa0[12] += 50.0f; }},
        {"aire de la cara 0", [](EntradasBalance& e) { e.aire0[60] += 1.0f; }},
        {"radiante de la cara 0", [](EntradasBalance& e) { e.radiante0[60] += 1.0f; }},
        {"directa de la cara 1", [](EntradasBalance& e) { e.directa1[30] += 50.0f; }},
        {"difusa de la cara 1", [](EntradasBalance& e) { e.difusa1[30] += 50.0f; }},
        {"aire de la cara 1", [](EntradasBalance& e) { e.aire1[5] += 1.0f; }},
        {"radiante de la cara 1", [](EntradasBalance& e) { e.radiante1[5] += 1.0f; }},
        {"desde el reposo", [](EntradasBalance& e) { e.periodico = false; }},
    };
    const EntradasBalance base;
    const std::vector<float> primero = base.flujos();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EntradasBalance otra;
        c.cambio(otra);
        const std::vector<float> q = otra.flujos();
        EXPECT_NE(q, primero);
        EXPECT_EQ(otra.flujos(), q);
        EXPECT_EQ(base.flujos(), primero);
    }
}

// The fluxes of a balance asked without temperatures are those of one asked with them, bit
// for bit, calculated or recalled in either order; its temperatures are refused, not made up.
TEST(FuncTran, BalanceSinTemperaturas) {
    const EntradasBalance e;
    const std::vector<float> todo = e.flujos();
    const size_t n = e.hc0.size();
    auto soloFlujos = [&](bool vaciar) {
        if (vaciar) MemoriaCalculos::vaciarTodas();
        FuncTran f(int(n), 4, 12);
        f.ponCoeficientes(e.s.n, e.s.x.data(), e.s.y.data(), e.s.z.data(), e.s.d.data());
        f.ponAbsortanciasHorarias(e.absortancia.data(), e.absortancia1);
        f.ponCoeficientesPelicula(e.hc0.data(), e.hr0.data(), e.hc1.data(), e.hr1.data());
        f.ponExcitaciones(int(n), e.directa0.data(), e.difusa0.data(), e.aire0.data(), e.radiante0.data(),
                          e.directa1.data(), e.difusa1.data(), e.aire1.data(), e.radiante1.data());
        f.calcular(e.periodico, false);
        std::vector<float> q(2 * n), t(n);
        f.dameFlujoCara0(q.data());
        f.dameFlujoCara1(q.data() + n);
        EXPECT_THROW(f.dameTemperaturaCara0(t.data()), std::logic_error);
        EXPECT_THROW(f.dameTemperaturaCara1(t.data()), std::logic_error);
        return q;
    };
    const std::vector<float> flujos(todo.begin(), todo.begin() + std::ptrdiff_t(2 * n));
    for (bool vaciar : {true, false}) {
        SCOPED_TRACE(vaciar ? "calculado" : "recordado");
        EXPECT_EQ(soloFlujos(vaciar), flujos);
    }
    EXPECT_EQ(e.flujos(), todo);
}

// A balance's results stay whole while the memory of balances forgets them for others.
TEST(FuncTran, ResultadosOlvidadosPorLaMemoria) {
    const EntradasBalance e;
    MemoriaCalculos::vaciarTodas();
    const std::vector<float> esperado = e.flujos();
    FuncTran f(int(e.hc0.size()), 4, 12);
    const std::vector<float> recordado = e.flujos(f);
    for (int k = 0; k < 40; ++k) {
        EntradasBalance otra;
        otra.aire0[size_t(k)] += 1.0f;
        otra.flujos();
    }
    const size_t n = e.hc0.size();
    std::vector<float> q(4 * n);
    f.dameFlujoCara0(q.data());
    f.dameFlujoCara1(q.data() + n);
    f.dameTemperaturaCara0(q.data() + 2 * n);
    f.dameTemperaturaCara1(q.data() + 3 * n);
    EXPECT_EQ(recordado, esperado);
    EXPECT_EQ(q, esperado);
}

// A balance started anew in the room of another, every input set again, gives what a fresh
// one gives, bit for bit, whatever the last one was: of other inputs, or without films (its
// matrix then stays).
TEST(FuncTran, NuevoBalanceComoUnoNuevo) {
    struct Caso {
        std::string nombre;
        std::function<void(EntradasBalance&)> cambio;
    };
    const Caso casos[] = {
        {"la misma", [](EntradasBalance&) {}},
        {"otra conveccion", [](EntradasBalance& e) { e.hc0[40] += 1.0f; }},
        {"otro coeficiente", [](EntradasBalance& e) { e.s.x[1] *= 1.01; }},
        {"desde el reposo", [](EntradasBalance& e) { e.periodico = false; }},
        {"sin peliculas", [](EntradasBalance& e) { e.peliculas = false; }},
    };
    // The new balance sets every input: any case but the last.
    for (const Caso& anterior : casos)
        for (size_t k = 0; k + 1 < std::size(casos); ++k) {
            const Caso& c = casos[k];
            SCOPED_TRACE(anterior.nombre + " y luego " + c.nombre);
            EntradasBalance primera, segunda;
            anterior.cambio(primera);
            c.cambio(segunda);
            FuncTran f(72, 4, 12);
            primera.flujos(f);
            ASSERT_TRUE(f.mismasDimensiones(72, 4, 12));
            f.nuevoBalance();
            EXPECT_EQ(segunda.flujos(f), segunda.flujos());
        }
}

namespace {

// A surface balance as its definition reads, one hour at a time: term k of hour j reads hour
// j - k, or before hour 0 entry k - j of the history. A periodic run takes its first day
// again (the history: hours 23, 22, ... 0, 23, ... of the last pass) while the fluxes of its
// 25 hours change by more than 1e-7 of the largest flux of either face (hour 24 counting as
// found); the first pass always starts over.
std::vector<float> balanceDeReferencia(const EntradasBalance& e) {
    const SeriesConduccion& s = e.s;
    const int m = int(e.hc0.size()), n = s.n;
    auto equivalente = [](float hc, float hr, float aire, float radiante, float solar, float absortancia) {
        const float h = hc + hr;
        if (h <= 0.001f) return aire;
        const float mezcla = (hc * aire + hr * radiante) / h;
        return mezcla + solar * absortancia / h;
    };
    std::vector<double> ts0(size_t(m), 0.0), ts1(ts0), q0(ts0), q1(ts0);
    std::vector<double> antes[4] = {std::vector<double>(size_t(n), 0.0), std::vector<double>(size_t(n), 0.0),
                                    std::vector<double>(size_t(n), 0.0), std::vector<double>(size_t(n), 0.0)};
    auto hora = [&](int j) {
        const auto jj = size_t(j);
        auto valor = [&](const std::vector<double>& v, int serie, int k) {
            return k <= j ? v[size_t(j - k)] : antes[serie][size_t(k - j)];
        };
        double suma0 = 0.0, suma1 = 0.0;
        for (int k = 1; k < n; ++k) {
            const auto kk = size_t(k);
            const double t0 = valor(ts0, 0, k), t1 = valor(ts1, 1, k);
            suma0 += s.y[kk] * t1 - s.x[kk] * t0 - s.d[kk] * valor(q0, 2, k);
            suma1 += s.y[kk] * t0 - s.z[kk] * t1 - s.d[kk] * valor(q1, 3, k);
        }
        const double h0 = double(e.hc0[jj]) + e.hr0[jj], h1 = double(e.hc1[jj]) + e.hr1[jj];
        const double det = (h1 - s.z[0]) * (h0 - s.x[0]) - s.y[0] * s.y[0];
        const double b0 = suma0 + h0 * equivalente(e.hc0[jj], e.hr0[jj], e.aire0[jj], e.radiante0[jj],
                                                   e.directa0[jj] + e.difusa0[jj], e.absortancia[jj]);
        const double b1 = suma1 + h1 * equivalente(e.hc1[jj], e.hr1[jj], e.aire1[jj], e.radiante1[jj],
                                                   e.directa1[jj] + e.difusa1[jj], e.absortancia1);
        ts0[jj] = (h1 - s.z[0]) / det * b0 + s.y[0] / det * b1;
        ts1[jj] = s.y[0] / det * b0 + (h0 - s.x[0]) / det * b1;
        q0[jj] = s.x[0] * ts0[jj] + s.y[0] * ts1[jj] + suma0;
        q1[jj] = s.y[0] * ts0[jj] + s.z[0] * ts1[jj] + suma1;
    };
    std::vector<double> anterior(50, 0.0);
    for (int pasadas = 0; e.periodico; ++pasadas) {
        for (int j = 0; j < 24; ++j) hora(j);
        if (pasadas == 5000) break;
        double dq = 0.0, escala = 0.0;
        for (const std::vector<double>* q : {&q0, &q1})
            for (int j = 0; j <= 24; ++j) {
                double& a = anterior[size_t(j + (q == &q0 ? 0 : 25))];
                dq = std::max(dq, std::fabs((*q)[size_t(j)] - a));
                escala = std::max(escala, std::fabs((*q)[size_t(j)]));
                a = (*q)[size_t(j)];
            }
        if (pasadas > 0 && (escala > 0.0 ? dq / escala : dq) <= 1e-7) break;
        for (int k = 1; k < n; ++k) {
            const auto h = size_t(23 - (k - 1) % 24);
            antes[0][size_t(k)] = ts0[h], antes[1][size_t(k)] = ts1[h], antes[2][size_t(k)] = q0[h],
            antes[3][size_t(k)] = q1[h];
        }
    }
    for (int j = e.periodico ? 24 : 0; j < m; ++j) hora(j);
    std::vector<float> q;
    for (const std::vector<double>* v : {&q0, &q1, &ts0, &ts1})
        for (double x : *v) q.push_back(float(x));
    return q;
}

}  // namespace

// The balance gives its definition's fluxes and temperatures bit for bit, with histories
// shorter than a day and longer, from rest and periodic, over runs that do not fill the last
// four hours, with a face without films some hours, and with a cross series that runs on
// after X, Z and Phi end (a ground slab's), from term 1 or a later one.
TEST(FuncTran, BalanceComoSuDefinicion) {
    struct Caso {
        std::string nombre;
        bool largas, periodico;
        int horas = 72;
        bool sinPeliculas = false;
        int soloCruzadaDesde = 0;   // X, Z and Phi are zero from this term on
    };
    const Caso casos[] = {
        {"muro periodico", false, true},
        {"muro desde el reposo", false, false},
        {"historia larga periodica", true, true},
        {"historia larga desde el reposo", true, false},
        {"horas que no llenan cuatro", false, true, 71},
        {"cara sin peliculas unas horas", false, true, 70, true},
        {"cola solo cruzada", true, true, 72, false, 11},
        {"cola solo cruzada desde el reposo", true, false, 72, false, 11},
        {"solo cruzada tras el primer termino", true, true, 72, false, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EntradasBalance e;
        if (c.largas) e.s = prueba::seriesLargas();
        if (c.soloCruzadaDesde > 0)
            for (auto k = size_t(c.soloCruzadaDesde); k < size_t(e.s.n); ++k) e.s.x[k] = e.s.z[k] = e.s.d[k] = 0.0;
        e.periodico = c.periodico;
        for (auto* serie : {&e.absortancia, &e.hc0, &e.hr0, &e.hc1, &e.hr1, &e.directa0, &e.difusa0, &e.aire0,
                            &e.radiante0, &e.directa1, &e.difusa1, &e.aire1, &e.radiante1})
            serie->resize(size_t(c.horas));
        if (c.sinPeliculas)
            for (size_t h = 30; h < 40; ++h) e.hc1[h] = e.hr1[h] = 0.0f;
        const std::vector<float> q = e.flujos(), esperado = balanceDeReferencia(e);
        ASSERT_EQ(q.size(), esperado.size());
        EXPECT_EQ(std::memcmp(q.data(), esperado.data(), sizeof(float) * q.size()), 0);
    }
}

// A periodic run of an element that forgets its start only over months (one flux-history pole
// of 0.995 an hour), with face 0 adiabatic (no films, so its flux is rounding noise) and face
// 1 under a daily cycle: every day repeats the first one, and as nothing leaves through face 0
// and a periodic element stores nothing over a day, face 1 takes in as much as it gives.
// Passes cut short leave the element still charging from rest: its days differ and the
// day's heat is not zero.
TEST(FuncTran, PeriodoLentoConCaraAdiabatica) {
    struct Caso {
        std::string nombre;
        double polo, u;   // flux-history pole an hour; W/m2K
    };
    const Caso casos[] = {
        {"rapido", 0.8, 1.0},
        {"lento", 0.995, 0.5},
        {"muy lento", 0.9995, 0.2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EntradasBalance e;
        // Steady gains: Y0 + Y1 = -(X0 - X1) = -(Z0 - Z1) = U (D0 + D1); terms after the
        // first of X, Z and D are taken away.
        const double suma = c.u * (1.0 - c.polo);
        e.s.n = 2;
        e.s.d = {1.0, -c.polo};
        e.s.x = {-4.0, -(4.0 - suma)};
        e.s.y = {0.1, suma - 0.1};
        e.s.z = {-3.5, -(3.5 - suma)};
        std::fill(e.hc0.begin(), e.hc0.end(), 0.0f);
        std::fill(e.hr0.begin(), e.hr0.end(), 0.0f);
        for (size_t h = 0; h < e.aire1.size(); ++h) e.aire1[h] = 14.0f + e.aire0[h];   // 19 +- 6 C
        const std::vector<float> q = e.flujos();
        const size_t n = e.hc0.size();
        const float* q0 = q.data();
        const float* q1 = q.data() + n;
        double escala = 0.0, calorDia = 0.0;
        for (size_t h = 0; h < n; ++h) escala = std::max(escala, std::fabs(double(q1[h])));
        ASSERT_GT(escala, 1.0);
        for (size_t h = 0; h < 24; ++h) calorDia += q1[h];
        EXPECT_LT(std::fabs(calorDia), 1e-5 * 24 * escala);
        for (size_t h = 24; h < n; ++h) {
            EXPECT_NEAR(q1[h], q1[h % 24], 1e-6 * escala) << "hora " << h;
            EXPECT_NEAR(q0[h], 0.0, 1e-9 * escala) << "hora " << h;
        }
    }
}

// A run that stands in stretches (the peak run's design weeks) gives each stretch what a
// periodic run of that stretch alone gives: it does not carry the stretch before it, here
// 15 K colder, into the next. The balance answers from its memory only for a run of the
// same stretches. A wall, an element that forgets its start only over months, and a slow
// filter.
TEST(FuncTran, TramosComoCorridasSueltas) {
    constexpr size_t n = 72, tramo = 36;
    auto parte = [](const std::vector<float>& v, size_t desde) {
        return std::vector<float>(v.begin() + long(desde), v.begin() + long(desde + tramo));
    };
    for (const bool lento : {false, true}) {
        SCOPED_TRACE(lento ? "lento" : "muro");
        EntradasBalance e;
        if (lento) {
            const double polo = 0.9995, suma = 0.2 * (1.0 - polo);
            e.s.n = 2;
            e.s.d = {1.0, -polo};
            e.s.x = {-4.0, -(4.0 - suma)};
            e.s.y = {0.1, suma - 0.1};
            e.s.z = {-3.5, -(3.5 - suma)};
        }
        for (size_t h = tramo; h < n; ++h) e.aire0[h] += 15.0f;
        const std::vector<float> entera = e.flujos();
        std::vector<float> q;
        {
            const FuncTran::ConTramos tramos({int(n), int(tramo)});
            q = e.flujos();
        }
        EXPECT_EQ(e.flujos(), entera) << "a run after the stretches is whole again";
        double escala = 0.0, arrastre = 0.0;
        for (size_t k = 0; k < n / tramo; ++k) {
            EntradasBalance suelta = e;
            for (auto* v : {&suelta.absortancia, &suelta.hc0, &suelta.hr0, &suelta.hc1, &suelta.hr1, &suelta.directa0,
                            &suelta.difusa0, &suelta.aire0, &suelta.radiante0, &suelta.directa1, &suelta.difusa1,
                            &suelta.aire1, &suelta.radiante1})
                *v = parte(*v, k * tramo);
            const std::vector<float> sola = suelta.flujos();
            for (size_t serie = 0; serie < 4; ++serie)
                for (size_t h = 0; h < tramo; ++h) {
                    const float esperado = sola[serie * tramo + h];
                    escala = std::max(escala, std::fabs(double(esperado)));
                    const size_t i = serie * n + k * tramo + h;
                    EXPECT_NEAR(q[i], esperado, 1e-4 * std::max(1.0f, std::fabs(esperado))) << serie << " " << k << " " << h;
                    arrastre = std::max(arrastre, std::fabs(double(entera[i]) - esperado));
                }
        }
        // The whole run carries the cold stretch into the warm one.
        EXPECT_GT(arrastre, 0.01 * escala);
    }
    // A filter with a pole of 0.99 an hour: a step at the second stretch.
    const std::vector<float> num = {0.01f}, den = {1.0f, -0.99f};
    std::vector<float> x(n, 0.0f), y(n), sola(tramo), entera(n);
    for (size_t h = tramo; h < n; ++h) x[h] = 10.0f + float(std::sin(2 * pi * double(h) / 24));
    FuncTran::filtrarSerie(1, num.data(), 2, den.data(), int(n), x.data(), entera.data(), true);
    {
        const FuncTran::ConTramos tramos({int(n), int(tramo)});
        FuncTran::filtrarSerie(1, num.data(), 2, den.data(), int(n), x.data(), y.data(), true);
    }
    for (size_t k = 0; k < n / tramo; ++k) {
        const std::vector<float> xs = parte(x, k * tramo);
        FuncTran::filtrarSerie(1, num.data(), 2, den.data(), int(tramo), xs.data(), sola.data(), true);
        EXPECT_EQ(parte(y, k * tramo), sola) << k;
    }
    EXPECT_NE(parte(entera, tramo), parte(y, tramo));
}

// A balance given new excitations after a calculation starts again from its zeros: it gives,
// bit for bit, what a fresh one gives (a far larger flux left in hour 24 would settle its
// warm-up at once).
TEST(FuncTran, BalanceConOtrasExcitaciones) {
    const EntradasBalance e;
    MemoriaCalculos::vaciarTodas();
    const std::vector<float> esperado = e.flujos();
    MemoriaCalculos::vaciarTodas();
    const int n = int(e.hc0.size());
    FuncTran f(n, 4, 12);
    f.ponCoeficientes(e.s.n, e.s.x.data(), e.s.y.data(), e.s.z.data(), e.s.d.data());
    f.ponAbsortanciasHorarias(e.absortancia.data(), e.absortancia1);
    f.ponCoeficientesPelicula(e.hc0.data(), e.hr0.data(), e.hc1.data(), e.hr1.data());
    const std::vector<float> caliente(size_t(n), 1000.0f);
    f.ponExcitaciones(n, e.directa0.data(), e.difusa0.data(), caliente.data(), caliente.data(), e.directa1.data(),
                      e.difusa1.data(), e.aire1.data(), e.radiante1.data());
    f.calcular(true);
    f.ponExcitaciones(n, e.directa0.data(), e.difusa0.data(), e.aire0.data(), e.radiante0.data(), e.directa1.data(),
                      e.difusa1.data(), e.aire1.data(), e.radiante1.data());
    f.calcular(true);
    std::vector<float> q(size_t(4 * n));
    f.dameFlujoCara0(q.data());
    f.dameFlujoCara1(q.data() + n);
    f.dameTemperaturaCara0(q.data() + 2 * n);
    f.dameTemperaturaCara1(q.data() + 3 * n);
    EXPECT_EQ(std::memcmp(q.data(), esperado.data(), sizeof(float) * q.size()), 0);
}

// The same for filtering: every coefficient, hour of input and the warm-up count.
TEST(FuncTran, FiltroRepetidoYFiltroDistinto) {
    struct Filtro {
        std::vector<float> num{0.02f, 0.05f, 0.03f}, den{1.0f, -0.9f}, x;
        bool periodico = true;
        std::vector<float> filtrar() const {
            std::vector<float> y(x.size(), 0.0f);
            FuncTran::filtrarSerie(int(num.size()), num.data(), int(den.size()), den.data(), int(x.size()),
                                   x.data(), y.data(), periodico);
            return y;
        }
    };
    Filtro base;
    for (int i = 0; i < 60; ++i) base.x.push_back(10.0f + 5.0f * float(std::sin(2 * pi * i / 24)));
    struct Caso {
        std::string nombre;
        std::function<void(Filtro&)> cambio;
    };
    const Caso casos[] = {
        {"numerador", [](Filtro& f) { f.num[2] = 0.04f; }},
        {"un termino mas", [](Filtro& f) { f.num.push_back(0.01f); }},
        {"denominador", [](Filtro& f) { f.den[1] = -0.8f; }},
        {"ultima hora", [](Filtro& f) { f.x.back() += 1.0f; }},
        {"primera hora", [](Filtro& f) { f.x.front() += 1.0f; }},
        {"desde el reposo", [](Filtro& f) { f.periodico = false; }},
    };
    const std::vector<float> primero = base.filtrar();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Filtro otro = base;
        c.cambio(otro);
        const std::vector<float> y = otro.filtrar();
        EXPECT_NE(y, primero);
        EXPECT_EQ(otro.filtrar(), y);
        EXPECT_EQ(base.filtrar(), primero);
    }
}

// Filters run side by side give each one's own output bit for bit: fast and slow warm-ups,
// long and short denominators, a repeated filter. Each way runs on a thread of its own, so
// neither answers from the other's kept series.
TEST(FuncTran, FiltrosJuntosComoUnoAUno) {
    const int m = 24 * 20;
    struct Caso {
        std::vector<float> num, den;
        std::vector<float> x;
    };
    std::vector<Caso> casos = {
        {{0.2f, 0.3f}, {1.0f, -0.5f}, {}},
        {{0.001f, 0.0005f}, {1.0f, -0.9995f}, {}},
        {{0.1f, -0.05f, 0.02f}, {1.0f, -1.6f, 0.64f}, {}},
        {std::vector<float>(30, 0.01f), std::vector<float>(30, 0.0f), {}},
        {{0.2f, 0.3f}, {1.0f, -0.5f}, {}},
    };
    casos[3].den[0] = 1.0f;
    casos[3].den[1] = -0.7f;
    casos[3].den[29] = 0.1f;
    for (size_t c = 0; c < casos.size(); ++c)
        for (int i = 0; i < m; ++i)
            casos[c].x.push_back(float(std::sin(2 * pi * i / 24 + double(c))) * (c == 4 ? 1.0f : float(c + 1)) +
                                 (c == 4 ? 0.0f : 0.1f * float(i % 7)));
    casos[4].x = casos[0].x;   // the same filter twice in one call
    for (bool periodico : {true, false}) {
        SCOPED_TRACE(periodico);
        std::vector<std::vector<float>> juntos(casos.size(), std::vector<float>(m, 0.0f)), solos = juntos;
        std::thread([&] {
            std::vector<FuncTran::Filtrado> filtros;
            for (size_t c = 0; c < casos.size(); ++c)
                filtros.push_back({int(casos[c].num.size()), casos[c].num.data(), int(casos[c].den.size()),
                                   casos[c].den.data(), casos[c].x.data(), juntos[c].data()});
            FuncTran::filtrarSeries(filtros, m, periodico);
        }).join();
        std::thread([&] {
            for (size_t c = 0; c < casos.size(); ++c)
                FuncTran::filtrarSerie(int(casos[c].num.size()), casos[c].num.data(), int(casos[c].den.size()),
                                       casos[c].den.data(), m, casos[c].x.data(), solos[c].data(), periodico);
        }).join();
        for (size_t c = 0; c < casos.size(); ++c) {
            SCOPED_TRACE(c);
            EXPECT_EQ(std::memcmp(juntos[c].data(), solos[c].data(), sizeof(float) * size_t(m)), 0);
            EXPECT_TRUE(std::all_of(juntos[c].begin(), juntos[c].end(), [](float v) { return std::isfinite(v); }));
        }
        EXPECT_EQ(juntos[4], juntos[0]);
    }
}

namespace {

// The numerator's share of hour i of a filter as its definition reads: its terms in single
// precision, added in ascending order; the input before hour 0 from xAntes (entry k: hour -k).
float numeradorDeReferencia(const std::vector<float>& num, const std::vector<float>& x,
                            const std::vector<float>& xAntes, int i) {
    const int a = std::min<int>(int(num.size()), 24);
    float v = 0.0f;
    for (int k = 0; k < a; ++k) v += num[size_t(k)] * (i - k >= 0 ? x[size_t(i - k)] : xAntes[size_t(k - i)]);
    return v;
}

// The day a filter repeats for ever under its first day's input, found the long way: the
// day run again and again in long double from the end of the pass before, its input before
// hour 0 the end of the day, until its hours no longer change in the last bit of a double.
// Only for recursions whose every pole lies inside the unit circle.
std::vector<long double> diaPeriodicoDeReferencia(const std::vector<float>& num, const std::vector<float>& den,
                                                  const std::vector<float>& x) {
    const int b = std::min<int>(int(den.size()), 24);
    std::vector<float> xAntes(25, 0.0f);
    for (int k = 1; k <= 24; ++k) xAntes[size_t(k)] = x[size_t(24 - k)];
    std::vector<long double> u(24), y(24, 0.0L), yAntes(25, 0.0L);
    for (int i = 0; i < 24; ++i) u[size_t(i)] = numeradorDeReferencia(num, x, xAntes, i);
    for (int pasada = 0; pasada < 1'000'000; ++pasada) {
        long double cambio = 0.0L, escala = 0.0L;
        for (int i = 0; i < 24; ++i) {
            long double v = u[size_t(i)];
            for (int k = 1; k < b; ++k) v -= den[size_t(k)] * (i - k >= 0 ? y[size_t(i - k)] : yAntes[size_t(k - i)]);
            cambio = std::max(cambio, std::fabs(v - y[size_t(i)]));
            escala = std::max(escala, std::fabs(v));
            y[size_t(i)] = v;
        }
        if (pasada > 0 && cambio <= 1e-17L * escala) break;
        for (int k = 1; k <= 24; ++k) yAntes[size_t(k)] = y[size_t(24 - k)];
    }
    return y;
}

// A filter's run as its definition reads, one hour at a time in single precision, from rest;
// a periodic run takes for its first day the day it repeats for ever (rounded once) and
// computes hour 24 on from it.
std::vector<float> filtroDeReferencia(const std::vector<float>& num, const std::vector<float>& den,
                                      const std::vector<float>& x, bool periodico) {
    const int b = std::min<int>(int(den.size()), 24), m = int(x.size());
    const std::vector<float> xAntes(25, 0.0f);
    std::vector<float> y(size_t(m), 0.0f);
    auto hora = [&](int i) {
        float v = numeradorDeReferencia(num, x, xAntes, i);
        for (int k = 1; k < b && k <= i; ++k) v -= den[size_t(k)] * y[size_t(i - k)];
        y[size_t(i)] = v;
    };
    if (periodico) {
        const std::vector<long double> dia = diaPeriodicoDeReferencia(num, den, x);
        for (int i = 0; i < 24; ++i) y[size_t(i)] = float(dia[size_t(i)]);
    }
    for (int i = periodico ? 24 : 0; i < m; ++i) hora(i);
    return y;
}

double mayorValor(const std::vector<float>& v) {
    double mayor = 0.0;
    for (float x : v) mayor = std::max(mayor, std::fabs(double(x)));
    return mayor;
}

}  // namespace

// Filters of one call, whatever their number, denominator lengths and warm-ups (fast or
// slow poles), give their definition's outputs: from rest bit for bit, periodic within the
// single-precision rounding of the first day's hours; the output's hour 24 as found does
// not count.
TEST(FuncTran, FiltrosJuntosComoSuDefinicion) {
    const int m = 24 * 12;
    struct Caso {
        std::vector<float> num, den;
        float hora24;   // the output's hour 24 as found
    };
    std::vector<Caso> casos = {
        {{0.2f, 0.3f}, {1.0f, -0.5f}, 0.0f},
        {{0.001f, 0.0005f}, {1.0f, -0.9995f}, 0.0f},
        {{0.02f, -0.03f, 0.011f}, {1.0f, -2.79626f, 2.60543f, -0.808935f}, 0.0f},
        {std::vector<float>(30, 0.01f), std::vector<float>(30, 0.0f), 0.0f},
        {{0.5f}, {1.0f}, 0.0f},
        {{0.2f, 0.3f}, {1.0f, -0.5f}, 0.0f},
        {{0.001f, 0.0005f}, {1.0f, -0.999f}, 1000.0f},
    };
    casos[3].den[0] = 1.0f;
    casos[3].den[1] = -0.7f;
    casos[3].den[29] = 0.1f;
    for (int j = 0; j < 9; ++j)   // more of one denominator length than once ran side by side
        casos.push_back({{0.01f * float(j + 1), 0.02f}, {1.0f, -1.5f + 0.01f * float(j), 0.56f, -0.01f}, 0.0f});
    std::vector<std::vector<float>> x(casos.size());
    for (size_t c = 0; c < casos.size(); ++c)
        for (int i = 0; i < m; ++i)
            x[c].push_back(float(std::sin(2 * pi * i / 24 + double(c % 5))) * float(c % 5 + 1) + 0.1f * float(i % 7));
    for (bool periodico : {true, false}) {
        SCOPED_TRACE(periodico);
        std::vector<std::vector<float>> y(casos.size(), std::vector<float>(size_t(m), 0.0f));
        for (size_t c = 0; c < casos.size(); ++c) y[c][24] = casos[c].hora24;
        std::thread([&] {
            std::vector<FuncTran::Filtrado> filtros;
            for (size_t c = 0; c < casos.size(); ++c)
                filtros.push_back({int(casos[c].num.size()), casos[c].num.data(), int(casos[c].den.size()),
                                   casos[c].den.data(), x[c].data(), y[c].data()});
            FuncTran::filtrarSeries(filtros, m, periodico);
        }).join();
        for (size_t c = 0; c < casos.size(); ++c) {
            SCOPED_TRACE(c);
            const auto esperada = filtroDeReferencia(casos[c].num, casos[c].den, x[c], periodico);
            if (!periodico) {
                EXPECT_EQ(std::memcmp(y[c].data(), esperada.data(), sizeof(float) * size_t(m)), 0);
                continue;
            }
            const double tolerancia = 1e-6 * mayorValor(esperada);
            for (int i = 0; i < m; ++i) ASSERT_NEAR(y[c][size_t(i)], esperada[size_t(i)], tolerancia) << i;
        }
    }
}

// Slow recursions, whose day run again and again in single precision never settled (its
// rounding sends it round a cycle of passes, or wanders, some parts in 100000 a pass), reach
// their periodic day: the first day is the day they repeat for ever under its input (a
// single pole's in closed form, triple poles' the long way) to the rounding of its hours,
// and under an input that repeats day after day the next day repeats it within what a day
// of single-precision recursion adds (a part in a million for a single pole, up to one in
// 10000 for the slow triple poles, whose rounding that day's recursion amplifies).
TEST(FuncTran, CalentamientoAlcanzaElDiaPeriodico) {
    struct Caso {
        const char* nombre;
        std::vector<float> den;
        int fase;
        double repeticion;   // of the next day, as a share of the day's largest hour
    };
    const Caso casos[] = {
        {"polo simple lento", {1.0f, -0.9995f}, 0, 1e-6},
        {"polo simple muy lento", {1.0f, -0.99995f}, 2, 1e-6},
        {"polo simple rapido", {1.0f, -0.5f}, 1, 1e-6},
        {"sin denominador", {1.0f}, 0, 1e-6},
        {"polo triple, ciclo de 15", {1.0f, -0x1.651eb8p+1f, 0x1.4c1f22p+1f, -0x1.9bd4aep-1f}, 3, 1e-4},
        {"polo triple, ciclo de 261", {1.0f, -0x1.6645a2p+1f, 0x1.4e448ep+1f, -0x1.9fd444p-1f}, 2, 1e-4},
        {"polo triple, ciclo de 486", {1.0f, -0x1.65b22ep+1f, 0x1.4d31ap+1f, -0x1.9dd3a6p-1f}, 0, 1e-4},
        {"polo triple, sin ciclo", {1.0f, -0x1.75d2f2p+1f, 0x1.6beaecp+1f, -0x1.d85d7ap-1f}, 0, 1e-4},
    };
    const std::vector<float> num = {0.02f, -0.03f, 0.011f};
    const int m = 24 * 3;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::vector<float> x;
        for (int i = 0; i < m; ++i)
            x.push_back(float(std::sin(2 * pi * (i % 24) / 24 + double(c.fase))) * float(c.fase + 1) +
                        0.1f * float(i % 24 % 7) + 0.5f);
        std::vector<float> y(size_t(m), 0.0f);
        FuncTran::filtrarSerie(int(num.size()), num.data(), int(c.den.size()), c.den.data(), m, x.data(), y.data(),
                               true);
        std::vector<long double> dia(24);
        if (c.den.size() == 2) {
            // y_h = g_h + p y_(h-1) with g the day's numerator, repeating every 24 hours:
            // y_h = (sum over j of p^j g_(h-j)) / (1 - p^24), indices taken round the day.
            const long double p = -c.den[1];
            std::vector<float> xAntes(25, 0.0f);
            for (int k = 1; k <= 24; ++k) xAntes[size_t(k)] = x[size_t(24 - k)];
            for (int h = 0; h < 24; ++h) {
                long double suma = 0.0L;
                for (int j = 0; j < 24; ++j)
                    suma += std::pow(p, (long double)j) * numeradorDeReferencia(num, x, xAntes, (h - j + 24) % 24);
                dia[size_t(h)] = suma / (1.0L - std::pow(p, 24.0L));
            }
        } else {
            dia = diaPeriodicoDeReferencia(num, c.den, x);
        }
        long double escala = 0.0L;
        for (long double v : dia) escala = std::max(escala, std::fabs(v));
        for (int h = 0; h < 24; ++h) EXPECT_NEAR(y[size_t(h)], double(dia[size_t(h)]), 1e-6 * double(escala)) << h;
        for (int i = 24; i < 48; ++i)
            EXPECT_NEAR(y[size_t(i)], y[size_t(i - 24)], c.repeticion * double(escala)) << i;
    }
}
