// The box of a year under Madrid's weather with a framed south window, by both calculation
// methods: the frame conducts its U-value by either, so the two agree on the year.
#include "CajasAnuales.h"

#include <cstdio>

using namespace holva;

namespace {

// The south window of conVentanaSur with a frame of `ancho` m and U `u` W/m2K that absorbs
// no sun: what the frame passes is its conduction alone.
std::string conMarco(const std::string& caja, const char* ancho, const char* u) {
    return cambiar(conVentanaSur(caja), "        FRAME-WIDTH = 0\n",
                   std::string("        FRAME-WIDTH = ") + ancho + "\n        FRAME-ABS = 0.0\n"
                       "        FRAME-CONDUCT = " + u + "\n");
}

}  // namespace

// Heated to 20 C and cooled to 25 C, closed, without bridges: without a frame, with a wooden
// one or a wide metal one the methods agree within 3 % on the year's heating and cooling.
// The direct method once took the frame's resistance as width / U, and its frame then
// conducted far more than its U.
TEST(MarcosAnuales, LosDosMetodosCuentanElMismoMarco) {
    const std::string caja = cajaDelAno("\"Fachada\" = LAYERS\n  MATERIAL = ( \"Ladrillo\", \"Aislante\", \"Ladrillo\" )\n"
                                        "  THICKNESS = ( 0.115, 0.06, 0.115 )\n  ..\n");
    const struct {
        const char *nombre, *ancho, *u;
    } casos[] = {{"sin marco", "0", "2.2"}, {"madera", "0.1", "2.2"}, {"metal ancho", "0.2", "5.7"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string texto = conMarco(caja, c.ancho, c.u);
        const Anual factores = porFactores(texto, sinPuentes());
        const Anual pasos = porPasos(texto, sinPuentes());
        std::printf("%-12s factores %7.1f / %6.1f kWh   directo %7.1f / %6.1f kWh\n", c.nombre, factores.calefaccion,
                    factores.refrigeracion, pasos.calefaccion, pasos.refrigeracion);
        ASSERT_TRUE(factores.finito && pasos.finito);
        ASSERT_GT(factores.refrigeracion, 100.0);
        EXPECT_NEAR(pasos.calefaccion, factores.calefaccion, 0.03 * factores.calefaccion);
        EXPECT_NEAR(pasos.refrigeracion, factores.refrigeracion, 0.03 * factores.refrigeracion);
    }
}
