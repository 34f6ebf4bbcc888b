#include "engine/exterior/TablaSoleamiento.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace holva;

namespace {

TablaSoleamiento llena(float v) {
    TablaSoleamiento t;
    for (int i = 0; i < TablaSoleamiento::kValores; ++i) t.datos()[i] = v;
    return t;
}

}  // namespace

// The sky view factor integrates the table over the hemisphere the surface sees.
TEST(TablaSoleamiento, FactorCielo) {
    const TablaSoleamiento unos = llena(1.0f), ceros = llena(0.0f);
    EXPECT_NEAR(unos.calcularFactorCielo(Vector3(0, 0, 1)), 0.99428, 1e-5);
    EXPECT_FLOAT_EQ(ceros.calcularFactorCielo(Vector3(0, 0, 1)), 0.0f);
    // All weights 1: the same sum for a horizontal surface (no node lies in its plane but
    // those of altitude 0, whose sine is 0).
    EXPECT_NEAR(unos.calcularFactorCielo(Vector3(0, 0, 1), true), 0.99428, 1e-5);
    // A vertical surface: the in-plane nodes count half.
    EXPECT_LT(unos.calcularFactorCielo(Vector3(0, -1, 0)),
              unos.calcularFactorCielo(Vector3(0, -1, 0), true));
}

// A table of ones reads 1 for every sun; a table of zeros gives no sun.
TEST(TablaSoleamiento, TablasUniformes) {
    const TablaSoleamiento unos = llena(1.0f), ceros = llena(0.0f);
    for (float A = -180.0f; A <= 360.0f; A += 17.0f)
        for (float h = 0.0f; h <= 90.0f; h += 7.5f) {
            SCOPED_TRACE(testing::Message() << "A=" << A << " h=" << h);
            EXPECT_NEAR(unos.fraccionSoleada(A, h), 1.0f, 1e-6);
            EXPECT_NEAR(ceros.fraccionSoleada(A, h), 0.0f, 1e-6);
        }
}

// The lookup is bilinear between the nodes around the sun; at a node it is the node.
TEST(TablaSoleamiento, Interpolacion) {
    TablaSoleamiento t;
    for (int a = 0; a < TablaSoleamiento::kAzimuts; ++a)
        for (int e = 0; e < TablaSoleamiento::kAlturas; ++e)
            t.datos()[e + 7 * a] = float(a) + 0.1f * float(e);
    struct Caso { float A, h, esperado; };
    const Caso casos[] = {
        {36.0f, 15.0f, 1.1f},     // a node
        {18.0f, 15.0f, 0.6f},     // half way in azimuth
        {36.0f, 22.5f, 1.15f},    // half way in altitude, azimuth exactly on a node
        {54.0f, 7.5f, 1.55f},     // both
        {-36.0f, 30.0f, 9.2f},    // azimuth brought into [0, 360)
        {342.0f, 90.0f, 10.1f},   // last azimuth interval, zenith
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "A=" << c.A << " h=" << c.h);
        EXPECT_NEAR(t.fraccionSoleada(c.A, c.h), c.esperado, 1e-4);
    }
}
