// Moist-air streams: psychrometric relations, clamping, property codes, mixing, coils
// and the root finder they share.
#include "engine/numerico/CorrienteAire.h"

#include "engine/nucleo/FinCalculo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace holva {

namespace {

// The exit code and text a call ends the run with; -1 when it returns.
template <class F>
std::pair<int, std::string> fin(F f) {
    try {
        f();
    } catch (const FinCalculo& e) {
        return {e.dameCodigo(), e.what()};
    }
    return {-1, ""};
}

// Humidity ratio of a state of dry bulb t and wet bulb th from the psychrometer
// equation with the handbook's constants, solved independently of the class.
double wPsicrometro(double t, double th, double p) {
    const double ps = CorrienteAire::psat(float(th));
    const double ws = 0.621945 * ps / (p - ps);
    return ((2501.0 - 2.326 * th) * ws - 1.006 * (t - th)) / (2501.0 + 1.86 * t - 4.186 * th);
}

}  // namespace

TEST(CorrienteAire, PresionDeSaturacion) {
    struct Caso { float t; double pa; double tolerancia; };
    const Caso casos[] = {
        {20.0f, 2338.8, 0.5}, {25.0f, 3169.2, 0.5}, {0.0f, 611.15, 0.01}, {-10.0f, 259.90, 0.05},
        {100.0f, 101418.0, 60.0},   // the boiling point at standard pressure
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(CorrienteAire::psat(c.t), c.pa, c.tolerancia);
    }
    // tsat inverts psat.
    for (float t : {-20.0f, -1.0f, 5.0f, 30.0f, 80.0f}) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(CorrienteAire::tsat(CorrienteAire::psat(t)), t, 0.01);
    }
}

TEST(CorrienteAire, CorrientePorDefecto) {
    const CorrienteAire a;
    EXPECT_FLOAT_EQ(a.dame("m"), 15.0f);
    EXPECT_FLOAT_EQ(a.dame("t"), 25.0f);
    EXPECT_FLOAT_EQ(a.dame("p"), 101325.0f);
    EXPECT_NEAR(a.dame("w"), 0.009882, 2e-6);
    EXPECT_NEAR(a.dame("hr"), 50.0, 1e-3);
    EXPECT_NEAR(a.dame("th"), 17.9, 0.1);
    // The wet bulb agrees with the psychrometer equation.
    EXPECT_NEAR(wPsicrometro(25.0, a.dame("th"), 101325.0), a.dame("w"), 5e-5);
    // The dew point is where the stream's vapour pressure saturates.
    EXPECT_NEAR(CorrienteAire::psat(a.dame("tr")), a.dame("pv"), 0.5);
}

TEST(CorrienteAire, EstadosYLimites) {
    CorrienteAire a;
    a.pont_hr(20.0f, 0.0f, 101325.0f);
    EXPECT_FLOAT_EQ(a.w, 0.0001f);
    a.pont_w(20.0f, 0.0f, 101325.0f);
    EXPECT_FLOAT_EQ(a.w, 0.0f);
    a.pont_hr(25.0f, 150.0f, 101325.0f);
    EXPECT_NEAR(a.w, 0.02008, 2e-5);
    EXPECT_NEAR(a.dame("hr"), 100.0, 1e-3);
    a.pont_th(20.0f, 25.0f, 101325.0f);
    EXPECT_NEAR(a.dame("hr"), 100.0, 1e-2);
    a.pont_w(120.0f, 0.01f, 101325.0f);
    EXPECT_FLOAT_EQ(a.t, 99.0f);
    a.pont_w(20.0f, 0.01f, 101325.0f);
    EXPECT_NEAR(a.dame("h"), 45491.0, 1.0);
    EXPECT_NEAR(a.dame("ro"), 1.1850, 1e-3);
    EXPECT_NEAR(a.dame("ro") * a.dame("ve"), 1.0, 1e-6);
    // Enthalpy and humidity ratio give the state back.
    CorrienteAire b;
    b.ponw_h(a.w, a.dame("h"), a.p);
    EXPECT_NEAR(b.t, 20.0, 1e-3);
    CorrienteAire c;
    c.ponhr_h(a.dame("hr"), a.dame("h"), a.p);
    EXPECT_NEAR(c.t, 20.0, 0.01);
    EXPECT_NEAR(c.w, 0.01, 1e-5);
}

TEST(CorrienteAire, Caudal) {
    CorrienteAire a;
    a.ponm(3600.0f, "kg/h");
    EXPECT_FLOAT_EQ(a.m, 1.0f);
    a.ponm(-5.0f, "kg/s");
    EXPECT_FLOAT_EQ(a.m, 0.0f);
    a.ponm(2.0f, "m3/s");
    EXPECT_FLOAT_EQ(a.m, 2.0f * a.dame("ro"));
    for (const char* u : {"l/s", "KG/S"}) {
        SCOPED_TRACE(u);
        EXPECT_EQ(fin([&] { a.ponm(1.0f, u); }), std::make_pair(3, std::string("Fallo en CorrienteAire::ponm")));
    }
    EXPECT_EQ(fin([&] { a.dame("xx"); }),
              std::make_pair(3, std::string("** cod no valido: float CorrienteAire::dame(char* cod)")));
}

