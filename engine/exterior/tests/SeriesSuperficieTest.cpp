#include "engine/exterior/SeriesSuperficie.h"
#include "ClimaPrueba.h"

#include "engine/conduccion/MemoriaCalculos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <thread>

using namespace holva;

namespace {

constexpr double kGrado = 3.14159265358979 / 180.0;

// One hour of weather with the sun at azimuth A and altitude h.
SeriesClima unaHora(float A, float h, float Ib, float Id) { return prueba::climaConstante(1, A, h, Ib, Id); }

ConstantesExteriores constantes() { return prueba::constantesPrueba(); }

}  // namespace

// The outside radiative coefficient follows the surroundings' temperature unless HREXT
// fixes it.
TEST(ConstantesExteriores, CoeficienteRadiacion) {
    ConstantesExteriores k = constantes();
    EXPECT_NEAR(k.hRadiacion(10.0f), 4.634, 5e-4);
    EXPECT_NEAR(k.hRadiacion(10.0f), 4.0 * 0.9 * 5.67e-8 * std::pow(283.15, 3), 0.01);
    k.hrExtLeido = true;
    k.hrExt = 6.0f;
    EXPECT_FLOAT_EQ(k.hRadiacion(10.0f), 6.0f);
    EXPECT_FLOAT_EQ(k.hRadiacion(-20.0f), 6.0f);
}

// The sky view factor splits the surroundings between sky and ground: all sky gives the
// sky's temperature and the sky's diffuse; all ground the air's temperature and the
// ground-reflected global.
TEST(SeriesSuperficie, FactorCieloExtremos) {
    const SeriesClima clima = unaHora(0.0f, 40.0f, 300.0f, 120.0f);
    struct Caso { float F, tRad, difusa; };
    const Caso casos[] = {
        {1.0f, -5.0f, 120.0f},
        {0.0f, 10.0f, 0.2f * (120.0f + 300.0f)},
        {0.5f, 2.5f, 0.5f * 120.0f + 0.5f * 0.2f * 420.0f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.F);
        SombraSuperficie sombra;
        sombra.factorCielo = c.F;
        SeriesSuperficie s;
        s.calcular(clima, Vector3(0, 0, 1), sombra, constantes());
        EXPECT_FLOAT_EQ(s.tRadiante[0], c.tRad);
        EXPECT_NEAR(s.radDifusa[0], c.difusa, 1e-3);
        EXPECT_FLOAT_EQ(s.tAire[0], 10.0f);
        EXPECT_FLOAT_EQ(s.hConvExt[0], 20.0f);
        EXPECT_FLOAT_EQ(s.humedad[0], 0.008f);
        EXPECT_FLOAT_EQ(s.tCieloSup[0], -5.0f);
        EXPECT_NEAR(s.hRadExt[0], constantes().hRadiacion(c.tRad), 1e-6);
    }
}

