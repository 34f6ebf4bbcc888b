// The reference derivation and its writers: classes, element table, golden outputs.
#include "refgen/EdificioReferencia.h"

#include "engine/nucleo/FinCalculo.h"

#include "common/prueba/DatosPrueba.h"
#include "platform/FicheroTexto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

using holva::FinCalculo;

namespace {

const std::string datos = ZENDA_TEST_DATA;

std::string leer(const std::string& nombre) { return leerFicheroTexto(datos + "/" + nombre); }

struct Caso {
    const char* entrada;
    const char* tabla;
    const char* zona;
    const char* referencia;
    const char* prescriptivo;
};

}  // namespace

TEST(EdificioReferencia, ClaseOrientacion) {
    struct C { float ang, tilt; int clase; };
    const C casos[] = {{60, 90, 2},   {300, 90, 6},  {-30, 90, 0},  {111, 90, 3}, {162, 90, 4}, {198, 90, 4},
                       {249, 90, 5},  {250, 90, 6},  {59.9f, 90, 0}, {0, 150, 0}, {0, 210, 0},  {0, 180, -2},
                       {0, 60, 0},    {0, 59.9f, -1}, {0, 0, -1},    {0, 301, -1}};
    for (const C& c : casos) {
        SCOPED_TRACE(testing::Message() << c.ang << " " << c.tilt);
        EXPECT_EQ(EdificioReferencia::claseOrientacion(c.ang, c.tilt), c.clase);
    }
    const int grupos[] = {0, 2, 1, 2, 3, 2, 1, 2};
    for (int o = 0; o < 8; ++o) EXPECT_EQ(EdificioReferencia::grupoOrientacion(o), grupos[o]);
    EXPECT_EQ(EdificioReferencia::grupoOrientacion(-1), 0);
}

namespace {

// A box of four walls, each with a window of 40 % of its area, the first facing
// `azimut`; the wall's and the window's azimuths are apart by `ruidoMuro` and `ruidoHueco`
// as the engine's table has them when each is computed from its own outline.
std::string tablaCaja(double azimut, double ruidoMuro, double ruidoHueco) {
    std::string t = "Nombre\n A U p f fv angNorte tilt tipo codigo0 codigo1\n8 1\n";
    char fila[200];
    for (int k = 0; k < 4; ++k) {
        const double a = std::fmod(azimut + 90.0 * k, 360.0);
        std::snprintf(fila, sizeof fila, "\"M%d\"\n %f %f %f %f %f %f %f %d %d %d\n", k, 15.0, 0.5, 200.0, 0.0, 0.0,
                      a + (k == 0 ? ruidoMuro : 0.0), 90.0, 0, -1, 0);
        t += fila;
        std::snprintf(fila, sizeof fila, "\"V%d\"\n %f %f %f %f %f %f %f %d %d %d\n", k, 10.0, 3.0, 0.0, 0.7, 0.6,
                      a + (k == 0 ? ruidoHueco : 0.0), 90.0, 1, -1, 0);
        t += fila;
    }
    return t + "\"S1\"\n 0 1 48 4\n";
}

// Its description: each window's record follows its wall's.
std::string descripcionCaja() {
    std::string d = "\"DATOS\" = BUILD-PARAMETERS\n  ..\n\"P01\" = FLOOR\n  ..\n\"S1\" = SPACE\n  HEIGHT = 3\n  ..\n";
    for (int k = 0; k < 4; ++k) {
        const std::string n = std::to_string(k);
        d += "\"M" + n + "\" = EXTERIOR-WALL\n  CONSTRUCTION = \"Muro\"\n  ..\n";
        d += "\"V" + n + "\" = WINDOW\n  GLASS-TYPE = \"Vidrio\"\n  WIDTH = 5\n  HEIGHT = 2\n  ..\n";
    }
    return d;
}

}  // namespace

