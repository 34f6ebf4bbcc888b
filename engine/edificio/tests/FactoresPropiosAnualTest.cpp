// Heavyweight boxes under a real weather year: the zone's own weighting factors against
// the direct method on the same box, with and without night ventilation. The box of
// caja.inp with block walls and concrete slabs behind their insulation, heated to 20 C and
// cooled to 25 C all year in Madrid.
#include "ConstruccionPrueba.h"

#include "engine/zonas/Zona.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace holva;

namespace {

struct Anual {
    double calefaccion = 0, refrigeracion = 0;   // kWh, both positive
    double almacenado = 0;                       // kWh the room's balance leaves unexplained
    std::vector<double> horas;                   // W given to the room, hour by hour
    bool finito = true;
};

void sumar(Anual& a, double calor) {   // W given to the room
    a.horas.push_back(calor);
    if (!std::isfinite(calor)) a.finito = false;
    (calor > 0 ? a.calefaccion : a.refrigeracion) += std::fabs(calor) / 1000.0;
}


// The installed defaults without linear bridges: the direct method carries none.
const ValoresPorDefecto& sinPuentes() {
    static const ValoresPorDefecto d = [] {
        ValoresPorDefecto v = defectosInstalados();
        std::fill(v.ttl.begin(), v.ttl.end(), 0.0f);
        return v;
    }();
    return d;
}

// Annual heating and cooling by the zone's own weighting factors.
Anual porFactores(const std::string& texto) {
    ConstruccionPrueba p(texto, "INDIRECTO", carpetaDatos("Meteo/madrid.bin"), sinPuentes());
    p.edificio->simular(nullptr, "");
    const Zona& z = *p.edificio->dameZona(0);
    Anual a;
    for (int h = 0; h < p.global->dameNumHoras(); ++h) {
        sumar(a, -z.dameCargaSistema(h));
        a.almacenado += z.ajustarDesglose(h).c[8] * z.dameArea() / 1000.0;
    }
    return a;
}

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

std::string cajaPesada() {
    std::string caja = leerFicheroTexto(std::string(ZENDA_TEST_DATA) + "/caja.inp");
    caja = cambiar(caja, "  END-MONTH = 1\n  END-DAY = 31\n", "  END-MONTH = 12\n  END-DAY = 31\n");
    caja = cambiar(caja, "\"D40\" = DAY-SCHEDULE-PD\n  VALUES = ( 40 )", "\"D40\" = DAY-SCHEDULE-PD\n  VALUES = ( 25 )");
    caja = cambiar(caja, "\"Fachada\" = LAYERS\n  MATERIAL = ( \"Ladrillo\", \"Aislante\", \"Ladrillo\" )\n"
                         "  THICKNESS = ( 0.115, 0.06, 0.115 )\n  ..\n",
                   "\"Fachada\" = LAYERS\n  MATERIAL = ( \"Aislante\", \"Bloque\" )\n  THICKNESS = ( 0.06, 0.25 )\n  ..\n"
                   "\"Bloque\" = MATERIAL\n  TYPE = PROPERTIES\n  THICKNESS = 0.25\n  CONDUCTIVITY = 1.1\n"
                   "  DENSITY = 2000\n  SPECIFIC-HEAT = 1000\n  ..\n"
                   "\"Hormigon\" = MATERIAL\n  TYPE = PROPERTIES\n  THICKNESS = 0.2\n  CONDUCTIVITY = 1.65\n"
                   "  DENSITY = 2300\n  SPECIFIC-HEAT = 1000\n  ..\n"
                   "\"Losa\" = LAYERS\n  MATERIAL = ( \"Aislante\", \"Hormigon\" )\n  THICKNESS = ( 0.12, 0.2 )\n  ..\n"
                   "\"CLosa\" = CONSTRUCTION\n  TYPE = LAYERS\n  LAYERS = \"Losa\"\n  ..\n"
                   "\"Noche\" = DAY-SCHEDULE-PD\n  VALUES = ( 1, &D, &D, &D, &D, &D, &D, 0.05, &D, &D, &D, &D, &D, &D, "
                   "&D, &D, &D, &D, &D, &D, &D, &D, 1, &D )\n  ..\n"
                   "\"SNoche\" = WEEK-SCHEDULE-PD\n  DAY-SCHEDULES = ( \"Noche\" )\n  ..\n"
                   "\"NOCHE\" = SCHEDULE-PD\n  MONTH = ( 12 )\n  DAY = ( 31 )\n  WEEK-SCHEDULES = ( \"SNoche\" )\n  ..\n");
    for (const char* superficie : {"\"Cubierta\" = ROOF", "\"Suelo\" = EXTERIOR-WALL"})
        caja = cambiar(caja, std::string(superficie) + "\n      CONSTRUCTION = \"CFachada\"",
                       std::string(superficie) + "\n      CONSTRUCTION = \"CLosa\"");
    return caja;
}

// Four air changes an hour from 22 h to 7 h, a twentieth of that by day.
std::string ventiladaDeNoche(const std::string& caja) {
    return cambiar(cambiar(caja, "AIR-CHANGES/HR = 0", "AIR-CHANGES/HR = 4"), "INF-SCHEDULE = \"UNO\"",
                   "INF-SCHEDULE = \"NOCHE\"");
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