// Beam on a surface: none below 2 degrees of altitude or with the sun behind it; the
// diffuse is there every hour.
TEST(SeriesSuperficie, SinHaz) {
    struct Caso { const char* nombre; float A, h; Vector3 n; };
    const Caso casos[] = {
        {"sol bajo, horizontal", 0.0f, 1.9f, Vector3(0, 0, 1)},
        {"sol bajo, frente a la pared", 0.0f, 1.5f, Vector3(0, -1, 0)},
        {"sol tras la pared norte", 0.0f, 40.0f, Vector3(0, 1, 0)},
        {"sol del oeste en la pared este", 90.0f, 30.0f, Vector3(1, 0, 0)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        SeriesSuperficie s;
        s.calcular(unaHora(c.A, c.h, 500.0f, 100.0f), c.n, SombraSuperficie(), constantes());
        EXPECT_EQ(s.radDirecta[0], 0.0f);
        EXPECT_EQ(s.anguloIncidencia[0], 0.0f);
        EXPECT_GT(s.radDifusa[0], 0.0f);
    }
}

// A south wall at solar noon receives the direct normal irradiance times the cosine of
// the sun's altitude; its incidence angle is the altitude. Checked at several latitudes
// and days against the noon altitude 90 - |latitude - declination|.
TEST(SeriesSuperficie, HazParedSurMediodia) {
    const float normalDirecta = 800.0f;
    for (double latitud : {28.0, 37.4, 40.4, 43.3})
        for (int dia : {21, 80, 172, 264, 355}) {
            SCOPED_TRACE(testing::Message() << "latitud " << latitud << " dia " << dia);
            const double declinacion = 23.45 * std::sin(2.0 * 3.14159265358979 * (284 + dia) / 365.0);
            const double h = 90.0 - std::fabs(latitud - declinacion);
            const float Ib = float(normalDirecta * std::sin(h * kGrado));
            SeriesSuperficie s;
            s.calcular(unaHora(0.0f, float(h), Ib, 50.0f), Vector3(0, -1, 0), SombraSuperficie(),
                       constantes());
            EXPECT_NEAR(s.radDirecta[0], normalDirecta * std::cos(h * kGrado), 0.05);
            EXPECT_NEAR(s.anguloIncidencia[0], h, 1e-3);
        }
}

// The sunlit table scales the beam unless shading is off; a window also keeps its beam
// without shading and with the obstacles only, and two more diffuse values.
TEST(SeriesSuperficie, SombraYVentana) {
    const SeriesClima clima = unaHora(0.0f, 45.0f, 400.0f, 100.0f);
    SombraSuperficie sombra;
    for (int i = 0; i < TablaSoleamiento::kValores; ++i) {
        sombra.tabla.datos()[i] = 0.25f;
        sombra.tablaObstaculos.datos()[i] = 0.5f;
    }
    sombra.esVentana = true;
    sombra.factorCielo = 0.4f;
    sombra.factorCieloObstaculos = 0.45f;
    SeriesSuperficie s;
    s.calcular(clima, Vector3(0, -1, 0), sombra, constantes());
    const double pleno = 400.0;   // cos 45 / sin 45 = 1
    EXPECT_NEAR(s.radDirecta[0], 0.25 * pleno, 1e-3);
    EXPECT_NEAR(s.radDirectaObstaculos[0], 0.5 * pleno, 1e-3);
    EXPECT_NEAR(s.radDirectaSinSombra[0], pleno, 1e-3);
    EXPECT_NEAR(s.radDifusaObstaculos[0], 0.45f * 100.0f + 0.2f * 0.55f * 500.0f, 1e-3);
    EXPECT_NEAR(s.radDifusaDefecto[0], 0.5f * 100.0f + 0.2f * 0.5f * 500.0f, 1e-3);
    SeriesSuperficie libre;
    libre.calcular(clima, Vector3(0, -1, 0), sombra, constantes(), false);
    EXPECT_NEAR(libre.radDirecta[0], pleno, 1e-3);
}

// The sun's hourly directions are shared by the surfaces of one weather; another weather of
// the same length, or a sun one bit apart, takes its own. Each result equals a first
// computation on a thread of its own.
TEST(SeriesSuperficie, SolDeCadaClima) {
    SombraSuperficie sombra;
    sombra.factorCielo = 0.5f;
    for (int k = 0; k < TablaSoleamiento::kValores; ++k) sombra.tabla.datos()[k] = float(k % 5) / 4.0f;
    const Vector3 normal(0.0f, -0.6f, 0.8f);
    SeriesClima casi = prueba::climaConstante(24, 20.0f, 45.0f, 500.0f, 100.0f);
    casi.azimutSol[7] = std::nextafter(20.0f, 30.0f);
    const SeriesClima climas[] = {prueba::climaConstante(24, 20.0f, 45.0f, 500.0f, 100.0f),
                                  prueba::climaConstante(24, -60.0f, 25.0f, 500.0f, 100.0f), casi,
                                  prueba::climaConstante(24, 20.0f, 45.0f, 500.0f, 100.0f)};
    for (const SeriesClima& clima : climas) {
        SCOPED_TRACE(clima.azimutSol[0]);
        SeriesSuperficie seguida, aparte;
        seguida.calcular(clima, normal, sombra, constantes());
        std::thread([&] { aparte.calcular(clima, normal, sombra, constantes()); }).join();
        EXPECT_EQ(seguida.radDirecta, aparte.radDirecta);
        EXPECT_EQ(seguida.anguloIncidencia, aparte.anguloIncidencia);
        // The beam at 45 degrees of altitude, 20 degrees west of south, on a face tilted to the south.
        const double c = -std::cos(45 * kGrado) * std::sin(20 * kGrado) * 0.0 +
                         std::cos(45 * kGrado) * std::cos(20 * kGrado) * 0.6 + std::sin(45 * kGrado) * 0.8;
        if (&clima == &climas[0]) {
            EXPECT_NEAR(seguida.anguloIncidencia[0], std::acos(c) / kGrado, 1e-3);
        }
    }
}

// One series object serves surface after surface: each result is that of a fresh object,
// nothing left of the surface before (its beam and incidence where this one has no sun, its
// window series, its length).
TEST(SeriesSuperficie, ReutilizadaComoNueva) {
    SombraSuperficie ventana;
    ventana.esVentana = true;
    for (int k = 0; k < TablaSoleamiento::kValores; ++k) ventana.tablaObstaculos.datos()[k] = 0.5f;
    struct Caso {
        const char* nombre;
        SeriesClima clima;
        Vector3 n;
        SombraSuperficie sombra;
    };
    const Caso casos[] = {
        {"ventana al sol", prueba::climaConstante(24, 0.0f, 45.0f, 500.0f, 100.0f), Vector3(0, -1, 0), ventana},
        {"pared a la sombra", prueba::climaConstante(24, 0.0f, 45.0f, 500.0f, 100.0f), Vector3(0, 1, 0), {}},
        {"ventana con el sol bajo", prueba::climaConstante(24, 0.0f, 1.0f, 500.0f, 100.0f), Vector3(0, -1, 0),
         ventana},
        {"cubierta, clima mas corto", prueba::climaConstante(12, 30.0f, 60.0f, 700.0f, 80.0f), Vector3(0, 0, 1), {}},
    };
    SeriesSuperficie reutilizada;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        SeriesSuperficie nueva;
        nueva.calcular(c.clima, c.n, c.sombra, constantes());
        reutilizada.calcular(c.clima, c.n, c.sombra, constantes());
        for (auto serie : {&SeriesSuperficie::radDirecta, &SeriesSuperficie::radDifusa,
                           &SeriesSuperficie::anguloIncidencia, &SeriesSuperficie::tRadiante, &SeriesSuperficie::tAire,
                           &SeriesSuperficie::humedad, &SeriesSuperficie::hConvExt, &SeriesSuperficie::hRadExt,
                           &SeriesSuperficie::tCieloSup, &SeriesSuperficie::radDirectaSinSombra,
                           &SeriesSuperficie::radDirectaObstaculos, &SeriesSuperficie::radDifusaDefecto,
                           &SeriesSuperficie::radDifusaObstaculos})
            EXPECT_EQ(reutilizada.*serie, nueva.*serie);
    }
}