TEST(CorrienteAire, MezclaConservaMasaEnergiaYAgua) {
    CorrienteAire a, b, s;
    a.pont_hr(30.0f, 40.0f, 101325.0f);
    a.m = 2.0f;
    b.pont_hr(10.0f, 80.0f, 101325.0f);
    b.m = 1.0f;
    mezclar(a, b, s);
    EXPECT_FLOAT_EQ(s.m, 3.0f);
    EXPECT_NEAR(s.m * s.w, a.m * a.w + b.m * b.w, 1e-6);
    EXPECT_NEAR(s.m * s.dame("h"), a.m * a.dame("h") + b.m * b.dame("h"), 3.0 * 2.0);
    mezclar(a, a, s);
    EXPECT_NEAR(s.t, a.t, 1e-3);
    EXPECT_NEAR(s.w, a.w, 1e-7);
    b.p = 101300.0f;
    EXPECT_EQ(fin([&] { mezclar(a, b, s); }).first, 3);

    // Splitting to a target temperature and mixing again gives that temperature.
    CorrienteAire c1, c2, objetivo;
    c1.pont_hr(30.0f, 40.0f, 101325.0f);
    c2.pont_hr(10.0f, 60.0f, 101325.0f);
    objetivo.pont_w(16.0f, 0.008f, 101325.0f);
    objetivo.m = 4.0f;
    mezclartSal(c1, c2, objetivo);
    EXPECT_NEAR(c1.m + c2.m, 4.0, 1e-5);
    EXPECT_NEAR(objetivo.t, 16.0, 0.01);
    objetivo.t = 40.0f;
    EXPECT_EQ(fin([&] { mezclartSal(c1, c2, objetivo); }).second,
              "**La temperatura de salida no est\xE1 entre las de entrada,mezclartSal");
}

TEST(CorrienteAire, CaloresYBaterias) {
    CorrienteAire e;
    e.pont_w(26.0f, 0.0105f, 101325.0f);
    e.m = 1.0f;
    const CorrienteAire s = enfriar(e, 13.0f);
    EXPECT_NEAR(s.t, 13.0, 1e-6);
    EXPECT_NEAR(s.w, 0.007629, 2e-6);
    EXPECT_FLOAT_EQ(s.m, 1.0f);
    // Sensible and latent heat of the coil against the energy balance of the stream.
    EXPECT_NEAR(dameQSen(e, s) + dameQLat(e, s), (s.dame("h") - e.dame("h")) * e.m, 60.0);
    EXPECT_LT(dameQLat(e, s), 0.0f);
    e.pont_w(26.0f, 0.005f, 101325.0f);
    EXPECT_FLOAT_EQ(enfriar(e, 13.0f).w, 0.005f);

    CorrienteAire s2 = e;
    s2.m = 0.905f;
    EXPECT_EQ(fin([&] { dameQSen(e, s2); }).first, -1);
    s2.m = 0.9f;
    EXPECT_EQ(fin([&] { dameQSen(e, s2); }).second,
              "**Corrientes con caudales diferentes:float dameQSen(CorrienteAire& cEnt,CorrienteAire& cSal)");

    EXPECT_FLOAT_EQ(calentar(e, "t", 10.0f).t, 26.0f);
    EXPECT_FLOAT_EQ(calentar(e, "t", 120.0f).t, 99.0f);
    EXPECT_NEAR(calentar(e, "h", e.dame("h") + 1006.0f).t, 26.0 + 1006.0 / (1006.0 + 1805.0 * 0.005), 1e-3);
    EXPECT_EQ(fin([&] { calentar(e, "x", 1.0f); }), std::make_pair(3, std::string("Error en los datos meteorol\xF3gicos")));
}

// The root finder on a straight line and a curve.
TEST(CorrienteAire, ResolverRaiz) {
    struct Caso { const char* nombre; double (*f)(double); double raiz; };
    const Caso casos[] = {
        {"recta", [](double x) { return 3.0 * x - 6.0; }, 2.0},
        {"cubica", [](double x) { return x * x * x - 27.0; }, 3.0},
        {"exponencial", [](double x) { return std::exp(x) - 5.0; }, std::log(5.0)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EstadoRaiz e;
        bool convergido = false;
        float x = 1.0f;
        for (int i = 0; i < 50 && !convergido; ++i) x = resolverRaiz(e, x, float(c.f(x)), i, convergido);
        EXPECT_TRUE(convergido);
        EXPECT_NEAR(x, c.raiz, 1e-4);
    }
}

}  // namespace holva
