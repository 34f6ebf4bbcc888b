#include <gtest/gtest.h>

#include "climate/Meteorologia.h"
#include "SolIndependiente.h"
#include "climate/possol.h"

TEST(Calendario, DiaDelAnoNombres) {
    struct Caso { int dia, mes, n; };
    const Caso casos[] = {{1, 1, 1}, {31, 12, 365}, {1, 3, 60}, {15, 1, 15}, {21, 6, 172},
                          {1, 4, 91}, {31, 10, 304}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.dia) + "/" + std::to_string(c.mes));
        EXPECT_EQ(diaDelAno(c.dia, c.mes), c.n);
    }
    EXPECT_EQ(nombreMes(1), "enero");
    EXPECT_EQ(nombreMes(9), "septiembre");
    EXPECT_EQ(nombreMes(12), "diciembre");
    for (int malo : {0, -1, 13})
        EXPECT_EQ(nombreMes(malo), "Error");
    EXPECT_EQ(nombreDiaSemana(0), "martes");
    EXPECT_EQ(nombreDiaSemana(1), "mi\xE9rcoles");
    EXPECT_EQ(nombreDiaSemana(4), "sabado");
    EXPECT_EQ(nombreDiaSemana(6), "lunes");
    EXPECT_EQ(nombreDiaSemana(7), "Error");
    EXPECT_EQ(nombreDiaSemana(-1), "Error");
}

// Clock hour to solar hour: longitude correction, equation of time and the summer offset
// on days 91 to 304 only.
TEST(Meteorologia, HoraSolarYHorarioDeVerano) {
    const Meteorologia m(40.0f, -3.7f, 0.0f, 1.0f);
    EXPECT_EQ(m.dameContenido(), "Contenido vacio");
    EXPECT_EQ(m.dameSerie(9, 8759), 0.0f);
    struct Caso { int dia, mes; bool verano; };
    const Caso casos[] = {{31, 3, false}, {1, 4, true}, {31, 10, true}, {1, 11, false},
                          {15, 1, false}, {21, 6, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.dia) + "/" + std::to_string(c.mes));
        const int n = diaDelAno(c.dia, c.mes);
        const double esperado = 12.0 + (-3.7 - 0.0) / 15.0 + solref::ecuacionTiempo(n) / 60.0
                                - (c.verano ? 1.0 : 0.0);
        EXPECT_NEAR(m.horaSolar(c.dia, c.mes, 12.0f), esperado, 0.005);
    }
    // The three-argument form takes the reference longitude with its sign changed.
    const Meteorologia m3(40.0f, -3.7f, -15.0f);
    const Meteorologia m4(40.0f, -3.7f, 15.0f, 1.0f);
    EXPECT_FLOAT_EQ(m3.horaSolar(15, 1, 10.0f), m4.horaSolar(15, 1, 10.0f));
}

TEST(possol, NumerosDeReferencia) {
    possol p;
    float salida = 0, puesta = 0;
    p.calcularHorasSol(40.0f, 1, 15, salida, puesta);
    EXPECT_NEAR(p.dameDeclinacion(), -21.27, 0.01);
    EXPECT_NEAR(salida, 7.27, 0.01);
    EXPECT_NEAR(puesta, 16.73, 0.01);

    float az = 1, alt = 1, cen = 1;
    p.alturaAzimutSol(40.0f, 1, 15, 12.0f, az, alt, cen);
    EXPECT_EQ(p.dameEsDeDia(), 1);
    EXPECT_NEAR(az, 0.0, 1e-3);
    EXPECT_NEAR(alt, 28.73, 0.01);
    EXPECT_NEAR(cen, 61.27, 0.01);

    p.alturaAzimutSol(40.0f, 6, 21, 12.0f, az, alt, cen);
    EXPECT_NEAR(p.dameDeclinacion(), 23.45, 0.01);
    EXPECT_NEAR(alt, 73.45, 0.01);
    EXPECT_NEAR(az, 0.0, 1e-3);

    p.calcularHorasSol(40.0f, 3, 21, salida, puesta);
    EXPECT_NEAR(salida, 6.0, 0.05);
    EXPECT_NEAR(puesta, 18.0, 0.05);
}

TEST(possol, SolDeMedianocheYNochePolar) {
    possol p;
    float salida = 0, puesta = 0;
    p.calcularHorasSol(70.0f, 6, 21, salida, puesta);
    EXPECT_EQ(salida, -1.0f);
    EXPECT_EQ(puesta, 25.0f);
    p.calcularHorasSol(70.0f, 12, 21, salida, puesta);
    EXPECT_EQ(salida, -1.0f);
    EXPECT_EQ(puesta, -1.0f);
    float e = 1, o = 1, v = 1;
    p.cosenosDirectores(70.0f, 12, 21, 12.0f, e, o, v);
    EXPECT_EQ(p.dameEsDeDia(), 0);
    EXPECT_EQ(e, 0.0f);
    EXPECT_EQ(o, 0.0f);
    EXPECT_EQ(v, 0.0f);
}

