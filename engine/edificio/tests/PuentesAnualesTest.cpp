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

// Heated to 20 C by day and 15 C by night, the room's air steps 5 K twice a day. The bridges
// hold no heat: the load they add follows the air in the same hour, and the room's own
// weighting factors leave no more of it unexplained hour by hour than a few per cent. Their
// conductance once entered the fit as the last term of the room's response, hours late:
// over January the bridges' part of the room's unexplained rest was 21 % of their load.
TEST(PuentesAnuales, LosPuentesRespondenEnLaMismaHora) {
    std::string caja = cajaDelAno("\"Fachada\" = LAYERS\n  MATERIAL = ( \"Ladrillo\", \"Aislante\", \"Ladrillo\" )\n"
                                  "  THICKNESS = ( 0.115, 0.06, 0.115 )\n  ..\n");
    caja = cambiar(caja, "\"D20\" = DAY-SCHEDULE-PD\n  VALUES = ( 20 )",
                   "\"D20\" = DAY-SCHEDULE-PD\n  VALUES = ( 15, 15, 15, 15, 15, 15, 15, 20, 20, 20, 20, 20, 20, 20, 20, 20, "
                   "20, 20, 20, 20, 20, 20, 15, 15 )");
    struct Horas {
        std::vector<double> carga, resto, aire;   // W
    };
    auto correr = [&](const ValoresPorDefecto& defectos) {
        ConstruccionPrueba p(caja, "INDIRECTO", carpetaDatos("Meteo/madrid.bin"), defectos);
        p.edificio->simular(nullptr, "");
        const Zona& z = *p.edificio->dameZona(0);
        Horas h;
        for (int t = 0; t < 31 * 24; ++t) {
            h.carga.push_back(z.dameCargaSistema(t));
            h.resto.push_back(z.ajustarDesglose(t).resto * z.dameArea());
            h.aire.push_back(z.dameTemperaturasAire()[size_t(t)]);
        }
        return h;
    };
    const Horas con = correr(defectosInstalados()), sin = correr(sinPuentes());
    double carga = 0, resto = 0;
    int escalones = 0;
    for (size_t t = 1; t < con.carga.size(); ++t) {
        carga += std::fabs(con.carga[t] - sin.carga[t]);
        resto += std::fabs(con.resto[t] - sin.resto[t]);
        if (std::fabs(con.aire[t] - con.aire[t - 1]) > 4.0) ++escalones;
    }
    std::printf("puentes: carga %.0f Wh, resto %.0f Wh (%.1f %%), %d escalones\n", carga, resto, 100 * resto / carga,
                escalones);
    EXPECT_GT(escalones, 25);   // the set-back works: the morning step of every day
    EXPECT_GT(carga, 100000.0);
    EXPECT_LT(resto, 0.03 * carga);
}
