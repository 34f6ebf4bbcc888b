// Heavyweight boxes under a real weather year: the zone's own weighting factors against
// the direct method on the same box, with and without night ventilation. The box of
// caja.inp with block walls and concrete slabs behind their insulation, heated to 20 C and
// cooled to 25 C all year in Madrid.
#include "CajasAnuales.h"

#include "engine/zonas/Zona.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <vector>

using namespace holva;

namespace {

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


// The sun a window lets in is short-wave radiation the room's faces absorb: none of it warms
// the air at once, and no more of it reaches the air over the year than of any radiant gain
// the faces take in the same shares, the rest leaking out through them. The year's load of
// the transmitted diffuse sun over the sun itself is at most the steady gain of the response
// to gains spread by area, that of the beam at most the solar response's. The diffuse sun
// once sent a convective share straight to the air, as a wall's own flux does (light box:
// 0.878 of it reached the air against the faces' 0.833).
TEST(FactoresPropiosAnual, ElSolTransmitidoLlegaAlAirePorLasCaras) {
    const struct {
        const char* nombre;
        std::string texto;
    } cajas[] = {{"ligera", conVentanaSur(cajaLigera())}, {"pesada", conVentanaSur(cajaPesada())}};
    for (const auto& c : cajas) {
        SCOPED_TRACE(c.nombre);
        ConstruccionPrueba p(c.texto, "INDIRECTO", carpetaDatos("Meteo/madrid.bin"), sinPuentes());
        p.edificio->simular(nullptr, "");
        const Zona& z = *p.edificio->dameZona(0);
        const FactoresPonderacion& f = z.dameFactores();
        const double w = std::accumulate(f.w.begin(), f.w.begin() + f.nW, 0.0);
        const double area = std::accumulate(f.numConduccionPropio.begin(), f.numConduccionPropio.end(), 0.0) / w;
        const double solar = std::accumulate(f.numSolarPropio.begin(), f.numSolarPropio.end(), 0.0) / w;
        double difusa = 0, difusaAire = 0, directa = 0, directaAire = 0;
        for (const Elemento* e : z.dameElementos()) {
            if (!e->esVentana()) continue;
            for (int h = 0; h < p.global->dameNumHoras(); ++h) {
                difusa += e->solarDifusoTransmitido[size_t(h)];
                difusaAire += e->solarDifusoZona[size_t(h)];
                directa += e->solarDirectoTransmitido[size_t(h)];
                directaAire += e->solarDirectoZona[size_t(h)];
            }
        }
        ASSERT_GT(difusa, 0.0);
        ASSERT_GT(directa, 0.0);
        std::printf("%-7s difusa %.4f (caras %.4f), directa %.4f (respuesta solar %.4f)\n", c.nombre,
                    difusaAire / difusa, area, directaAire / directa, solar);
        EXPECT_LT(area, 1.0);
        EXPECT_LE(difusaAire / difusa, area * 1.0001);
        EXPECT_LE(directaAire / directa, solar * 1.0001);
    }
}