namespace {

// Everything the series of a surface are calculated from: a day of weather with the sun
// up, a window facing the sun with partial shading.
struct EntradasSuperficie {
    SeriesClima clima = prueba::climaConstante(24, 10.0f, 35.0f, 500.0f, 90.0f, 12.0f, -3.0f);
    Vector3 n{0.0f, -0.8f, 0.6f};
    SombraSuperficie sombra;
    ConstantesExteriores k = constantes();
    bool sombrear = true;

    EntradasSuperficie() {
        for (int i = 0; i < TablaSoleamiento::kValores; ++i) {
            sombra.tabla.datos()[i] = 0.5f + 0.005f * float(i);
            sombra.tablaObstaculos.datos()[i] = 0.9f - 0.004f * float(i);
        }
        sombra.factorCielo = 0.6f;
        sombra.esVentana = true;
        sombra.factorCieloObstaculos = 0.7f;
    }

    SeriesSuperficie series() const {
        SeriesSuperficie s;
        s.calcular(clima, n, sombra, k, sombrear);
        return s;
    }
};

}  // namespace

// Surfaces of the same inputs share their series, but any input changes them: each gives,
// bit for bit, the series calculated afresh.
TEST(SeriesSuperficie, RepetidaYDistinta) {
    struct Caso {
        std::string nombre;
        std::function<void(EntradasSuperficie&)> cambio;
    };
    const Caso casos[] = {
        {"aire", [](EntradasSuperficie& e) { e.clima.tSeca[3] += 1.0f; }},
        {"cielo", [](EntradasSuperficie& e) { e.clima.tCielo[3] += 1.0f; }},
        {"directa horizontal", [](EntradasSuperficie& e) { e.clima.radDirectaHor[5] += 10.0f; }},
        {"difusa horizontal", [](EntradasSuperficie& e) { e.clima.radDifusaHor[5] += 10.0f; }},
        {"azimut del sol", [](EntradasSuperficie& e) { e.clima.azimutSol[7] += 5.0f; }},
        {"cenit del sol", [](EntradasSuperficie& e) { e.clima.cenitSol[7] += 5.0f; }},
        {"humedad", [](EntradasSuperficie& e) { e.clima.humedadAbs[0] = 0.01f; }},
        {"orientacion", [](EntradasSuperficie& e) { e.n.x = 0.1f; }},
        {"tabla", [](EntradasSuperficie& e) { e.sombra.tabla.datos()[2] = 0.1f; }},
        {"factor de cielo", [](EntradasSuperficie& e) { e.sombra.factorCielo = 0.5f; }},
        {"no ventana", [](EntradasSuperficie& e) { e.sombra.esVentana = false; }},
        {"tabla de obstaculos", [](EntradasSuperficie& e) { e.sombra.tablaObstaculos.datos()[2] = 0.1f; }},
        {"cielo de obstaculos", [](EntradasSuperficie& e) { e.sombra.factorCieloObstaculos = 0.5f; }},
        {"conveccion", [](EntradasSuperficie& e) { e.k.hcExt = 15.0f; }},
        {"radiacion dada", [](EntradasSuperficie& e) { e.k.hrExtLeido = true; }},
        {"emisividad", [](EntradasSuperficie& e) { e.k.emisividad = 0.8f; }},
        {"reflectancia del suelo", [](EntradasSuperficie& e) { e.k.reflectanciaSuelo = 0.3f; }},
        {"cielo por defecto", [](EntradasSuperficie& e) { e.k.factorCieloDefecto = 0.4f; }},
        {"sin sombrear", [](EntradasSuperficie& e) { e.sombrear = false; }},
    };
    const EntradasSuperficie base;
    const SeriesSuperficie primera = base.series();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EntradasSuperficie otra;
        c.cambio(otra);
        const SeriesSuperficie s = otra.series();
        EXPECT_FALSE(prueba::mismasSeries(s, primera));
        EXPECT_TRUE(prueba::mismasSeries(base.series(), primera));
        MemoriaCalculos::vaciarTodas();
        EXPECT_TRUE(prueba::mismasSeries(otra.series(), s));
    }
}
