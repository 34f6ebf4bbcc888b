// Latent heat of outdoor air into a zone: a gain, positive when the outdoor air is the
// more humid; the kept states give the numbers of streams made afresh, bit for bit,
// whatever the order of the inputs, and so does the mass flow asked alone.
#include "engine/zonas/CalorLatente.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

using namespace holva;

namespace {

struct Entrada {
    float tExterior, wExterior, tZona, hrZona, caudal;
};

// The streams made afresh for every call.
float sinMemoria(const Entrada& e, float& masa) {
    CorrienteAire exterior, zona;
    exterior.pont_w(e.tExterior, e.wExterior, 101325.0f);
    exterior.ponm(e.caudal, "m3/s");
    masa = exterior.dame("m");
    if (masa <= 0.0f) return 0.0f;
    zona.pont_hr(e.tZona, e.hrZona * 100.0f, 101325.0f);
    zona.ponm(masa, "kg/s");
    return -dameQLat(exterior, zona);
}

}  // namespace

TEST(CalorLatente, IgualQueCorrientesNuevas) {
    // One object through the whole table: repeated zone air and outdoor air, two outdoor
    // states alternating (the heat-recovered stream), a third one, no flow, signed zeros,
    // and inputs beyond the states' limits.
    const Entrada casos[] = {
        {5.0f, 0.004f, 20.0f, 0.5f, 0.02f},   {5.0f, 0.004f, 20.0f, 0.5f, 0.01f},
        {12.5f, 0.004f, 20.0f, 0.5f, 0.01f},  {5.0f, 0.004f, 20.0f, 0.5f, 0.03f},
        {12.5f, 0.004f, 20.0f, 0.5f, 0.02f},  {-3.0f, 0.002f, 20.0f, 0.5f, 0.02f},
        {5.0f, 0.004f, 20.0f, 0.5f, 0.02f},   {5.0f, 0.004f, 21.0f, 0.5f, 0.02f},
        {5.0f, 0.004f, 21.0f, 0.6f, 0.02f},   {5.0f, 0.004f, 21.0f, 0.6f, 0.0f},
        {0.0f, 0.003f, 0.0f, 0.5f, 0.01f},    {-0.0f, 0.003f, -0.0f, 0.5f, 0.01f},
        {35.0f, 0.05f, 25.0f, 1.5f, 0.04f},   {35.0f, 0.012f, 25.0f, -0.2f, -0.01f},
        {35.0f, 0.012f, 25.0f, 0.55f, 0.04f}, {35.0f, 0.012f, 25.0f, 0.55f, 0.04f},
    };
    CalorLatente latente;
    for (const Entrada& c : casos) {
        SCOPED_TRACE(testing::Message() << c.tExterior << " " << c.wExterior << " " << c.tZona << " " << c.hrZona
                                        << " " << c.caudal);
        float masa = -1.0f, masaEsperada = -1.0f;
        // The mass flow alone first, as the hour results take it, then with the heat.
        const float soloMasa = latente.caudalMasico(c.tExterior, c.wExterior, c.caudal);
        const float q = latente.calcular(c.tExterior, c.wExterior, c.tZona, c.hrZona, c.caudal, masa);
        const float esperado = sinMemoria(c, masaEsperada);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(q), std::bit_cast<std::uint32_t>(esperado));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(masa), std::bit_cast<std::uint32_t>(masaEsperada));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(soloMasa), std::bit_cast<std::uint32_t>(masaEsperada));
    }
}

// The moisture the outdoor air brings in: its mass flow times the humidity difference,
// outdoor minus room, times the vapour's enthalpy at the room's temperature (the heat of
// vaporisation at 0 degC plus the vapour's warming). Drier outdoor air is a negative gain,
// more humid air a positive one; equal humidity none.
TEST(CalorLatente, GananciaDeHumedad) {
    struct Caso {
        float tExterior, wExterior, tZona, hrZona;
        int signo;
    };
    const Caso casos[] = {
        {0.0f, 0.003f, 20.0f, 0.5f, -1},    // winter air, drier than the room
        {30.0f, 0.015f, 25.0f, 0.5f, +1},   // humid summer air
        {34.93f, 0.00791f, 25.0f, 0.5f, -1},  // a dry inland summer afternoon
        {35.0f, 0.016f, 25.0f, 0.5f, +1},
        {20.0f, 0.00726f, 20.0f, 0.5f, 0},  // the room's own humidity ratio
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.tExterior << " " << c.wExterior);
        CalorLatente latente;
        float masa = 0.0f;
        const float q = latente.calcular(c.tExterior, c.wExterior, c.tZona, c.hrZona, 0.1f, masa);
        // Room humidity ratio by Hyland-Wexler at one standard atmosphere (2339 Pa at 20
        // degC, 3169 Pa at 25 degC).
        const double ps = c.tZona == 20.0f ? 2339.0 : 3169.0;
        const double pv = c.hrZona * ps;
        const double wZona = 0.622 * pv / (101325.0 - pv);
        const double densidad = 101325.0 / (287.055 * (c.tExterior + 273.15) * (1.0 + 1.6078 * c.wExterior));
        EXPECT_NEAR(masa, 0.1 * densidad, 1e-4);
        const double esperado = masa * (c.wExterior - wZona) * (2501000.0 + 1805.0 * c.tZona);
        EXPECT_NEAR(q, esperado, 0.01 * std::fabs(esperado) + 2.0);
        if (c.signo != 0) {
            EXPECT_EQ(q > 0, c.signo > 0) << q;
            // Against the heat of vaporisation alone the vapour's warming is under 2 %.
            EXPECT_NEAR(q / (masa * (c.wExterior - wZona) * 2501000.0), 1.0, 0.02);
        } else {
            EXPECT_LT(std::fabs(q), 3.0f);
        }
    }
}
