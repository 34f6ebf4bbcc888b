// Climate condensing: sun position, monthly figures and whole-year checks.
#include "refgen/Meteo.h"

#include "engine/nucleo/FinCalculo.h"

#include "climate/possol.h"

#include <gtest/gtest.h>

#include <cstdio>

using holva::FinCalculo;

// Declination on 21 June and the zenith at solar noon at latitude 40.
TEST(Meteo, DeclinacionYCenitAlMediodia) {
    possol sol;
    float salida, puesta, az, alt, cenit;
    sol.calcularHorasSol(40.0f, 6, 21, salida, puesta);
    EXPECT_NEAR(sol.dameDeclinacion(), 23.4498, 1e-3);
    sol.alturaAzimutSol(40.0f, 6, 21, 12.0f, az, alt, cenit);
    EXPECT_NEAR(cenit, 16.55, 0.01);
}

namespace {

std::string anoTexto(int horas, float t) {
    std::string s = "Clima de prueba\n40.0 -3.7\n";
    char b[200];
    for (int i = 0; i < horas; ++i) {
        int m, d;
        Meteo::dameMesDia(i, m, d);
        const int h = i % 24;
        const bool dia = h >= 8 && h <= 17;
        std::snprintf(b, sizeof b, "%d %d %d %.1f 0 %d %d 0.008 0 0 0 0 %d\n", m + 1, d + 1, h + 1, t,
                      dia ? 300 : 0, dia ? 100 : 0, dia ? 40 : 90);
        s += b;
    }
    return s;
}

}  // namespace

TEST(Meteo, MediasMensuales) {
    Meteo m;
    m.leerTextoDesde(anoTexto(8760, 20.0f), "a.met");
    Meteo::Mensual inv, ver, cl, hs;
    m.calcularMedias(inv, ver, cl, hs);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(inv[i], 0.0f);
        EXPECT_EQ(ver[i], 0.0f);
    }
    EXPECT_EQ(hs[0], 31 * 10);    // ten hours of diffuse light a day
    EXPECT_EQ(hs[1], 28 * 10);
    EXPECT_GT(cl[0], 0.0f);
    EXPECT_LE(cl[0], hs[0]);

    Meteo f;
    f.leerTextoDesde(anoTexto(8760, 10.0f), "b.met");
    f.calcularMedias(inv, ver, cl, hs);
    EXPECT_NEAR(inv[0], 31 * 10.0, 1e-3);   // 10 degrees below 20 all month
    EXPECT_FLOAT_EQ(ver[6], 0.0f);
    int mes, dia;
    Meteo::dameMesDia(8759, mes, dia);
    EXPECT_EQ(mes, 11);
    EXPECT_EQ(dia, 30);
}

TEST(Meteo, UnAnoIncompletoOIlegibleEsUnError) {
    struct C { const char* nombre; std::string texto; };
    std::string malo = anoTexto(8760, 20.0f);
    malo.replace(malo.find("1 1 1 "), 6, "x y z ");
    const C casos[] = {{"vacio", ""}, {"corto", anoTexto(8759, 20.0f)}, {"ilegible", malo},
                       {"sin latitud", "cabecera\n"}};
    for (const C& c : casos) {
        SCOPED_TRACE(c.nombre);
        Meteo m;
        try {
            m.leerTextoDesde(c.texto, "x.met");
            FAIL();
        } catch (const FinCalculo& e) {
            EXPECT_EQ(e.dameCodigo(), 3);
        }
    }
    Meteo m;
    EXPECT_THROW(m.leer(std::string(ZENDA_TEST_TMP) + "/noexiste.bin"), FinCalculo);
    EXPECT_THROW(m.leer(std::string(ZENDA_TEST_TMP) + "/noexiste.met"), FinCalculo);
}
