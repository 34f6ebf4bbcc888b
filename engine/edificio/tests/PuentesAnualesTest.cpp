// The box of a year under Madrid's weather with the installed defaults' linear bridges,
// by both calculation methods: the bridges' heat goes into the room's balance of each, and
// the two agree on the year's heating and cooling.
#include "CajasAnuales.h"

#include <cstdio>

using namespace holva;

// Heated to 20 C and cooled to 25 C, closed and with a south window: the methods agree
// within 3 % on the year's heating and cooling, without bridges and with them; the bridges
// add almost half the heating, the same by either method within 3 %. The direct method once
// carried none (35 % less heating than the other); the weighting-factor method then weighed
// their flux as the faces' conduction and counted only 89 % of it (8 % less heating).
TEST(PuentesAnuales, LosDosMetodosCuentanLosMismosPuentes) {
    const std::string caja = cajaDelAno("\"Fachada\" = LAYERS\n  MATERIAL = ( \"Ladrillo\", \"Aislante\", \"Ladrillo\" )\n"
                                        "  THICKNESS = ( 0.115, 0.06, 0.115 )\n  ..\n");
    const struct {
        const char* nombre;
        std::string texto;
    } casos[] = {{"cerrada", caja}, {"con ventana al sur", conVentanaSur(caja)}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Anual factores = porFactores(c.texto, defectosInstalados());
        const Anual pasos = porPasos(c.texto, defectosInstalados());
        const Anual factoresSin = porFactores(c.texto, sinPuentes());
        const Anual pasosSin = porPasos(c.texto, sinPuentes());
        std::printf("%-19s factores %7.1f / %6.1f kWh (sin puentes %7.1f / %6.1f)   directo %7.1f / %6.1f kWh "
                    "(sin puentes %7.1f / %6.1f)\n",
                    c.nombre, factores.calefaccion, factores.refrigeracion, factoresSin.calefaccion,
                    factoresSin.refrigeracion, pasos.calefaccion, pasos.refrigeracion, pasosSin.calefaccion,
                    pasosSin.refrigeracion);
        ASSERT_TRUE(factores.finito && pasos.finito && factoresSin.finito && pasosSin.finito);
        ASSERT_GT(factores.refrigeracion, 100.0);
        EXPECT_NEAR(pasosSin.calefaccion, factoresSin.calefaccion, 0.03 * factoresSin.calefaccion);
        EXPECT_NEAR(pasosSin.refrigeracion, factoresSin.refrigeracion, 0.03 * factoresSin.refrigeracion);
        EXPECT_GT(factores.calefaccion, 1.4 * factoresSin.calefaccion);
        EXPECT_GT(pasos.calefaccion, 1.4 * pasosSin.calefaccion);
        EXPECT_NEAR(pasos.calefaccion, factores.calefaccion, 0.03 * factores.calefaccion);
        EXPECT_NEAR(pasos.refrigeracion, factores.refrigeracion, 0.03 * factores.refrigeracion);
        const double anadidoPasos = pasos.calefaccion - pasosSin.calefaccion;
        const double anadidoFactores = factores.calefaccion - factoresSin.calefaccion;
        EXPECT_NEAR(anadidoPasos, anadidoFactores, 0.03 * anadidoFactores);
    }
}
