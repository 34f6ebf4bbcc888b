#include "engine/elementos/FraccionSoleada.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace holva;

namespace {

const double pi = std::acos(-1.0);
constexpr double e2 = 0.001;   // clearance of the shading surfaces from the window edges, m

GeometriaVentana ventana(float ancho, float alto) {
    GeometriaVentana g{};
    g[0] = ancho;
    g[1] = alto;
    g[8] = g[13] = g[18] = 90;
    return g;
}

}  // namespace

// A full-width overhang of depth d with the sun in the window's normal plane at profile
// angle b shades a band of height d tan b below the overhang's edge.
TEST(FraccionSoleada, VoladizoDaLaAlturaAnalitica) {
    const float ancho = 2.0f, alto = 1.5f;
    struct Caso { float profundidad, altura, perfil; };
    const Caso casos[] = {{0.5f, 0, 10}, {0.5f, 0, 30}, {0.5f, 0.2f, 45}, {0.8f, 0.1f, 60}, {1.0f, 0, 70}};
    for (const auto& c : casos) {
        SCOPED_TRACE(::testing::Message() << c.profundidad << " " << c.altura << " " << c.perfil);
        GeometriaVentana g = ventana(ancho, alto);
        g[3] = c.profundidad;
        g[5] = c.altura;
        const double b = c.perfil * pi / 180;
        const double sombra = std::clamp(c.profundidad * std::tan(b) - c.altura - e2, 0.0, double(alto));
        EXPECT_NEAR(calcularFraccionSoleada(0, float(std::sin(b)), float(std::cos(b)), g), 1 - sombra / alto, 1e-4);
    }
}

// The overhang's drop hangs below its edge and shades as a band of its own.
TEST(FraccionSoleada, FaldonDelVoladizo) {
    GeometriaVentana g = ventana(1.0f, 1.0f);
    g[3] = 0.3f;
    g[4] = 0.2f;
    const double b = 30 * pi / 180;
    const double sombra = 0.3 * std::tan(b) + 0.2 - e2;
    EXPECT_NEAR(calcularFraccionSoleada(0, float(std::sin(b)), float(std::cos(b)), g), 1 - sombra, 1e-4);
}

// The sun straight on the window: reveals, fins and overhang project onto their bases.
// A drop hanging in front of the window still shades its own height.
TEST(FraccionSoleada, SolNormalDaUno) {
    GeometriaVentana g = ventana(1.2f, 1.4f);
    g[2] = 0.15f;
    g[3] = 0.6f;
    g[9] = g[14] = 0.4f;
    EXPECT_FLOAT_EQ(calcularFraccionSoleada(0, 0, 1, g), 1.0f);
    g[4] = 0.1f;
    EXPECT_NEAR(calcularFraccionSoleada(0, 0, 1, g), 1 - (0.1 - e2) / 1.4, 1e-4);
}

// A fin of depth d at distance c from the window's edge, with the sun in the horizontal
// plane at angle a off the normal on the fin's side, shades a strip d tan a - c. Left
// and right fins mirror each other.
TEST(FraccionSoleada, AletasIzquierdaYDerechaSonSimetricas) {
    const float ancho = 1.6f, alto = 1.2f;
    for (float a : {15.0f, 35.0f, 55.0f}) {
        SCOPED_TRACE(a);
        const float sx = float(std::sin(a * pi / 180)), sz = float(std::cos(a * pi / 180));
        GeometriaVentana izquierda = ventana(ancho, alto), derecha = ventana(ancho, alto);
        izquierda[9] = 0.3f;
        izquierda[10] = 0.05f;
        derecha[14] = 0.3f;
        derecha[15] = 0.05f;
        const float fi = calcularFraccionSoleada(-sx, 0, sz, izquierda);
        const float fd = calcularFraccionSoleada(sx, 0, sz, derecha);
        EXPECT_NEAR(fi, fd, 1e-6);
        const double sombra = std::clamp(0.3 * sx / sz - 0.05 - e2, 0.0, double(ancho));
        EXPECT_NEAR(fi, 1 - sombra / ancho, 1e-4);
        // The sun on the other side leaves the window clear.
        EXPECT_FLOAT_EQ(calcularFraccionSoleada(sx, 0, sz, izquierda), 1.0f);
        EXPECT_FLOAT_EQ(calcularFraccionSoleada(-sx, 0, sz, derecha), 1.0f);
    }
}

// The reveal of setback s shades a strip s tan a on the side away from the sun, left
// and right alike (the horizontal sun component is signed).
TEST(FraccionSoleada, RetranqueoAmbosLados) {
    const float ancho = 1.0f, alto = 1.0f, retranqueo = 0.1f;
    GeometriaVentana g = ventana(ancho, alto);
    g[2] = retranqueo;
    const double a = 30 * pi / 180;
    const double esperado = 1 - (retranqueo * std::tan(a) - e2) / ancho;
    EXPECT_NEAR(calcularFraccionSoleada(float(std::sin(a)), 0, float(std::cos(a)), g), esperado, 1e-4);
    EXPECT_NEAR(calcularFraccionSoleada(-float(std::sin(a)), 0, float(std::cos(a)), g), esperado, 1e-4);
    // Top and side reveals together leave a rectangle.
    const float sx = 0.3f, sy = 0.4f, sz = std::sqrt(1 - sx * sx - sy * sy);
    const double w = ancho - (retranqueo * sx / sz - e2), h = alto - (retranqueo * sy / sz - e2);
    EXPECT_NEAR(calcularFraccionSoleada(sx, sy, sz, g), w * h / (ancho * alto), 1e-4);
}

TEST(FraccionSoleada, SinSolEnLaVentana) {
    GeometriaVentana g = ventana(1.0f, 1.0f);
    g[2] = 0.5f;
    // A deep reveal with a grazing sun covers the whole window.
    EXPECT_EQ(calcularFraccionSoleada(0.0f, 0.99f, 0.1411f, g), 0.0f);
    // The sun in the window plane or behind it.
    EXPECT_EQ(calcularFraccionSoleada(1.0f, 0.0f, 0.0f, g), 0.0f);
    EXPECT_EQ(calcularFraccionSoleada(0.0f, 0.6f, -0.8f, g), 0.0f);
}
