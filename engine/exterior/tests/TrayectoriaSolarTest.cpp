// The sun's path sampled for the interior tracing: representative days, sun positions and
// the weights of an hour.
#include "engine/exterior/TrayectoriaSolar.h"
#include "engine/nucleo/FinCalculo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

using namespace holva;

namespace {

const double kGrados = std::acos(-1.0) / 180.0;

// Noon altitude by the declination formula, independent of the tracer's sun.
double alturaMediodia(double latitud, int diaAno) {
    const double declinacion = 23.45 * std::sin(2 * std::acos(-1.0) * (diaAno + 1 + 284) / 365.0);
    return 90.0 - std::fabs(latitud - declinacion);
}

}  // namespace

TEST(TrayectoriaSolar, DiaMes) {
    struct Caso { int diaAno, mes, dia; };
    for (const Caso& c : {Caso{0, 1, 1}, Caso{31, 2, 1}, Caso{58, 2, 28}, Caso{59, 3, 1}, Caso{171, 6, 21},
                          Caso{354, 12, 21}, Caso{364, 12, 31}}) {
        SCOPED_TRACE(c.diaAno);
        int mes = 0, dia = 0;
        TrayectoriaSolar::diaMes(c.diaAno, mes, dia);
        EXPECT_EQ(mes, c.mes);
        EXPECT_EQ(dia, c.dia);
    }
}

// Level j of D takes the day between 21 June and 21 December whose normalised noon
// altitude is nearest to j / (D - 1): 21 December at the bottom, 21 June at the top.
TEST(TrayectoriaSolar, DiasRepresentativos) {
    for (float latitud : {28.0f, 40.0f, 43.5f}) {
        SCOPED_TRACE(latitud);
        const TrayectoriaSolar t(latitud, 7, 49);
        ASSERT_EQ(t.dameNumeroDias(), 7);
        EXPECT_EQ(t.dameDia(0), 354);
        EXPECT_EQ(t.dameDia(6), 171);
        const double hw = alturaMediodia(latitud, 354), hs = alturaMediodia(latitud, 171);
        for (int d = 0; d < 7; ++d) {
            SCOPED_TRACE(d);
            if (d > 0) {
                EXPECT_LT(t.dameDia(d), t.dameDia(d - 1));
            }
            const double c = (alturaMediodia(latitud, t.dameDia(d)) - hw) / (hs - hw);
            EXPECT_NEAR(c, d / 6.0, 0.02);
        }
    }
}

// Seven positions per day spread over its daylight: above the horizon, east in the morning
// and west in the afternoon in mirror image, due south at noon.
TEST(TrayectoriaSolar, PosicionesDelSol) {
    const TrayectoriaSolar t(40.0f, 7, 50);
    ASSERT_EQ(t.damePosicionesPorDia(), 7);   // rounded down to a multiple of the days
    for (int d = 0; d < 7; ++d)
        for (int j = 0; j < 7; ++j) {
            SCOPED_TRACE(testing::Message() << d << " " << j);
            const Vector3& u = t.dameVectorSol(d * 7 + j);
            EXPECT_NEAR(u.productoEscalar(u), 1.0, 1e-5);
            EXPECT_GT(u.z, 0.0f);
            const Vector3& espejo = t.dameVectorSol(d * 7 + 6 - j);
            EXPECT_NEAR(u.x, -espejo.x, 1e-3);
            EXPECT_NEAR(u.z, espejo.z, 1e-3);
            if (j < 3) {
                EXPECT_GT(u.x, 0.0f);
            }
        }
    // Noon on 21 June: altitude 90 - 40 + 23.45.
    const Vector3& noon = t.dameVectorSol(6 * 7 + 3);
    EXPECT_NEAR(std::asin(noon.z) / kGrados, 73.45, 0.05);
    EXPECT_NEAR(noon.x, 0.0, 1e-3);
}

// An hour's weights: none at night, otherwise non-negative and summing 1; at a traced
// position's time all on it (21 June at noon too, the top of the levels); before the
// first traced position of a day the nearest one holds.
TEST(TrayectoriaSolar, PesosDeUnaHora) {
    const TrayectoriaSolar t(40.0f, 7, 49);
    EXPECT_TRUE(t.pesosHora(1, 15, 0.5f).empty());
    EXPECT_TRUE(t.pesosHora(7, 1, 23.5f).empty());
    for (const auto& [mes, dia, hora] : {std::tuple{1, 15, 10.5f}, {3, 21, 12.0f}, {6, 21, 7.5f}, {9, 30, 16.5f},
                                         {12, 21, 13.5f}, {12, 31, 8.5f}}) {
        SCOPED_TRACE(testing::Message() << dia << "/" << mes << " " << hora);
        const auto p = t.pesosHora(mes, dia, hora);
        ASSERT_FALSE(p.empty());
        double s = 0.0;
        for (const auto& w : p) {
            EXPECT_GE(w.peso, 0.0);
            EXPECT_GE(w.posicion, 0);
            EXPECT_LT(w.posicion, t.dameNumeroPosiciones());
            s += w.peso;
        }
        EXPECT_NEAR(s, 1.0, 1e-12);
    }
    auto pesoEn = [](const std::vector<TrayectoriaSolar::Peso>& p, int i) {
        double s = 0.0;
        for (const auto& w : p) s += w.posicion == i ? w.peso : 0.0;
        return s;
    };
    EXPECT_NEAR(pesoEn(t.pesosHora(6, 21, 12.0f), 6 * 7 + 3), 1.0, 1e-3);
    EXPECT_NEAR(pesoEn(t.pesosHora(12, 21, 12.0f), 3), 1.0, 1e-3);
    EXPECT_NEAR(pesoEn(t.pesosHora(12, 21, 7.6f), 0), 1.0, 1e-9);   // just after sunrise
}

// Where the sun does not rise on some representative days there is no position and no
// weight; too few days or positions is refused.
TEST(TrayectoriaSolar, LatitudesPolaresYErrores) {
    const TrayectoriaSolar t(80.0f, 7, 49);
    EXPECT_EQ(t.dameVectorSol(0).z, 0.0f);
    EXPECT_TRUE(t.pesosHora(12, 21, 12.0f).empty());
    EXPECT_FALSE(t.pesosHora(6, 21, 12.0f).empty());
    EXPECT_THROW(TrayectoriaSolar(40.0f, 1, 49), FinCalculo);
    EXPECT_THROW(TrayectoriaSolar(40.0f, 7, 10), FinCalculo);
}
