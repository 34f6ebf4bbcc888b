#include "engine/flujos/Properties.h"

#include <gtest/gtest.h>

namespace holva {
namespace {

TEST(Properties, AireYLeyes) {
    const Properties p;
    EXPECT_NEAR(p.getDiffusivity(), 2.116e-5f, 1e-8);
    EXPECT_FLOAT_EQ(p.getSpecificHeat(), 1006.1f);
    for (float t : {273.15f, 295.0f, 320.0f}) {
        SCOPED_TRACE(t);
        // The state law and the pressure law agree: air at its own density is at 1 atm.
        EXPECT_NEAR(Properties::pressure(t, Properties::density(t)), 0.0f, 0.05f);
    }
    EXPECT_NEAR(Properties::density(295.0f), 1.1988f, 1e-4);
}

// Film coefficients: none without a temperature difference on a horizontal face,
// Churchill-Chu's conduction limit on a vertical one, and more with a larger difference.
TEST(Properties, CoeficientesDePelicula) {
    const Properties p;
    EXPECT_EQ(p.hHorizontal(0, 295.0f, 295.0f, 1.0f), 0.0f);
    EXPECT_NEAR(p.hVertical(295.0f, 295.0f, 2.5f), 0.02564f * 0.825f * 0.825f / 2.5f, 1e-6);
    EXPECT_GT(p.hVertical(295.0f, 305.0f, 2.5f), p.hVertical(295.0f, 297.0f, 2.5f));
    // A warm floor below cooler air is unstable: the larger of the two laws at these Ra.
    const float inestable = p.hHorizontal(1, 295.0f, 300.0f, 1.0f);
    const float estable = p.hHorizontal(0, 295.0f, 300.0f, 1.0f);
    EXPECT_GT(inestable, 0.0f);
    EXPECT_NE(inestable, estable);
}

TEST(Clock, HorasYMinutos) {
    struct Caso { float hora; int h, m; };
    const Caso casos[] = {{9.5f, 9, 30}, {0.0f, 0, 0}, {23.75f, 23, 45}, {96.0f, 96, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.hora);
        int h = -1, m = -1;
        Clock::splitHour(c.hora, h, m);
        EXPECT_EQ(h, c.h);
        EXPECT_EQ(m, c.m);
    }
}

}  // namespace
}  // namespace holva
