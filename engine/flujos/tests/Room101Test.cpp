#include "engine/flujos/Room101.h"

#include <gtest/gtest.h>

namespace holva {
namespace {

TEST(Room101, Convergencia) {
    struct Caso { const char* nombre; std::vector<float> viejo, nuevo; float tolerancia, ratio; bool convergido; };
    const Caso casos[] = {
        {"cambio pequeno", {3, 4}, {3, 4.004f}, 0.001f, 0.0008f, true},
        {"cambio grande", {3, 4}, {3, 5}, 0.001f, 0.2f, false},
        {"presiones: menos que su propia norma", {10, 0}, {15, 0}, 1.0f, 0.5f, true},
        {"todo cero y sin cambio", {0, 0}, {0, 0}, 0.001f, 0.0f, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        float ratio = -1;
        EXPECT_EQ(Room101::checkConvergence(c.viejo, c.nuevo, c.tolerancia, ratio), c.convergido);
        EXPECT_NEAR(ratio, c.ratio, 1e-5);
    }
    float ratio = 0;
    EXPECT_FALSE(Room101::checkConvergence({0, 0}, {1, 0}, 1.0f, ratio));
}

TEST(Room101, Relajacion) {
    const auto r = Room101::relax(0.25f, {300, 290}, {296, 294});
    EXPECT_FLOAT_EQ(r[0], 299.0f);
    EXPECT_FLOAT_EQ(r[1], 291.0f);
    const float esperado[] = {0.02f, 0.04f, 0.06f, 0.08f, 0.10f, 0.12f, 0.14f, 0.16f, 0.18f, 0.25f, 0.25f, 0.25f};
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(Room101::temperatureFactor(k), esperado[k - 1], 1e-6);
    }
    EXPECT_EQ(Room101::temperatureFactor(30), 0.25f);
}

}  // namespace
}  // namespace holva
