// The year's energy balance of a room by weighting factors: what its system gives equals
// the elements' flows at the air's final temperature, the outdoor air's and the gains,
// up to the heat the room stores, whatever the factors, the air and the mass.
#include "CajasAnuales.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

struct Caja {
    const char* nombre;
    std::string (*texto)();
};

struct Aire {
    const char* nombre;
    std::string (*ventilar)(const std::string&, int);
    int renovaciones;   // air changes an hour while the air flows
};

struct Factores {
    const char* nombre;
    int pesoSuelo;   // kg/m2; 0 gives the zone's own factors
};

}  // namespace

// The room's storage returns over the year (its air starts and ends it at the heating set
// point), so what the balance leaves unexplained stays within 0.1 % of the year's load, at
// 4 and at 20 air changes an hour, closed or with a south window whose sun passes the
// room's solar response. The standard factors' air loop once coupled every past
// hour at the present hour's outdoor air: a flow that changes by the hour then brought heat
// no air carries (5 to 13 % of the year's load).
TEST(BalanceAnual, CierraConFactoresAireYMasa) {
    const Caja cajas[] = {{"ligera", cajaLigera},
                          {"pesada", cajaPesada},
                          {"ligera con ventana", [] { return conVentanaSur(cajaLigera()); }},
                          {"pesada con ventana", [] { return conVentanaSur(cajaPesada()); }}};
    const Aire aires[] = {{"constante", ventiladaSiempre, 4},
                          {"de noche", ventiladaDeNoche, 4},
                          {"constante fuerte", ventiladaSiempre, 20},
                          {"de noche fuerte", ventiladaDeNoche, 20}};
    const Factores factores[] = {{"propios", 0}, {"estandar", 500}};
    for (const Caja& caja : cajas)
        for (const Aire& aire : aires)
            for (const Factores& f : factores) {
                const std::string caso = std::string(caja.nombre) + ", aire " + aire.nombre + ", factores " + f.nombre;
                SCOPED_TRACE(caso);
                const Anual a = porFactores(conPesoDeForjado(aire.ventilar(caja.texto(), aire.renovaciones), f.pesoSuelo));
                const double carga = a.calefaccion + a.refrigeracion;
                std::printf("%-48s %8.1f / %7.1f kWh, sin explicar %7.2f kWh (%.3f %%)\n", caso.c_str(), a.calefaccion,
                            a.refrigeracion, a.almacenado, 100.0 * a.almacenado / carga);
                EXPECT_TRUE(a.finito);
                ASSERT_GT(a.refrigeracion, 10.0);
                EXPECT_LT(std::fabs(a.almacenado), 0.001 * carga);
            }
}
