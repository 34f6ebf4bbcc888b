// Heavyweight boxes under a real weather year: the zone's own weighting factors against
// the direct method on the same box, with and without night ventilation. The box of
// caja.inp with block walls and concrete slabs behind their insulation, heated to 20 C and
// cooled to 25 C all year in Madrid.
#include "CajasAnuales.h"

#include "engine/zonas/Zona.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace holva;

namespace {

// The same by the direct method: the sensible loads of the zone's result lines.
Anual porPasos(const std::string& texto) {
    ConstruccionPrueba p(texto, "DIRECTO", carpetaDatos("Meteo/madrid.bin"), sinPuentes());
    testing::internal::CaptureStdout();
    p.edificio->simular(nullptr, "");
    testing::internal::GetCapturedStdout();
    Anual a;
    const std::vector<HoraDirecta> horas = horasDirecto();
    for (const HoraDirecta& h : horas) sumar(a, h.sensible);
    EXPECT_EQ(horas.size(), 8760u);
    return a;
}

void imprimir(const char* caso, const Anual& propios, const Anual& directo) {
    std::printf("%-19s propios %7.1f / %6.1f kWh   directo %7.1f / %6.1f kWh\n", caso, propios.calefaccion,
                propios.refrigeracion, directo.calefaccion, directo.refrigeracion);
}

}  // namespace

// Closed, the two methods agree on the year's heating and cooling within a few per cent;
// with night ventilation on the heating; with a south window, whose transmitted sun both
// must take into the room, on both. Every hour is finite.
TEST(FactoresPropiosAnual, CajasPesadasContraMetodoDirecto) {
    const std::string caja = cajaPesada();
    struct Caso {
        const char* nombre;
        std::string texto;
        double calefaccion, refrigeracion;   // relative tolerances
    };
    const Caso casos[] = {{"cerrada", caja, 0.03, 0.05},
                          {"ventilada de noche", ventiladaDeNoche(caja), 0.05, -1},
                          {"con ventana al sur", conVentanaSur(caja), 0.05, 0.08}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Anual propios = porFactores(c.texto);
        const Anual directo = porPasos(c.texto);
        imprimir(c.nombre, propios, directo);
        EXPECT_TRUE(propios.finito);
        EXPECT_TRUE(directo.finito);
        ASSERT_GT(directo.calefaccion, 500.0);
        ASSERT_GT(directo.refrigeracion, 50.0);
        EXPECT_NEAR(propios.calefaccion, directo.calefaccion, c.calefaccion * directo.calefaccion);
        if (c.refrigeracion > 0) {
            EXPECT_NEAR(propios.refrigeracion, directo.refrigeracion, c.refrigeracion * directo.refrigeracion);
        }
    }
}

// With night ventilation the own factors' cooling follows the direct method's. The air
// loop once weighted the past hours' outdoor air at the present hour's heat capacity:
// the heavy room's nearly integrating denominator piled the mismatch up into twice the
// cooling (173 against 88 kWh).
TEST(FactoresPropiosAnual, RefrigeracionConVentilacionNocturna) {
    const std::string texto = ventiladaDeNoche(cajaPesada());
    const Anual propios = porFactores(texto);
    const Anual directo = porPasos(texto);
    imprimir("ventilada de noche", propios, directo);
    EXPECT_NEAR(propios.refrigeracion, directo.refrigeracion, 0.05 * directo.refrigeracion);
}

// Mean cooling (W) from 8 to 12 h over July, when the night air has gone and the air is
// held at 25 C: what the mass brings back of the night.
double refrigeracionMananasDeJulio(const Anual& a) {
    double suma = 0;
    int n = 0;
    for (int h = 181 * 24; h < 212 * 24 && size_t(h) < a.horas.size(); ++h)
        if (h % 24 >= 8 && h % 24 < 12) {
            suma -= a.horas[size_t(h)];
            ++n;
        }
    return n > 0 ? suma / n : 0.0;
}

// A night of cool outdoor air cools the mass: in both methods the July mornings need less
// cooling than the closed box's (by day the ventilation is a twentieth and outdoors is
// near 25 C).
TEST(FactoresPropiosAnual, LaNocheVentiladaAliviaLaManana) {
    const std::string caja = cajaPesada(), ventilada = ventiladaDeNoche(caja);
    const struct {
        const char* metodo;
        Anual (*correr)(const std::string&);
    } metodos[] = {{"propios", porFactores}, {"directo", porPasos}};
    for (const auto& m : metodos) {
        SCOPED_TRACE(m.metodo);
        const double cerrada = refrigeracionMananasDeJulio(m.correr(caja));
        const double abierta = refrigeracionMananasDeJulio(m.correr(ventilada));
        std::printf("%s: mananas de julio %.1f W cerrada, %.1f W ventilada de noche\n", m.metodo, cerrada, abierta);
        ASSERT_GT(cerrada, 50.0);
        EXPECT_LT(abierta, 0.8 * cerrada);
    }
}

// Energy is conserved over the year: what the system gives equals the elements' flows at
// the air's temperature, the outdoor air's and the gains, up to the room's storage, which
// returns over a year.
TEST(FactoresPropiosAnual, BalanceAnualDeEnergia) {
    const std::string caja = cajaPesada();
    const struct {
        const char* nombre;
        std::string texto;
    } casos[] = {{"cerrada", caja}, {"ventilada de noche", ventiladaDeNoche(caja)}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Anual a = porFactores(c.texto);
        std::printf("%-19s almacenado %7.1f kWh de %7.1f\n", c.nombre, a.almacenado, a.calefaccion + a.refrigeracion);
        EXPECT_LT(std::fabs(a.almacenado), 0.01 * (a.calefaccion + a.refrigeracion));
    }
}

