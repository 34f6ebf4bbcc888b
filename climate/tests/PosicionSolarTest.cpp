/*
 * Builds a sun position from latitude, month, day and solar hour and checks its answers: against
 * fixed figures, at the edges (the hour of sunrise, polar day and night, no locality) and over a
 * whole year against the solref reference. The static calcularAngulos is fed direction components
 * directly, so the meridian and zenith cases need no date. The property tests drive the object by
 * name while a PuertoDePrueba collects the messages shown to the user. Typing a property leaves
 * the computed angles as they were, so the tests build a new object for each day and hour.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EntornoPruebas.h"
#include "common/prueba/ComprobarPropiedades.h"
#include "climate/Meteorologia.h"
#include "climate/PosicionSolar.h"
#include "SolIndependiente.h"

// Latitude 40, 15 January and 21 June at solar noon.
TEST(PosicionSolar, NumerosDeReferencia) {
    // The month comes before the day, as in the constructor: {1, 15} is 15 January.
    struct Caso { int mes, dia; double declinacion, salida, puesta, altura; };
    // At noon the altitude is 90 - 40 + declination: 50 - 21.27 = 28.73 and 50 + 23.45 = 73.45.
    // Sunrise and sunset lie evenly about 12, so each pair adds up to 24.
    const Caso casos[] = {
        {1, 15, -21.27, 7.27, 16.73, 28.73},
        {6, 21, 23.45, 4.58, 19.42, 73.45},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.dia) + "/" + std::to_string(c.mes));
        PosicionSolar p(40.0f, c.mes, c.dia, 12.0f);
        EXPECT_NEAR(static_cast<double>(p.dameDeclinacion()), c.declinacion, 0.01);
        EXPECT_NEAR(p.dameSalida(), c.salida, 0.01);
        EXPECT_NEAR(p.damePuesta(), c.puesta, 0.01);
        EXPECT_TRUE(p.dameEsDeDia());
        EXPECT_NEAR(p.dameAcimutSol(), 0.0, 1e-4);
        EXPECT_NEAR(p.dameAlturaSol(), c.altura, 0.01);
        EXPECT_NEAR(p.dameCenitSol(), 90 - c.altura, 0.01);
        // The constructor's surface angles are 0: relative angles equal the absolute ones.
        EXPECT_FLOAT_EQ(p.dameAlturaRelativa(), p.dameAlturaSol());
        EXPECT_FLOAT_EQ(p.dameAcimutRelativo(), p.dameAcimutSol());
        std::string t;
        // The literal is split after \xED because a hexadecimal escape takes in every hex digit
        // that follows, and the "a" would become part of it.
        p.dameTexto("Es de d\xED" "a", t);
        EXPECT_EQ(t, "Es de d\xED" "a");
    }
}

TEST(PosicionSolar, NocheYSolDePolo) {
    // Sunrise is taken from an object of the same latitude and day, so the second object gets
    // exactly its own sunrise as the hour. Equality counts as night.
    const float salida = PosicionSolar(40.0f, 1, 15, 12.0f).dameSalida();
    PosicionSolar alSalir(40.0f, 1, 15, salida);
    EXPECT_FALSE(alSalir.dameEsDeDia());
    // At night the angles are fixed at 0, 0 and 90; the altitude does not go negative below the
    // horizon.
    EXPECT_EQ(alSalir.dameAcimutSol(), 0.0f);
    EXPECT_EQ(alSalir.dameAlturaSol(), 0.0f);
    EXPECT_EQ(alSalir.dameCenitSol(), 90.0f);
    std::string t;
    alSalir.dameTexto("Es de d\xED" "a", t);
    EXPECT_EQ(t, "Es de noche");
    // 7 is neither of the two answers, so a 0 afterwards proves that the getter wrote it.
    unsigned char b = 7;
    alSalir.dameBooleano("Es de d\xED" "a", b);
    EXPECT_EQ(b, 0);

    // Half past midnight under the midnight sun. Sunrise -1 and sunset 25 lie outside the clock's
    // 0 to 24, so every hour falls between them; in the polar night below both are -1 and no hour
    // does.
    PosicionSolar junio(80.0f, 6, 15, 0.5f);
    EXPECT_EQ(junio.dameSalida(), -1.0f);
    EXPECT_EQ(junio.damePuesta(), 25.0f);
    EXPECT_TRUE(junio.dameEsDeDia());
    for (float hora : {0.0f, 6.0f, 12.0f, 23.5f}) {
        PosicionSolar diciembre(80.0f, 12, 15, hora);
        EXPECT_EQ(diciembre.dameSalida(), -1.0f);
        EXPECT_EQ(diciembre.damePuesta(), -1.0f);
        EXPECT_FALSE(diciembre.dameEsDeDia());
    }
}

// The latitude of no locality (-1000) never gets a sun.
TEST(PosicionSolar, SinLocalidadNoHaySol) {
    // As an angle -1000 degrees equals 80 (three turns of 360 added), where the June sun never
    // sets, as the test above shows. Plain trigonometry would therefore give sun at all three
    // hours; the expected answer is the polar night's pair of -1.
    for (float hora : {6.0f, 12.0f, 18.0f}) {
        PosicionSolar p(-1000.0f, 6, 21, hora);
        EXPECT_FALSE(p.dameEsDeDia());
        EXPECT_EQ(p.dameSalida(), -1.0f);
        EXPECT_EQ(p.dameAlturaSol(), 0.0f);
    }
}

// Sun on the meridian on the pole side: azimuth 180.
TEST(PosicionSolar, MeridianoDelLadoDelPolo) {
    float az = 0, alt = 0, cen = 0;
    // The components run along the meridian, across it and upwards. An arctangent of 0 / -0.5
    // alone would give 0, so the sign of the first component has to decide between 0 and 180.
    PosicionSolar::calcularAngulos(-0.5f, 0.0f, 0.8f, az, alt, cen);
    EXPECT_FLOAT_EQ(az, 180.0f);
    // With nothing along the meridian the quotient would divide by 0; the azimuth is a right
    // angle.
    PosicionSolar::calcularAngulos(0.0f, 0.3f, 0.9f, az, alt, cen);
    EXPECT_FLOAT_EQ(az, 90.0f);
    // In the zenith both horizontal components are 0 and the azimuth has no direction; it is
    // answered as 0.
    PosicionSolar::calcularAngulos(0.0f, 0.0f, 1.0f, az, alt, cen);
    EXPECT_FLOAT_EQ(alt, 90.0f);
    EXPECT_FLOAT_EQ(az, 0.0f);
    // Components below 0.0001 count as 0.
    PosicionSolar::calcularAngulos(-0.5f, 0.00005f, 0.8f, az, alt, cen);
    // Taken as it is, 0.00005 against -0.5 would shift the azimuth by about 0.006 degrees, far
    // more than EXPECT_FLOAT_EQ allows.
    EXPECT_FLOAT_EQ(az, 180.0f);
}

TEST(PosicionSolar, Propiedades) {
    prueba::PuertoDePrueba puerto;
    PosicionSolar p(40.0f, 1, 15, 12.0f);
    Estado e = clBlack;
    p.dameEstado("Inclinaci\xF3n", e);
    EXPECT_EQ(e, clGreen);
    // 200 is above the maximum: the default 90 is stored, the state goes from green to red and one
    // message is shown.
    p.ponTexto("Inclinaci\xF3n", "200");
    float v = 0;
    p.dameReal("Inclinaci\xF3n", v);
    EXPECT_EQ(v, 90.0f);
    p.dameEstado("Inclinaci\xF3n", e);
    EXPECT_EQ(e, clRed);
    ASSERT_EQ(puerto.guion.numeroMensajes(), 1u);
    EXPECT_EQ(puerto.guion.ultimoMensaje().titulo, "Error");
    EXPECT_NE(puerto.guion.ultimoMensaje().texto.find("m\xE1ximo"), std::string::npos);

    // A decimal comma is accepted when typing; the answer comes back with a point and two
    // decimals.
    p.ponTexto("Albedo", "0,35");
    std::string t;
    p.dameTexto("Albedo", t);
    EXPECT_EQ(t, "0.35");
    p.dameTexto("Mes", t);
    EXPECT_EQ(t, "1");
    p.dameTexto("D\xED" "a", t);
    EXPECT_EQ(t, "15");
    p.dameTexto("Latitud", t);
    EXPECT_EQ(t, "40.00");
    int n = -1;
    p.dameEntero("Tama\xF1o horizonte", n);
    EXPECT_EQ(n, 0);
    // Setting a property recomputes nothing.
    const float antes = p.dameAlturaSol();
    p.ponTexto("Latitud", "10");
    EXPECT_EQ(p.dameAlturaSol(), antes);
    t = "sin tocar";
    p.dameTexto("Desconocida", t);
    EXPECT_EQ(t, "sin tocar");
}

// Every property name answered by each getter, at latitude 40, 15 January, noon; a
// getter that does not know a name leaves its output as it was.
TEST(PosicionSolar, CadaNombreEnCadaConsulta) {
    // A field left out of a row means that its getter must leave the output alone, as in the empty
    // row of "Desconocida". "Altura" answers 0.00 though the sun stands at 28.73 here: the name
    // reaches a typed value, not the computed altitude.
    const prueba::Pregunta preguntas[] = {
        {"Latitud", {.texto = "40.00", .real = 40, .estado = clGreen}},
        {"Mes", {.texto = "1", .entero = 1, .estado = clGreen}},
        {"D\xED" "a", {.texto = "15", .entero = 15, .estado = clGreen}},
        {"Hora", {.texto = "12.00", .real = 12, .estado = clGreen}},
        {"Acimut", {.texto = "0.00", .real = 0, .estado = clGreen}},
        {"Altura", {.texto = "0.00", .real = 0, .estado = clGreen}},
        {"Es de d\xED" "a", {.texto = "Es de d\xED" "a", .estado = clGreen, .booleano = 1}},
        {"Inclinaci\xF3n", {.texto = "90.00", .real = 90, .estado = clGreen}},
        {"Orientaci\xF3n", {.texto = "0.00", .real = 0, .estado = clGreen}},
        {"Albedo", {.texto = "0.20", .real = 0.2f, .estado = clGreen}},
        {"Tama\xF1o horizonte", {.entero = 0}},
        {"Desconocida", {}},
    };
    PosicionSolar p(40.0f, 1, 15, 12.0f);
    prueba::comprobarRespuestas(p, preguntas);
}

// Typed values against each property's range: a refused one stores the default, turns
// the state red and tells the user; an accepted one is stored and turns it black. Names
// that are not typed leave everything as it was.
TEST(PosicionSolar, CadaNombreConSuRango) {
    // Each row holds the name, the typed text, the answers expected afterwards and the number of
    // messages. The default of a refused value is not what the constructor received: latitude 95
    // leaves 1, not 40, and hour 25 leaves 0, not 12.
    const prueba::Tecleo tecleos[] = {
        {"Latitud", "95", {.texto = "1.00", .real = 1, .estado = clRed}, 1},
        {"Latitud", "-45,5", {.texto = "-45.50", .real = -45.5f, .estado = clBlack}, 0},
        {"Mes", "13", {.texto = "1", .entero = 1, .estado = clRed}, 1},
        {"Mes", "6", {.texto = "6", .entero = 6, .estado = clBlack}, 0},
        {"D\xED" "a", "0", {.texto = "1", .entero = 1, .estado = clRed}, 1},
        {"D\xED" "a", "31", {.texto = "31", .entero = 31, .estado = clBlack}, 0},
        {"Hora", "25", {.texto = "0.00", .real = 0, .estado = clRed}, 1},
        {"Hora", "7.5", {.texto = "7.50", .real = 7.5f, .estado = clBlack}, 0},
        {"Acimut", "20000", {.texto = "0.00", .real = 0, .estado = clRed}, 1},
        {"Acimut", "30", {.texto = "30.00", .real = 30, .estado = clBlack}, 0},
        {"Altura", "-1", {.texto = "0.00", .real = 0, .estado = clRed}, 1},
        {"Altura", "5", {.texto = "5.00", .real = 5, .estado = clBlack}, 0},
        {"Inclinaci\xF3n", "181", {.texto = "90.00", .real = 90, .estado = clRed}, 1},
        {"Inclinaci\xF3n", "0", {.texto = "0.00", .real = 0, .estado = clBlack}, 0},
        {"Orientaci\xF3n", "-200", {.texto = "0.00", .real = 0, .estado = clRed}, 1},
        {"Orientaci\xF3n", "-90", {.texto = "-90.00", .real = -90, .estado = clBlack}, 0},
        {"Albedo", "1,5", {.texto = "0.20", .real = 0.2f, .estado = clRed}, 1},
        {"Albedo", "0.7", {.texto = "0.70", .real = 0.7f, .estado = clBlack}, 0},
        {"Es de d\xED" "a", "0", {.texto = "Es de d\xED" "a", .estado = clGreen, .booleano = 1}, 0},
        {"Tama\xF1o horizonte", "3", {.entero = 0}, 0},
    };
    prueba::PuertoDePrueba puerto;
    // A factory is passed rather than one object, so that a row can start from the constructor's
    // values instead of those left by the row before.
    prueba::comprobarTecleos(puerto.guion, [] { return std::make_unique<PosicionSolar>(40.0f, 1, 15, 12.0f); },
                             tecleos);
}

// A whole year at three latitudes against the independent rotation of the sun vector
// fed with the day's declination: altitude and azimuth within 0.1 degree at every
// sunlit quarter hour, and the sunrise hour of the reference.
TEST(PosicionSolar, AnoCompletoContraReferencia) {
    // 66 lies just under 66.55 (90 - 23.45), so the sun still rises and sets daily but skims the
    // horizon; -33 brings in the southern hemisphere, with the noon sun to the north.
    for (float latitud : {40.0f, 66.0f, -33.0f}) {
        SCOPED_TRACE(latitud);
        int comparados = 0;
        double peorAltura = 0, peorRumbo = 0;
        for (int mes = 1; mes <= 12; ++mes) {
            for (int dia = 1; dia <= diasDelMes(mes); ++dia) {
                for (int q = 1; q < 96; ++q) {
                    const float hora = q * 0.25f;
                    PosicionSolar p(latitud, mes, dia, hora);
                    // Feeding the reference the object's own declination leaves only the geometry
                    // under comparison.
                    const double decl = static_cast<double>(p.dameDeclinacion());
                    // Sunrise does not depend on the hour, so one check a day is enough; a
                    // negative value marks a day without sunrise.
                    if (q == 1 && p.dameSalida() >= 0) {
                        EXPECT_NEAR(p.dameSalida(), solref::salida(latitud, decl), 1e-3);
                    }
                    const auto ref = solref::posicion(latitud, decl, hora);
                    if (!p.dameEsDeDia()) {
                        // The margin of 0.01 degrees absorbs rounding at the moments of sunrise
                        // and sunset.
                        EXPECT_LT(ref.altura, 0.01);
                        continue;
                    }
                    if (ref.altura < 0.05 || ref.altura > 89.5)
                        continue;   // horizon edge; azimuth undefined at the zenith
                    ++comparados;
                    peorAltura = std::max(peorAltura, std::fabs(p.dameAlturaSol() - ref.altura));
                    peorRumbo = std::max(peorRumbo,
                                         solref::diferenciaAngular(
                                             solref::rumboDesdeAcimut(latitud, p.dameAcimutSol()), ref.rumbo));
                }
            }
        }
        // The worst errors start at 0 and would pass if nothing were compared. A year has 365 * 95
        // = 34675 samples, about half of them sunlit, so 10000 shows that the loop did its work.
        EXPECT_GT(comparados, 10000);
        EXPECT_LT(peorAltura, 0.1);
        EXPECT_LT(peorRumbo, 0.1);
    }
}