TEST(possol, HoraDeSalidaEsNoche) {
    possol p;
    float salida = 0, puesta = 0;
    p.calcularHorasSol(40.0f, 1, 15, salida, puesta);
    float az = 5, alt = 5, cen = 5;
    p.alturaAzimutSol(40.0f, 1, 15, salida, az, alt, cen);
    EXPECT_EQ(p.dameEsDeDia(), 0);
    EXPECT_EQ(az, 0.0f);
    EXPECT_EQ(alt, 0.0f);
    EXPECT_EQ(cen, 90.0f);
}

TEST(possol, SolEnElCenitSeLimita) {
    // Declination on 21 June is 23.45; at that latitude the sun stands in the zenith.
    possol p;
    float az = 0, alt = 0, cen = 0;
    p.alturaAzimutSol(23.45f, 6, 21, 12.0f, az, alt, cen);
    EXPECT_NEAR(alt, std::asin(0.999) / solref::kRad, 1e-3);
}

// A whole year at three latitudes against the independent rotation of the sun vector,
// fed with the day's declination; every sunlit quarter hour within 0.1 degree, except the
// azimuth next to due east or west, which this formulation rounds to +-90 degrees.
TEST(possol, AnoCompletoContraReferencia) {
    for (float latitud : {40.0f, 66.0f, -33.0f}) {
        SCOPED_TRACE(latitud);
        possol p;
        int comparados = 0;
        double peorAltura = 0, peorRumbo = 0, peorRumboEsteOeste = 0;
        for (int mes = 1; mes <= 12; ++mes) {
            for (int dia = 1; dia <= diasDelMes(mes); ++dia) {
                float salida = 0, puesta = 0;
                p.calcularHorasSol(latitud, mes, dia, salida, puesta);
                const double decl = p.dameDeclinacion();
                if (salida >= 0) {
                    EXPECT_NEAR(salida, solref::salida(latitud, decl), 1e-3);
                }
                for (int q = 1; q < 96; ++q) {
                    const float hora = q * 0.25f;
                    float az = 0, alt = 0, cen = 0;
                    p.alturaAzimutSol(latitud, mes, dia, hora, az, alt, cen);
                    const auto ref = solref::posicion(latitud, decl, hora);
                    if (!p.dameEsDeDia()) {
                        EXPECT_LT(ref.altura, 0.01);
                        continue;
                    }
                    if (ref.altura < 0.5 || ref.altura > 85)
                        continue;  // horizon edge; the zenith is clamped and its azimuth undefined
                    ++comparados;
                    peorAltura = std::max(peorAltura, std::fabs(alt - ref.altura));
                    const double error = solref::diferenciaAngular(
                        solref::rumboDesdeAcimut(latitud, az), ref.rumbo);
                    // Within 2.57 degrees of due east or west the azimuth is snapped to +-90.
                    const double ladoEsteOeste = std::fabs(std::fabs(std::fmod(ref.rumbo, 180.0)) - 90.0);
                    if (ladoEsteOeste > 2.6)
                        peorRumbo = std::max(peorRumbo, error);
                    else
                        peorRumboEsteOeste = std::max(peorRumboEsteOeste, error);
                }
            }
        }
        EXPECT_GT(comparados, 10000);
        EXPECT_LT(peorAltura, 0.1);
        EXPECT_LT(peorRumbo, 0.1);
        EXPECT_LT(peorRumboEsteOeste, 2.6);
    }
}

// The declination formula of the interactive program is the one-term sine; against
// Spencer's series it stays within 1.5 degrees all year.
TEST(possol, DeclinacionContraSpencer) {
    possol p;
    double peor = 0;
    for (int n = 1; n <= 365; ++n) {
        int mes = 1, dia = n;
        while (dia > diasDelMes(mes)) dia -= diasDelMes(mes++);
        float s = 0, t = 0;
        p.calcularHorasSol(40.0f, mes, dia, s, t);
        peor = std::max(peor, std::fabs(p.dameDeclinacion() - solref::declinacionSpencer(n)));
    }
    EXPECT_LT(peor, 1.5);
}

// The latitude of no locality (-1000) never gets a sun.
TEST(possol, SinLocalidadNoHaySol) {
    possol p;
    float salida = 0, puesta = 0;
    p.calcularHorasSol(-1000.0f, 6, 21, salida, puesta);
    EXPECT_EQ(salida, -1.0f);
    EXPECT_EQ(puesta, -1.0f);
    float az = 1, alt = 1, cen = 1;
    p.alturaAzimutSol(-1000.0f, 6, 21, 12.0f, az, alt, cen);
    EXPECT_EQ(p.dameEsDeDia(), 0);
    EXPECT_EQ(alt, 0.0f);
    EXPECT_EQ(cen, 90.0f);
}