// The box turned so that its first facade lies on each class threshold, and 0.01 degrees
// either side; at the threshold its wall and window fall 1.5e-5 degrees apart (the wall
// below and the window above, and the other way round). Window and wall are always in
// one class, and the reference made at the threshold is the one made on one of its sides:
// no window of another class (cut to another share, with another glazing) appears there.
TEST(EdificioReferencia, HuecoEnLaClaseDeSuMuro) {
    const double umbrales[] = {60, 111, 162, 198, 249, 300};
    const double ruidos[][2] = {{-1.1e-5, 4e-6}, {4e-6, -1.1e-5}};
    const std::string descripcion = descripcionCaja();
    for (const double umbral : umbrales)
        for (const auto& ruido : ruidos) {
            SCOPED_TRACE(testing::Message() << umbral << " muro " << ruido[0] << " hueco " << ruido[1]);
            std::string referencias[3];
            for (int i = 0; i < 3; ++i) {
                const double azimut = umbral + 0.01 * (i - 1);
                EdificioReferencia e(tablaCaja(azimut, ruido[0], ruido[1]), "D3", "caja.inp");
                e.orientarHuecosComoAnfitriones(descripcion);
                const ElementoTabla& muro = e.dameElementos()[0];
                const ElementoTabla& hueco = e.dameElementos()[1];
                EXPECT_EQ(EdificioReferencia::claseOrientacion(hueco.angNorte, hueco.tilt),
                          EdificioReferencia::claseOrientacion(muro.angNorte, muro.tilt))
                    << azimut;
                e.calcularReferencia("D3", datos + "/Tablas.dat");
                referencias[i] = e.escribirReferencia(descripcion) + e.damePrescriptivo();
            }
            EXPECT_NE(referencias[0], referencias[2]);   // the threshold changes the class
            EXPECT_TRUE(referencias[1] == referencias[0] || referencias[1] == referencias[2]);
        }
}

// An opening takes its host's orientation only: one whose record follows no wall of the
// table (a space or floor came between) keeps its own.
TEST(EdificioReferencia, HuecoSinAnfitrionConservaSuOrientacion) {
    EdificioReferencia e(tablaCaja(100, 0, 0.5), "D3", "caja.inp");
    e.orientarHuecosComoAnfitriones("\"M0\" = EXTERIOR-WALL\n  ..\n\"S1\" = SPACE\n  ..\n\"V0\" = WINDOW\n  ..\n"
                                    "\"M1\" = EXTERIOR-WALL\n  ..\n\"V1\" = WINDOW\n  ..\n");
    EXPECT_FLOAT_EQ(e.dameElementos()[1].angNorte, 100.5f);
    EXPECT_FLOAT_EQ(e.dameElementos()[3].angNorte, e.dameElementos()[2].angNorte);
}

TEST(EdificioReferencia, ClaseContiguaYTotales) {
    EdificioReferencia e(leer("edificio1.tbl"), "D3", "C:\\Proyectos\\newBDL.inp2");
    EXPECT_EQ(e.nombreEdificio, "newBDL");
    EXPECT_EQ(e.claseContigua(-1, -2), -1);   // two habitable spaces
    EXPECT_EQ(e.claseContigua(-1, -3), 2);    // habitable and the garage (row 2)
    EXPECT_EQ(e.claseContigua(-3, -3), -2);
    EXPECT_EQ(e.claseContigua(-3, 0), -2);
    EXPECT_EQ(e.claseContigua(-1, 0), -1);
    EXPECT_EQ(e.claseContigua(0, 5), -1);
    EXPECT_FLOAT_EQ(e.areaHabitable, 100);
    EXPECT_FLOAT_EQ(e.densidadMedia, 5.2f);
    e.calcularReferencia("D3", datos + "/Tablas.dat");
    EXPECT_FLOAT_EQ(e.inerciaMedia, 380);
    EXPECT_FLOAT_EQ(e.areaSuelo, 90);
    EXPECT_FLOAT_EQ(e.areaCubierta, 88);   // skylights count with the roof
    EXPECT_FLOAT_EQ(e.areaLucernarios, 8);
    EXPECT_FLOAT_EQ(e.areaOpaca[2], 50);
    EXPECT_FLOAT_EQ(e.areaHuecos[4], 10);
    EXPECT_FLOAT_EQ(e.fPuertas, 0.5f);
    EXPECT_FLOAT_EQ(e.uHuecosLimite[4], 3.4f);     // 33 % is band 3
    EXPECT_NEAR(e.fsHuecosLimite[4], 0.45 / 0.86, 1e-6);
    EXPECT_FLOAT_EQ(e.uHuecosLimite[6], 3.0f);     // no windows
    EXPECT_FLOAT_EQ(e.fsHuecosLimite[6], 1.0f);
}

