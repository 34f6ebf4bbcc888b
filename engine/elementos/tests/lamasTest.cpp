#include "engine/elementos/lamas.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace holva;

namespace {

struct Lamas {
    float ancho, distancia, angulo;
    bool vertical;
};
const Lamas geometrias[] = {
    {0.05f, 0.04f, 0.0f, false}, {0.05f, 0.04f, 30.0f, false}, {0.08f, 0.06f, -45.0f, false},
    {0.025f, 0.02f, 60.0f, false}, {0.05f, 0.04f, 20.0f, true},  {0.1f, 0.1f, -70.0f, true},
};

template <class M, class L>
void comprobarRecinto(const M& f, const L& longitud) {
    const size_t n = longitud.size();
    for (size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        double suma = 0;
        for (size_t j = 0; j < n; ++j) {
            suma += f[i][j];
            EXPECT_GE(f[i][j], -1e-9);
            EXPECT_NEAR(longitud[i] * f[i][j], longitud[j] * f[j][i], 1e-9) << "j = " << j;
        }
        EXPECT_NEAR(suma, 1.0, 1e-9);
        EXPECT_EQ(f[i][i], 0.0);
    }
}

}  // namespace

// Crossed strings: every row sums to 1 and A_i F_ij = A_j F_ji, whole and split slats.
TEST(lamas, FactoresDeFormaSumanUnoYSonReciprocos) {
    for (const auto& g : geometrias) {
        SCOPED_TRACE(::testing::Message() << g.ancho << " " << g.distancia << " " << g.angulo << " " << g.vertical);
        lamas l(g.ancho, g.distancia, g.angulo, 40, 70, 0.1f, 0.6f, g.vertical);
        comprobarRecinto(l.factoresForma4(), l.longitudes4());
        for (float parte : {0.1f, 0.5f, 0.9f}) {
            SCOPED_TRACE(parte);
            comprobarRecinto(l.factoresForma6(parte * g.ancho), l.longitudes6(parte * g.ancho));
        }
    }
}

// Vertical slats see the slat angle with its sign inverted.
TEST(lamas, LasVerticalesInviertenElAngulo) {
    lamas v(0.05f, 0.04f, 25, 40, 70, 0, 0.5f, true), h(0.05f, 0.04f, -25, 40, 70, 0, 0.5f, false);
    const auto fv = v.factoresForma4(), fh = h.factoresForma4();
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = 0; j < 4; ++j) EXPECT_DOUBLE_EQ(fv[i][j], fh[i][j]);
}

// Black slats let through only what sees the back opening.
TEST(lamas, LamasNegrasDejanPasarLoQueVeLaAbertura) {
    lamas l(0.05f, 0.04f, 30, 40, 70, 0, 0, false);
    l.ponOrientacion(180);
    EXPECT_NEAR(l.dameFactorDifuso(), l.factoresForma4()[2][0], 1e-6);
    // Reflecting slats pass more, never more than everything.
    lamas r(0.05f, 0.04f, 30, 40, 70, 0.2f, 0.7f, false);
    r.ponOrientacion(180);
    EXPECT_GT(r.dameFactorDifuso(), l.dameFactorDifuso());
    EXPECT_LT(r.dameFactorDifuso(), 1.0f);
}

// The sun behind the blind or below the horizon gives nothing.
TEST(lamas, SolDetrasDeLasLamasDaCero) {
    struct Caso { float cenit, azimut; };
    const Caso casos[] = {{40, 95}, {40, -120}, {40, 180}, {95, 0}, {120, 10}};
    for (bool vertical : {false, true}) {
        lamas l(0.05f, 0.04f, 0, 40, 70, 0.1f, 0.6f, vertical);
        l.ponOrientacion(180);
        for (const auto& c : casos) {
            SCOPED_TRACE(::testing::Message() << vertical << " " << c.cenit << " " << c.azimut);
            EXPECT_EQ(l.factorDirectoPosicion(c.cenit, c.azimut), 0.0f);
        }
    }
}

// A beam in front of the blind: between 0 and 1, and black slats pass only the straight part.
TEST(lamas, FactorDirectoEnElIntervalo) {
    for (const auto& g : geometrias) {
        SCOPED_TRACE(::testing::Message() << g.ancho << " " << g.angulo << " " << g.vertical);
        lamas l(g.ancho, g.distancia, g.angulo, 40, 70, 0.1f, 0.6f, g.vertical);
        lamas negras(g.ancho, g.distancia, g.angulo, 40, 70, 0, 0, g.vertical);
        l.ponOrientacion(180);
        negras.ponOrientacion(180);
        for (float cenit = 5; cenit < 90; cenit += 10)
            for (float azimut = -80; azimut < 90; azimut += 20) {
                const float f = l.factorDirectoPosicion(cenit, azimut);
                EXPECT_GE(f, 0.0f);
                EXPECT_LE(f, 1.0f);
                EXPECT_NEAR(negras.factorDirectoPosicion(cenit, azimut),
                            negras.calcularGeometria(cenit, azimut).f, 1e-6);
            }
    }
}

TEST(lamas, ColumnasDeLaTabla) {
    struct Caso { int muestras, columnas; };
    for (const Caso c : {Caso{70, 10}, Caso{75, 10}, Caso{13, 2}, Caso{14, 2}, Caso{21, 3}}) {
        SCOPED_TRACE(c.muestras);
        EXPECT_EQ(lamas(0.05f, 0.04f, 0, 40, c.muestras, 0, 0.5f, false).dameColumnas(), c.columnas);
    }
}

// Hours before the first or after the last day fraction give 0; midday on a south
// window with open horizontal slats lets some beam through.
TEST(lamas, FactorDeUnaHoraDelAno) {
    lamas l(0.05f, 0.05f, 0, 40, 70, 0.1f, 0.6f, false);
    l.ponOrientacion(180);
    const int dia = 24 * 171;   // 21 June
    EXPECT_EQ(l.dameFactorDirecto(dia + 2), 0.0f);
    EXPECT_EQ(l.dameFactorDirecto(dia + 23), 0.0f);
    const float mediodia = l.dameFactorDirecto(24 * 10 + 12);
    EXPECT_GT(mediodia, 0.0f);
    EXPECT_LE(mediodia, 1.0f);
}
