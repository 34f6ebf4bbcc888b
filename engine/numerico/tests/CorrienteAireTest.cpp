// Moist-air states: psychrometric relations, clamping and the property codes.
#include "engine/numerico/CorrienteAire.h"

#include "engine/nucleo/FinCalculo.h"

#include <gtest/gtest.h>

namespace holva {

TEST(CorrienteAire, EstadosYLimites) {
    CorrienteAire a;
    EXPECT_NEAR(a.dame("hr"), 50.0, 1e-3);
    EXPECT_FLOAT_EQ(a.dame("m"), 15.0f);
    a.pont_w(25.0f, 0.5f, 101325.0f);   // above saturation: the saturation ratio
    EXPECT_NEAR(a.dame("hr"), 100.0, 1e-3);
    a.pont_hr(120.0f, 50.0f, 101325.0f);
    EXPECT_FLOAT_EQ(a.dame("t"), 99.0f);
    a.pont_hr(20.0f, 60.0f, 101325.0f);
    EXPECT_NEAR(CorrienteAire::psat(20.0), 2339.0, 1.0);   // tabled 2.339 kPa
    EXPECT_NEAR(a.dame("tr"), 12.0, 0.1);                  // dew point of 20 degC, 60 %
    const float th = a.dame("th");
    CorrienteAire b;
    b.pont_th(20.0f, th, 101325.0f);
    EXPECT_NEAR(b.dame("w"), a.dame("w"), 1e-6);
    try {
        a.dame("xx");
        FAIL();
    } catch (const FinCalculo& e) {
        EXPECT_EQ(e.dameCodigo(), 3);
        EXPECT_STREQ(e.what(), "** cod no valido: float CorrienteAire::dame(char* cod)");
    }
}

}  // namespace holva