TEST(EdificioReferencia, SeveridadYZonaClimatica) {
    EdificioReferencia e("Nombre\nx\n0 0\n", "clima.met", "a.inp");
    EXPECT_EQ(e.zonaTexto, "clima");
    struct C { float gdInv, gdVer, claridad; const char* zona; };
    // Clearness 0.5 per sun hour; degree-days pick the letters and numbers.
    // Worked by hand: SCI = 0.00239515 GD + 1.88547e-6 GD^2 - 0.32283 and
    // SCV = 0.010901764 GD - 1.63829e-5 GD^2 + 0.02494 at a clearness of 0.5.
    const C casos[] = {{0, 0, 0.5f, "A3"},     {0, 300, 0.5f, "A4"},   {200, 0, 0.5f, "A3"},
                       {300, 0, 0.5f, "B3"},   {300, 100, 0.5f, "B3"}, {400, 0, 0.5f, "C1"},
                       {400, 300, 0.5f, "C4"}, {450, 100, 0.5f, "D3"}, {450, 300, 0.5f, "D3"},
                       {600, 100, 0.5f, "E1"}};
    for (const C& c : casos) {
        SCOPED_TRACE(c.zona);
        std::array<float, 12> inv{}, ver{}, cl{}, hs{};
        inv.fill(c.gdInv), ver.fill(c.gdVer), hs.fill(300), cl.fill(300 * c.claridad);
        e.calcularSeveridadInvierno(inv, cl, hs);
        e.calcularSeveridadVerano(ver, cl, hs);
        EXPECT_EQ(e.dameZonaClimatica(), c.zona);
    }
    std::array<float, 12> cero{};   // no sun hours: no 0/0
    e.calcularSeveridadInvierno(cero, cero, cero);
    e.calcularSeveridadVerano(cero, cero, cero);
    EXPECT_EQ(e.dameZonaClimatica(), "A3");
}

// Golden outputs, checked by hand: D3 with a south share of 33 % against 30 (widths x 0.9),
// a skylight share of 8/96 against 5 % (width x 0.6), a non-habitable space dropped, a
// door, party wall, partition and ground elements; B4 with a west share of 80 % against
// 60 (x 0.75), a downward window (x 0.6), a reduced window without WIDTH, high load.
TEST(EdificioReferencia, DescripcionDeReferenciaYFicheroPrescriptivo) {
    const Caso casos[] = {
        {"edificio1.inp", "edificio1.tbl", "D3", "edificio1_D3.ref", "edificio1_D3.pro"},
        {"edificio2.inp", "edificio2.tbl", "B4", "edificio2_B4.ref", "edificio2_B4.pro"},
        {"edificio1.inp", "edificio1.tbl", "B4", "edificio1_B4.ref", "edificio1_B4.pro"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.referencia);
        EdificioReferencia e(leer(c.tabla), c.zona, c.entrada);
        e.calcularReferencia(c.zona, datos + "/Tablas.dat");
        std::vector<int> posiciones;
        std::string ref = e.escribirReferencia(leer(c.entrada), [&](int p) { posiciones.push_back(p); });
        prueba::compararConReferencia(ref, c.referencia);
        prueba::compararConReferencia(e.damePrescriptivo(), c.prescriptivo);
        ASSERT_FALSE(posiciones.empty());
        EXPECT_LE(posiciones.back(), 100);
    }
}

// The worked numbers: insulation at the default wall limit 0.94 and the shading
// coefficient of a glazing of transmittance 3.
TEST(EdificioReferencia, NumerosDeReferencia) {
    EdificioReferencia e(leer("edificio2.tbl"), "B4", "edificio2.inp");
    e.calcularReferencia("B4", datos + "/Tablas.dat");
    const std::string ref = e.escribirReferencia(leer("edificio2.inp"));
    EXPECT_NE(ref.find("  THICKNESS = ( 0.015, 0.115, 0.0189337, 0.040, 0.015 )"), std::string::npos);
    EXPECT_NE(ref.find(" \"GT_referencia1\" = GLASS-TYPE\n  TYPE = SHADING-COEF\n  SHADING-COEF = 0.84017\n"
                       "  SHADING-COEF-SUMMER = 0.84017\n  GLASS-CONDUCTANCE = 3\n"),
              std::string::npos);
    EXPECT_NE(ref.find("  DENSITY = 60\n"), std::string::npos);   // inertia multiplier 2
    EXPECT_NEAR((1 / 0.94 - 0.5378933) * 0.036, 0.0189337, 1e-7);
}

