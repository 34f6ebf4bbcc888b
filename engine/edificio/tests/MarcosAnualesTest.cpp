// The box of a year under Madrid's weather with a framed south window, by both calculation
// methods: the frame conducts its U-value and passes the sun it absorbs alike by either, so
// the two agree on the year.
#include "CajasAnuales.h"

#include <cstdio>

using namespace holva;

namespace {

// The south window of conVentanaSur with a frame of `ancho` m, U `u` W/m2K and solar
// absorptance `absortancia`.
std::string conMarco(const std::string& caja, const char* ancho, const char* u, const char* absortancia) {
    return cambiar(conVentanaSur(caja), "        FRAME-WIDTH = 0\n",
                   std::string("        FRAME-WIDTH = ") + ancho + "\n        FRAME-ABS = " + absortancia +
                       "\n        FRAME-CONDUCT = " + u + "\n");
}

}  // namespace

// Heated to 20 C and cooled to 25 C, closed, without bridges: without a frame, with a wooden
// one or a wide metal one, dark or not, or one that does not conduct, the methods agree within
// 3 % on the year's heating and cooling. The direct method once took the frame's resistance as
// width / U, and its frame then conducted far more than its U; a frame without a U conducted
// as if it had no resistance at all. The weighting factors once put half the sun a frame
// absorbs on its inner face, up to three times what its U lets reach the room.
TEST(MarcosAnuales, LosDosMetodosCuentanElMismoMarco) {
    const std::string caja = cajaDelAno("\"Fachada\" = LAYERS\n  MATERIAL = ( \"Ladrillo\", \"Aislante\", \"Ladrillo\" )\n"
                                        "  THICKNESS = ( 0.115, 0.06, 0.115 )\n  ..\n");
    const struct {
        const char *nombre, *ancho, *u, *absortancia;
    } casos[] = {{"sin marco", "0", "2.2", "0.0"},          {"madera", "0.1", "2.2", "0.0"},
                 {"metal ancho", "0.2", "5.7", "0.0"},      {"oscuro", "0.08", "3.2", "0.6"},
                 {"metal ancho oscuro", "0.2", "5.7", "0.6"}, {"sin U, oscuro", "0.2", "0", "0.6"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string texto = conMarco(caja, c.ancho, c.u, c.absortancia);
        const Anual factores = porFactores(texto, sinPuentes());
        const Anual pasos = porPasos(texto, sinPuentes());
        std::printf("%-18s factores %7.1f / %6.1f kWh   directo %7.1f / %6.1f kWh\n", c.nombre, factores.calefaccion,
                    factores.refrigeracion, pasos.calefaccion, pasos.refrigeracion);
        ASSERT_TRUE(factores.finito && pasos.finito);
        ASSERT_GT(factores.refrigeracion, 100.0);
        EXPECT_NEAR(pasos.calefaccion, factores.calefaccion, 0.03 * factores.calefaccion);
        EXPECT_NEAR(pasos.refrigeracion, factores.refrigeracion, 0.03 * factores.refrigeracion);
    }
}
