// The engine's sun: declination, sunrise and sunset, altitude and azimuth from the south
// in both hemispheres, and clock time against solar time with the run's summer hours.
#include <gtest/gtest.h>

#include "climate/Meteorologia.h"
#include "SolIndependiente.h"
#include "climate/possol.h"

#include <cmath>

TEST(SolMotor, DeclinacionYHorasDeSol) {
    struct Caso { int dia, mes; double declinacion; };
    const Caso casos[] = {{21, 6, 23.45}, {21, 12, -23.45}};   // days 172 and 355
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mes);
        possol s = possol::delMotor();
        float salida, puesta;
        s.calcularHorasSol(40.0f, c.mes, c.dia, salida, puesta);
        EXPECT_NEAR(s.dameDeclinacion(), c.declinacion, 0.01);
    }
    possol s = possol::delMotor();
    float salida, puesta, az, alt, cenit;
    s.calcularHorasSol(40.0f, 6, 21, salida, puesta);
    EXPECT_NEAR(salida, 4.58, 0.01);
    EXPECT_NEAR(puesta, 19.42, 0.01);
    s.alturaAzimutSol(40.0f, 6, 21, 12.0f, az, alt, cenit);
    EXPECT_NEAR(alt, 73.45, 0.01);
    EXPECT_NEAR(az, 0.0, 1e-3);
    EXPECT_NEAR(cenit, 16.55, 0.01);
    // At sunrise and up to 0.01 % after it the sun counts as down.
    s.alturaAzimutSol(40.0f, 6, 21, salida * 1.00005f, az, alt, cenit);
    EXPECT_EQ(s.dameEsDeDia(), 0);
    EXPECT_FLOAT_EQ(cenit, 90.0f);
    // The sun in the zenith: the engine's clamp lets the altitude reach asin(0.9999).
    s.alturaAzimutSol(23.45f, 6, 21, 12.0f, az, alt, cenit);
    EXPECT_NEAR(alt, std::asin(0.9999) / solref::kRad, 0.01);
}

// A whole year at three latitudes (one southern) against the rotation of the sun vector
// written in the test, with the same declination formula.
TEST(SolMotor, AnoCompletoContraReferencia) {
    const int diasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (float latitud : {40.0f, 28.5f, -33.45f}) {
        SCOPED_TRACE(latitud);
        possol s = possol::delMotor();
        int n = 0, comparadas = 0;
        for (int mes = 1; mes <= 12; ++mes)
            for (int dia = 1; dia <= diasMes[mes - 1]; ++dia) {
                ++n;
                const double d = 23.45 * std::sin(2 * solref::kPi * (284 + n) / 365.0);
                for (float hora = 0.5f; hora < 24.0f; hora += 1.0f) {
                    const solref::Posicion r = solref::posicion(latitud, d, hora);
                    float az, alt, cenit;
                    s.alturaAzimutSol(latitud, mes, dia, hora, az, alt, cenit);
                    if (r.altura < 0.5) continue;   // night and the edges of the day
                    ++comparadas;
                    EXPECT_NEAR(alt, r.altura, 0.01) << mes << "/" << dia << " " << hora;
                    // Azimuth from the south, positive towards the west.
                    const double desdeSur = solref::diferenciaAngular(az + 180.0, r.rumbo);
                    // Within 0.1 % of due east or west the azimuth is taken as +-90.
                    const double g = std::sin(std::fabs(az) * solref::kRad);
                    EXPECT_LT(desdeSur, g > 0.999 ? 3.0 : 0.05) << mes << "/" << dia << " " << hora;
                }
            }
        EXPECT_GT(comparadas, 4000);
    }
}

TEST(SolMotor, HoraOficialYHoraSolar) {
    Meteorologia m(40.0f, -3.7f, 15.0f, 1.0f);
    // The run marks the summer hours of its own year: here days 100 to 200.
    m.ponHorasInactivas([](int hora) { return hora >= 24 * 99 && hora < 24 * 200; });
    struct Caso { int dia, mes; float hora; bool verano; };
    const Caso casos[] = {{9, 4, 12.0f, false}, {10, 4, 12.0f, true}, {19, 7, 10.0f, true}, {20, 7, 9.0f, false},
                          {15, 1, 0.5f, false}, {21, 12, 23.0f, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.dia << "/" << c.mes << " " << c.hora);
        const int n = diaDelAno(c.dia, c.mes);
        const double esperado =
            c.hora + (-3.7 - 15.0) / 15.0 + solref::ecuacionTiempo(n) / 60.0 - (c.verano ? 1.0 : 0.0);
        const float solar = m.horaSolar(c.dia, c.mes, c.hora);
        EXPECT_NEAR(solar, esperado, 0.005);
        EXPECT_NEAR(m.horaOficial(c.dia, c.mes, solar), c.hora, 1e-4);
    }
}

// One sun asked in turn for days that differ from the one before in a single field gives
// what a fresh sun gives for each: nothing of the previous day is taken for another.
TEST(SolMotor, DiasSeguidosComoSueltos) {
    struct Caso { float latitud; int mes, dia; };
    const Caso casos[] = {{40.0f, 6, 21}, {40.0f, 6, 21}, {-33.0f, 6, 21}, {-33.0f, 12, 21},
                          {-33.0f, 12, 5}, {40.0f, 12, 5}, {-1000.0f, 12, 5}, {40.0f, 12, 5}};
    possol seguido = possol::delMotor();
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.latitud << " " << c.mes << "/" << c.dia);
        possol suelto = possol::delMotor();
        float salida, puesta, salidaSuelta, puestaSuelta;
        seguido.calcularHorasSol(c.latitud, c.mes, c.dia, salida, puesta);
        suelto.calcularHorasSol(c.latitud, c.mes, c.dia, salidaSuelta, puestaSuelta);
        EXPECT_EQ(salida, salidaSuelta);
        EXPECT_EQ(puesta, puestaSuelta);
        EXPECT_EQ(seguido.dameDeclinacion(), suelto.dameDeclinacion());
        float az, alt, cenit, azSuelto, altSuelta, cenitSuelto;
        seguido.alturaAzimutSol(c.latitud, c.mes, c.dia, 10.5f, az, alt, cenit);
        suelto.alturaAzimutSol(c.latitud, c.mes, c.dia, 10.5f, azSuelto, altSuelta, cenitSuelto);
        EXPECT_EQ(az, azSuelto);
        EXPECT_EQ(alt, altSuelta);
        EXPECT_EQ(seguido.dameEsDeDia(), suelto.dameEsDeDia());
    }
}