TEST(EdificioReferencia, SinBuildParametersTerminaConCodigo1) {
    EdificioReferencia e(leer("edificio2.tbl"), "B4", "edificio2.inp");
    e.calcularReferencia("B4", datos + "/Tablas.dat");
    try {
        e.escribirReferencia("\"E1\" = SPACE\n  ..\n");
        FAIL();
    } catch (const FinCalculo& f) {
        EXPECT_EQ(f.dameCodigo(), 1);
        EXPECT_EQ(std::string(f.what()),
                  " Error al generar el Edificio de Referencia No se ha encontrado la clave: BUILD-PARAMETERS");
    }
    EXPECT_THROW(e.escribirReferencia("\"D\" = BUILD-PARAMETERS\n" + std::string(3000, 'x') + "\n"), FinCalculo);
}

TEST(EdificioReferencia, SinElementosNiAreaNoDivideEntreCero) {
    EdificioReferencia e("Nombre\n A U\n0 1\n\"E\"\n 0 0 0 0\n", "D3", "x.inp");
    e.calcularReferencia("D3", datos + "/Tablas.dat");
    EXPECT_EQ(e.densidadMedia, 0);
    EXPECT_EQ(e.inerciaMedia, 0);
    std::vector<int> pos;
    const std::string ref = e.escribirReferencia("\"D\" = BUILD-PARAMETERS\n  ..\n", [&](int p) { pos.push_back(p); });
    EXPECT_EQ(ref.find("nan"), std::string::npos);
    EXPECT_EQ(e.damePrescriptivo().find("nan"), std::string::npos);
    EXPECT_NE(e.damePrescriptivo().find("TRANSMITANCIA-MEDIA-HUECO = 5.65\nFS-VERANO-HUECO = 0\n"), std::string::npos);
}

// A table whose counts, rows, names or side codes do not fit is refused.
TEST(EdificioReferencia, TablaDeElementosRota) {
    const std::string fila = "\"M\"\n 1 1 0 0 0 0 90 0 -1 0\n";
    const std::string espacio = "\"E\"\n 0 1 10 4\n";
    struct C { const char* nombre; std::string tabla; };
    const C casos[] = {
        {"vacia", ""},
        {"sin cuentas", "Nombre\n A\nxx\n"},
        {"cuenta negativa", "Nombre\n A\n-1 1\n" + espacio},
        {"menos filas", "Nombre\n A\n2 1\n" + fila + espacio},
        {"mas filas", "Nombre\n A\n1 1\n" + fila + espacio + espacio},
        {"fila truncada", "Nombre\n A\n1 1\n\"M\"\n 1 1 0\n" + espacio},
        {"espacio inexistente", "Nombre\n A\n1 1\n\"M\"\n 1 1 0 0 0 0 90 0 -2 0\n" + espacio},
        {"nombre largo", "Nombre\n A\n1 1\n\"" + std::string(250, 'a') + "\"\n 1 1 0 0 0 0 90 0 -1 0\n" + espacio},
        {"binario", std::string("Nombre\n A\n1 1\n\x01\x02\x03\n\xff\xfe\n", 18)},
        {"area enorme", "Nombre\n A\n1 1\n\"M\"\n 1e39 1 0 0 0 0 90 0 -1 0\n" + espacio},
        {"area al borde del float", "Nombre\n A\n1 1\n\"M\"\n 3e38 1 0 0 0 0 90 0 -1 0\n" + espacio},
        {"transmitancia nan", "Nombre\n A\n1 1\n\"M\"\n 1 nan 0 0 0 0 90 0 -1 0\n" + espacio},
        {"espacio infinito", "Nombre\n A\n1 1\n" + fila + "\"E\"\n 0 1 inf 4\n"},
    };
    for (const C& c : casos) {
        SCOPED_TRACE(c.nombre);
        try {
            EdificioReferencia e(c.tabla, "D3", "x.inp");
            FAIL() << "aceptada";
        } catch (const FinCalculo& f) {
            EXPECT_EQ(f.dameCodigo(), 3);
            EXPECT_NE(std::string(f.what()).find("tabla de elementos"), std::string::npos);
        }
    }
    EXPECT_NO_THROW(EdificioReferencia("Nombre\n A\n1 1\n" + fila + espacio + "\n\n", "D3", "x.inp"));
}

TEST(EdificioReferencia, NombreDelFicheroPrescriptivo) {
    EXPECT_EQ(EdificioReferencia::cambiarExtensionPro("newBDL.REF"), "newBDL.pro");
    EXPECT_EQ(EdificioReferencia::cambiarExtensionPro("a.b.REF"), "a.b.pro");
    EXPECT_EQ(EdificioReferencia::cambiarExtensionPro("sinpunto"), "sinpunto.pro");
}
