// Standard weighting-factor sets chosen by floor weight, and the element orientation.
#include "engine/zonas/FactoresPonderacion.h"
#include "engine/zonas/OrientacionElemento.h"

#include <gtest/gtest.h>

#include <numeric>

using holva::FactoresPonderacion;
using holva::OrientacionElemento;
using Clase = FactoresPonderacion::Clase;

TEST(FactoresPonderacion, ClaseSegunPesoSueloEnLosUmbrales) {
    const struct {
        float peso;
        Clase clase;
    } casos[] = {{244.15f, Clase::ligera}, {244.16f, Clase::media}, {488.3f, Clase::media},
                 {488.31f, Clase::pesada}, {0.0f, Clase::media},    {-5.0f, Clase::media},
                 {0.5f, Clase::ligera},    {1000.0f, Clase::pesada}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.peso);
        EXPECT_EQ(FactoresPonderacion::claseEstandar(c.peso), c.clase);
    }
}

TEST(FactoresPonderacion, ConjuntoEstandarDesdeAreaYConductancia) {
    const float area = 50.0f, sumaUA = 120.0f;
    const struct {
        float peso, w1, solar0, conduccion0, g0, g1, g2;
    } casos[] = {{100.0f, -0.82f, 0.224f, 0.703f, 9.54f, -9.82f, 0.28f},
                 {300.0f, -0.87f, 0.197f, 0.681f, 10.28f, -10.73f, 0.45f},
                 {600.0f, -0.91f, 0.187f, 0.676f, 10.5f, -11.07f, 0.57f}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.peso);
        FactoresPonderacion f(6, 8);
        f.ponEstandar(c.peso, area, sumaUA);
        EXPECT_EQ(f.nW, 2);
        EXPECT_EQ(f.nG, 3);
        EXPECT_FLOAT_EQ(f.w[0], 1.0f);
        EXPECT_FLOAT_EQ(f.w[1], c.w1);
        EXPECT_FLOAT_EQ(f.numSolar[0], c.solar0);
        EXPECT_FLOAT_EQ(f.numConduccion[0], c.conduccion0);
        EXPECT_FLOAT_EQ(f.numIluminacion[0], 0.45f);
        for (const auto* num : {&f.numSolar, &f.numConduccion, &f.numIluminacion})
            EXPECT_NEAR(std::accumulate(num->begin(), num->end(), 0.0f), 1.0f + c.w1, 1e-6);
        EXPECT_NEAR(f.g[0], area * c.g0 + sumaUA, 1e-3);
        EXPECT_NEAR(f.g[1], area * c.g1 + c.w1 * sumaUA, 1e-3);
        EXPECT_NEAR(f.g[2], area * c.g2, 1e-3);
        EXPECT_EQ(f.g[3], 0.0f);
        // In steady state the air exchanges heat only through the exterior conductance.
        EXPECT_NEAR(f.g[0] + f.g[1] + f.g[2], sumaUA * (1.0f + c.w1), 1e-2);
    }
}

TEST(OrientacionElemento, InclinacionYAzimutDesdeLaNormal) {
    const float r = 0.70710678f;
    const struct {
        float x, y, z, inclinacion, azimut;
    } casos[] = {{0, 1, 0, 90, 0},     {1, 0, 0, 90, 90},    {0, -1, 0, 90, 180}, {-1, 0, 0, 90, 270},
                 {0, 0, 1, 0, 270},    {0, 0, -1, 180, 270}, {r, 0, r, 45, 90},   {r, 0, -r, 135, 90},
                 {r, r, 0, 90, 45},    {-r, -r, 0, 90, 225}, {-r, r, 0, 90, 315}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y << " " << c.z);
        const auto o = OrientacionElemento::desdeNormal(c.x, c.y, c.z);
        EXPECT_NEAR(o.inclinacion, c.inclinacion, 1e-3);
        EXPECT_NEAR(o.azimut, c.azimut, 1e-3);
    }
}
