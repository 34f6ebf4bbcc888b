// Interior radiation shares of a zone's elements.
#include "engine/zonas/RepartoRadiacion.h"

#include "engine/nucleo/FinCalculo.h"
#include "engine/nucleo/RegistroCalculo.h"

#include <gtest/gtest.h>

#include <numeric>

using holva::FinCalculo;
using holva::RegistroCalculo;
using holva::RepartoRadiacion;

TEST(RepartoRadiacion, OrientacionCardinalEnMarcoSur) {
    const struct {
        float azimut;
        int cardinal;
    } casos[] = {{0, 180}, {45, 180}, {45.5f, 270}, {135, 270}, {136, 0}, {225, 0}, {226, 90}, {315, 90}, {316, 180}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.azimut);
        EXPECT_EQ(RepartoRadiacion::orientacionCardinal(c.azimut), c.cardinal);
    }
    EXPECT_EQ(RepartoRadiacion::orientacionesVentanas({350, 180, 10, 100, 200}), (std::vector<int>{0, 180, 270}));
    EXPECT_TRUE(RepartoRadiacion::orientacionesVentanas({}).empty());
}

TEST(RepartoRadiacion, RepartoAproximadoPorSueloYMuebles) {
    RegistroCalculo registro;
    const std::vector<RepartoRadiacion::Superficie> superficies{
        {30, 1, true}, {10, 1, true}, {20, 1, false}, {60, 1, false}};
    const struct {
        float fs, ff;
        std::vector<float> reparto;
    } casos[] = {{0.6f, 0.0f, {0.45f, 0.15f, 0.1f, 0.3f}}, {1.0f, 0.5f, {0.75f, 0.25f, 0.0f, 0.0f}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fs);
        const auto r = RepartoRadiacion::repartoAproximado(superficies, c.fs, c.ff, true, "Z", registro);
        ASSERT_EQ(r.size(), c.reparto.size());
        for (size_t i = 0; i < r.size(); ++i) EXPECT_NEAR(r[i], c.reparto[i], 1e-6);
    }
}

TEST(RepartoRadiacion, ZonaSinSuelo) {
    RegistroCalculo registro;
    const std::vector<RepartoRadiacion::Superficie> superficies{{20, 1, false}, {60, 2, false}};
    try {
        RepartoRadiacion::repartoAproximado(superficies, 0.6f, 0.0f, true, "P01_E01", registro);
        FAIL() << "a habitable zone needs a floor";
    } catch (const FinCalculo& e) {
        EXPECT_NE(std::string(e.what()).find("La zona P01_E01 no tiene definido ning\xFAn suelo"), std::string::npos);
    }
    const auto r = RepartoRadiacion::repartoAproximado(superficies, 0.6f, 0.0f, false, "P01_E01", registro);
    EXPECT_NEAR(r[0], 0.4f * 20 / 140, 1e-6);
    EXPECT_NEAR(r[1], 0.4f * 60 / 140, 1e-6);
}

TEST(RepartoRadiacion, NormalizacionConMuebles) {
    // Groups 0-3 walls, 4 floor, 5 roof, 6 one window orientation, 7 furniture.
    const std::vector<float> r0{1, 1, 1, 1, 4, 1, 1, 0.5f};
    const std::vector<float> r1{2, 0, 2, 0, 4, 2, 0, 0.3f};
    const std::vector<int> grupo{0, 2, 4, 4, 5, 6};
    const std::vector<int> categoria{1, 1, 3, 3, 2, 4};
    for (int tipo : {0, 1, 2}) {
        SCOPED_TRACE(tipo);
        const auto r = RepartoRadiacion::normalizarReparto(tipo, true, r0, r1, grupo, categoria, 2);
        EXPECT_NEAR(std::accumulate(r.begin(), r.end(), 0.0f), 1.0f, 1e-6);
        EXPECT_FLOAT_EQ(r[2], r[3]);
    }
    const auto solar = RepartoRadiacion::normalizarReparto(0, true, r0, r1, grupo, categoria, 2);
    // Furniture adds nothing to the solar shares: floors 4/10 each of 12/10 in total.
    EXPECT_NEAR(solar[2], 0.4f / 1.2f, 1e-6);
    const auto area = RepartoRadiacion::normalizarReparto(1, true, r0, r1, grupo, categoria, 2);
    // Floors 0.4 + 0.3/2 each, out of 0.2 + 0.2 + 0.55 + 0.55 + 0.2 + 0.
    EXPECT_NEAR(area[2], 0.55f / 1.7f, 1e-6);
}
