#include <gtest/gtest.h>

#include "EntornoPruebas.h"
#include "climate/Meteorologia.h"
#include "climate/PosicionSolar.h"
#include "SolIndependiente.h"

// Latitude 40, 15 January and 21 June at solar noon.
TEST(PosicionSolar, NumerosDeReferencia) {
    struct Caso { int mes, dia; double declinacion, salida, puesta, altura; };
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
        p.dameTexto("Es de d\xED" "a", t);
        EXPECT_EQ(t, "Es de d\xED" "a");
    }
}

TEST(PosicionSolar, NocheYSolDePolo) {
    const float salida = PosicionSolar(40.0f, 1, 15, 12.0f).dameSalida();
    PosicionSolar alSalir(40.0f, 1, 15, salida);
    EXPECT_FALSE(alSalir.dameEsDeDia());
    EXPECT_EQ(alSalir.dameAcimutSol(), 0.0f);
    EXPECT_EQ(alSalir.dameAlturaSol(), 0.0f);
    EXPECT_EQ(alSalir.dameCenitSol(), 90.0f);
    std::string t;
    alSalir.dameTexto("Es de d\xED" "a", t);
    EXPECT_EQ(t, "Es de noche");
    unsigned char b = 7;
    alSalir.dameBooleano("Es de d\xED" "a", b);
    EXPECT_EQ(b, 0);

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
    PosicionSolar::calcularAngulos(-0.5f, 0.0f, 0.8f, az, alt, cen);
    EXPECT_FLOAT_EQ(az, 180.0f);
    PosicionSolar::calcularAngulos(0.0f, 0.3f, 0.9f, az, alt, cen);
    EXPECT_FLOAT_EQ(az, 90.0f);
    PosicionSolar::calcularAngulos(0.0f, 0.0f, 1.0f, az, alt, cen);
    EXPECT_FLOAT_EQ(alt, 90.0f);
    EXPECT_FLOAT_EQ(az, 0.0f);
    // Components below 0.0001 count as 0.
    PosicionSolar::calcularAngulos(-0.5f, 0.00005f, 0.8f, az, alt, cen);
    EXPECT_FLOAT_EQ(az, 180.0f);
}

TEST(PosicionSolar, Propiedades) {
    prueba::PuertoDePrueba puerto;
    PosicionSolar p(40.0f, 1, 15, 12.0f);
    Estado e = clBlack;
    p.dameEstado("Inclinaci\xF3n", e);
    EXPECT_EQ(e, clGreen);
    p.ponTexto("Inclinaci\xF3n", "200");
    float v = 0;
    p.dameReal("Inclinaci\xF3n", v);
    EXPECT_EQ(v, 90.0f);
    p.dameEstado("Inclinaci\xF3n", e);
    EXPECT_EQ(e, clRed);
    ASSERT_EQ(puerto.guion.numeroMensajes(), 1u);
    EXPECT_EQ(puerto.guion.ultimoMensaje().titulo, "Error");
    EXPECT_NE(puerto.guion.ultimoMensaje().texto.find("m\xE1ximo"), std::string::npos);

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
    const std::string intacto = "sin tocar";
    struct Caso { const char* nombre; std::string texto; float real; int entero; int booleano; bool conEstado; };
    const Caso casos[] = {
        {"Latitud", "40.00", 40, -9, -9, true},
        {"Mes", "1", -9, 1, -9, true},
        {"D\xED" "a", "15", -9, 15, -9, true},
        {"Hora", "12.00", 12, -9, -9, true},
        {"Acimut", "0.00", 0, -9, -9, true},
        {"Altura", "0.00", 0, -9, -9, true},
        {"Es de d\xED" "a", "Es de d\xED" "a", -9, -9, 1, true},
        {"Inclinaci\xF3n", "90.00", 90, -9, -9, true},
        {"Orientaci\xF3n", "0.00", 0, -9, -9, true},
        {"Albedo", "0.20", 0.2f, -9, -9, true},
        {"Tama\xF1o horizonte", intacto, -9, 0, -9, false},
        {"Desconocida", intacto, -9, -9, -9, false},
    };
    PosicionSolar p(40.0f, 1, 15, 12.0f);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::string t = intacto;
        p.dameTexto(c.nombre, t);
        EXPECT_EQ(t, c.texto);
        float r = -9;
        p.dameReal(c.nombre, r);
        EXPECT_FLOAT_EQ(r, c.real);
        int n = -9;
        p.dameEntero(c.nombre, n);
        EXPECT_EQ(n, c.entero);
        unsigned char b = 0xF7;
        p.dameBooleano(c.nombre, b);
        EXPECT_EQ(static_cast<int>(b), c.booleano == -9 ? 0xF7 : c.booleano);
        Estado e = clRed;
        p.dameEstado(c.nombre, e);
        EXPECT_EQ(e, c.conEstado ? clGreen : clRed);
    }
}

