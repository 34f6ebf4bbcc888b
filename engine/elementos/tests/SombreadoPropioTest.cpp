#include "engine/elementos/FraccionSoleada.h"
#include "engine/exterior/SombrasRecinto.h"
#include "engine/exterior/tests/GeometriaPrueba.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace holva;

namespace {

// The sunlit table of a 1 m x 1 m window facing south, alone in its enclosure, with its
// own devices from the 16-value record.
struct VentanaSur {
    prueba::Poligonos p;
    std::unique_ptr<SombrasRecinto> sombras;
    Mattrix m;

    explicit VentanaSur(const std::array<float, 16>& registro) {
        p.anadir({{0, 0, 1}, {1, 0, 1}, {1, 0, 2}, {0, 0, 2}});
        SombrasRecinto::Ventanas v;
        v.indices = {0};
        v.datos = {registro};
        v.sombreado = [](float ch, float cv, float cn, const float* r) {
            return calcularFraccionSoleada(ch, cv, cn, r);
        };
        sombras = std::make_unique<SombrasRecinto>(p.todas(), SombrasRecinto::Malla{11, 7, 3, 3}, v);
        m.ponRecinto(sombras->dameRecinto());
        m.calcularConPuntos(7, 11, 0, 3);
        m.aplicarSombreadoPropio(0, registro.data(), v.sombreado);
    }
};

}  // namespace

// A long overhang of depth d at the top edge leaves lit 1 - d tan(profile) / H of the
// window, the profile angle read in the window's vertical plane (within 2 mm of height:
// the shading routine separates coincident edges by up to 1 mm).
TEST(SombreadoPropio, VoladizoLargo) {
    // WIDTH 1, HEIGHT 1, OVERHANG-A 5, -B 0, -D 0.5, -ANGLE 90, -W 11, no fins, no setback.
    VentanaSur v({1, 1, 5, 0, 0.5f, 90, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    for (int i = 1; i < 6; ++i)
        for (int j = 1; j < 5; ++j) {   // directions above the window's horizontal
            SCOPED_TRACE(testing::Message() << "nodo " << i << "," << j);
            const double a = 3.14159265358979 / 12.0 * i, f = 3.14159265358979 / 5.0 * j;
            const double sv = std::cos(a) * std::sin(f), sn = std::sin(a);
            const double esperado = std::max(0.0, 1.0 - 0.5 * sv / sn);
            EXPECT_NEAR(v.m.dameTabla()[size_t(i * 11 + j)], esperado, 2e-3);
        }
}

// A fin on the window's left (west, for a window facing south) shades suns from the west
// only; one on the right, suns from the east only.
TEST(SombreadoPropio, AletasIzquierdaYDerecha) {
    // Fins 1 m deep at the window's edges over its height.
    VentanaSur izquierda({1, 1, 0, 0, 0, 90, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0});
    VentanaSur derecha({1, 1, 0, 0, 0, 90, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0});
    int oeste = 0, este = 0;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 11; ++j) {
            SCOPED_TRACE(testing::Message() << "nodo " << i << "," << j);
            const float x = izquierda.m.direccion(i, j, 0).x;
            const float fi = izquierda.m.dameTabla()[size_t(i * 11 + j)];
            const float fd = derecha.m.dameTabla()[size_t(i * 11 + j)];
            if (x > 0.05f) {
                EXPECT_FLOAT_EQ(fi, 1.0f);
                EXPECT_LT(fd, 1.0f);
                ++este;
            }
            if (x < -0.05f) {
                EXPECT_LT(fi, 1.0f);
                EXPECT_FLOAT_EQ(fd, 1.0f);
                ++oeste;
            }
        }
    EXPECT_GT(este, 10);
    EXPECT_GT(oeste, 10);
}