// Typed values against each property's range: a refused one stores the default, turns
// the state red and tells the user; an accepted one is stored and turns it black. Names
// that are not typed leave everything as it was.
TEST(PosicionSolar, CadaNombreConSuRango) {
    struct Caso { const char* nombre; const char* texto; float valor; Estado estado; size_t mensajes; };
    const Caso casos[] = {
        {"Latitud", "95", 1, clRed, 1},      {"Latitud", "-45,5", -45.5f, clBlack, 0},
        {"Mes", "13", 1, clRed, 1},          {"Mes", "6", 6, clBlack, 0},
        {"D\xED" "a", "0", 1, clRed, 1},     {"D\xED" "a", "31", 31, clBlack, 0},
        {"Hora", "25", 0, clRed, 1},         {"Hora", "7.5", 7.5f, clBlack, 0},
        {"Acimut", "20000", 0, clRed, 1},    {"Acimut", "30", 30, clBlack, 0},
        {"Altura", "-1", 0, clRed, 1},       {"Altura", "5", 5, clBlack, 0},
        {"Inclinaci\xF3n", "181", 90, clRed, 1}, {"Inclinaci\xF3n", "0", 0, clBlack, 0},
        {"Orientaci\xF3n", "-200", 0, clRed, 1}, {"Orientaci\xF3n", "-90", -90, clBlack, 0},
        {"Albedo", "1,5", 0.2f, clRed, 1},   {"Albedo", "0.7", 0.7f, clBlack, 0},
        {"Es de d\xED" "a", "0", 1, clGreen, 0},
        {"Tama\xF1o horizonte", "3", 0, clGreen, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nombre) + " = " + c.texto);
        prueba::PuertoDePrueba puerto;
        PosicionSolar p(40.0f, 1, 15, 12.0f);
        p.ponTexto(c.nombre, c.texto);
        float r = -9;
        int n = -9;
        unsigned char b = 0;
        p.dameReal(c.nombre, r);
        p.dameEntero(c.nombre, n);
        p.dameBooleano(c.nombre, b);
        const float valor = r != -9 ? r : n != -9 ? static_cast<float>(n) : static_cast<float>(b);
        EXPECT_FLOAT_EQ(valor, c.valor);
        Estado e = clGreen;
        p.dameEstado(c.nombre, e);
        EXPECT_EQ(e, c.estado);
        EXPECT_EQ(puerto.guion.numeroMensajes(), c.mensajes);
    }
}

// A whole year at three latitudes against the independent rotation of the sun vector
// fed with the day's declination: altitude and azimuth within 0.1 degree at every
// sunlit quarter hour, and the sunrise hour of the reference.
TEST(PosicionSolar, AnoCompletoContraReferencia) {
    for (float latitud : {40.0f, 66.0f, -33.0f}) {
        SCOPED_TRACE(latitud);
        int comparados = 0;
        double peorAltura = 0, peorRumbo = 0;
        for (int mes = 1; mes <= 12; ++mes) {
            for (int dia = 1; dia <= diasDelMes(mes); ++dia) {
                for (int q = 1; q < 96; ++q) {
                    const float hora = q * 0.25f;
                    PosicionSolar p(latitud, mes, dia, hora);
                    const double decl = static_cast<double>(p.dameDeclinacion());
                    if (q == 1 && p.dameSalida() >= 0) {
                        EXPECT_NEAR(p.dameSalida(), solref::salida(latitud, decl), 1e-3);
                    }
                    const auto ref = solref::posicion(latitud, decl, hora);
                    if (!p.dameEsDeDia()) {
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
        EXPECT_GT(comparados, 10000);
        EXPECT_LT(peorAltura, 0.1);
        EXPECT_LT(peorRumbo, 0.1);
    }
}
