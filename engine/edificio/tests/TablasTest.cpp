#include "engine/zonas/tests/PruebasZonas.h"

#include "engine/edificio/TablaElementos.h"
#include "engine/edificio/Tablas.h"
#include "refgen/EdificioReferencia.h"

#include <fstream>
#include <sstream>

using holva::TablaElementos;

namespace {

std::string tablaInstalada() {
    std::string datos = ZENDA_TEST_DATA;
    return datos.substr(0, datos.rfind("/engine/")) + "/data/Librerias/Tablas(VELM).dat";
}

std::string escribirTexto(const std::string& nombre, const std::string& texto) {
    std::string ruta = rutaPrueba(nombre);
    std::ofstream(ruta, std::ios::binary) << texto;
    return ruta;
}

}  // namespace

// The engine's limits of zone D3 from the installed table; the generator's own class
// reads the same file beside it.
TEST(Tablas, ZonaInstalada) {
    auto g = contextoPrueba();
    holva::Tablas t("D3", tablaInstalada(), *g);
    EXPECT_FLOAT_EQ(t.maximaMuros, 0.86f);
    EXPECT_FLOAT_EQ(t.maximaSuelos, 0.64f);
    EXPECT_FLOAT_EQ(t.maximaCubiertas, 0.49f);
    EXPECT_FLOAT_EQ(t.maximaHuecos, 3.5f);
    EXPECT_FLOAT_EQ(t.permeabilidadMaxima, 27.0f);
    EXPECT_FLOAT_EQ(t.dameFRsiMinimo(4), 0.75f);
    EXPECT_EQ(t.porcentajeHuecosMaximo, 5);
    EXPECT_EQ(t.porcentajeHuecosNorte, 60);
    EXPECT_FLOAT_EQ(t.transmitanciaMediaMurosNorte, 0.66f);
    EXPECT_FLOAT_EQ(t.transmitanciaHuecosNorte, 3.5f);
    EXPECT_FLOAT_EQ(t.transmitanciaHuecos[1][0][2], 2.9f);
    EXPECT_FLOAT_EQ(t.factorSolarHuecos[3][0][4], 0.54f);
    EXPECT_FLOAT_EQ(t.valorFijo, 0.67f);
}

TEST(Tablas, ClavesQueFaltan) {
    std::string orientaciones;
    for (const char* o : {"NORTE-", "ESTE/OESTE-", "SURESTE/SUROESTE-", "SUR-"})
        orientaciones += std::string("\"") + o + "Z1\" = ORIENTACION\n ..\n";
    std::string ruta = escribirTexto("t.dat", "\"Z1\" = ZONA\n Transmitancia-media-cubierta = 0.4\n fRsi-minimo = ( 0.5 )\n"
                                              " ..\n" + orientaciones);
    auto g = contextoPrueba();
    holva::Tablas t("Z1", ruta, *g);
    EXPECT_FLOAT_EQ(t.maximaMuros, 0.74f);
    EXPECT_FLOAT_EQ(t.transmitanciaLucernarios, 0.4f);
    for (int clase : {3, 4, 5}) EXPECT_FLOAT_EQ(t.dameFRsiMinimo(clase), 0.5f);
    EXPECT_FLOAT_EQ(t.transmitanciaMediaMurosNorte, 0.94f);

    std::string sinZona = finDeCalculo([&] {
        auto g2 = contextoPrueba();
        holva::Tablas x("Z9", ruta, *g2);
    });
    EXPECT_NE(sinZona.find("No se encuentra: Z9"), std::string::npos) << sinZona;
    std::string sinSur = escribirTexto("u.dat", "\"Z1\" = ZONA\n ..\n\"NORTE-Z1\" = ORIENTACION\n ..\n");
    std::string log = finDeCalculo([&] {
        auto g2 = contextoPrueba();
        holva::Tablas x("Z1", sinSur, *g2);
    });
    EXPECT_NE(log.find("No se encuentra: ESTE/OESTE-Z1"), std::string::npos) << log;
}

TEST(TablaElementos, Orientacion) {
    struct Caso {
        double x, y, z;
        bool suelo;
        float tilt, azimut;
    };
    const Caso casos[] = {
        {0, 0, -1, true, 180, 270}, {0, 0, -1, false, 0, 270}, {0, 0, 1, false, 0, 270},
        {0, -1, 0, false, 90, 180}, {1, 0, 0, false, 90, 90},   {-1, 0, 0, false, 90, 270},
        {0, 1, 0, false, 90, 0},    {-0.5, 0.5, 0.7071068, false, 45, 315},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.y) + " " + std::to_string(c.z));
        float tilt, azimut;
        TablaElementos::orientarElemento(c.x, c.y, c.z, c.suelo, tilt, azimut);
        EXPECT_NEAR(tilt, c.tilt, 1e-3);
        EXPECT_NEAR(azimut, c.azimut, 1e-3);
    }
}

TEST(TablaElementos, Categorias) {
    using C = TablaElementos::Clasificacion;
    struct Caso {
        const char* nombre;
        C c;
        int tipo;
    };
    const Caso casos[] = {
        {"ventana exterior", {0, -1, true, "window", "", false, 90, true, true}, 1},
        {"puerta opaca", {0, -1, true, "puertaOpaca", "", false, 90, true, true}, 2},
        {"muro exterior", {0, -1, false, "onedimensional_wall", "", false, 90, true, true}, 0},
        {"cubierta exterior", {0, -1, false, "onedimensional_wall", "", false, 0, true, true}, 0},
        {"medianera", {0, -1, false, "onedimensional_wall", "PARTY-WALL", false, 90, true, true}, -2},
        {"muro trombe medianero", {0, -1, false, "trombe", "PARTY-WALL", true, 90, true, true}, 0},
        {"terreno", {0, -1, false, "underground_wall", "", false, 180, true, true}, -3},
        {"particion vertical", {-1, -2, false, "onedimensional_wall", "", false, 90, true, true}, -4},
        {"forjado", {-1, -2, false, "onedimensional_wall", "", false, 180, true, true}, -5},
        {"hacia un no habitable", {-1, -2, false, "onedimensional_wall", "", false, 90, true, false}, 0},
        {"ventana interior", {-1, -2, false, "window", "", false, 90, true, true}, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(TablaElementos::tipoElemento(c.c), c.tipo);
    }
}

TEST(TablaElementos, Ruta) {
    EXPECT_EQ(TablaElementos::rutaTabla("/tmp/x/newBDL.inp"), "/tmp/x/newBDL.tbl");
    EXPECT_EQ(TablaElementos::rutaTabla("/tmp/x/newBDL.inp2"), "/tmp/x/newBDL.tbl2");
    EXPECT_EQ(TablaElementos::rutaTabla("/tmp/a.b/newBDL"), "/tmp/a.b/newBDL.tbl");
}

// The table as written is what the reference generator's reader accepts: rows of elements
// facing a non-habitable zone alone are left out, and the count says so.
TEST(TablaElementos, LeidaPorElGenerador) {
    std::vector<TablaElementos::Elemento> elementos = {
        {"\"M1\"", 10, 0.5f, 200, 0, 0, 180, 90, 1, 0, -1},
        {"\"V1\"", 2, 2.8f, 0, 0.6f, 0.5f, 180, 90, 1, 1, -1},
        {"\"P12\"", 12, 1.2f, 150, 0, 0, 0, 90, -4, -1, -2},
        {"\"M2\"", 8, 0.6f, 180, 0, 0, 0, 90, 0, 2, -2},   // faces the non-habitable zone 1 alone
        {"\"S\"", 20, 0.4f, 300, 0, 0, 270, 0, 0, 3, 4},   // no zone side
    };
    std::vector<TablaElementos::Espacio> espacios = {{"\"E1\"", -1, true, 30, 12.5f}, {"\"E2\"", -2, false, 15, 0}};
    std::string ruta = TablaElementos::rutaTabla(rutaPrueba("newBDL.inp"));
    TablaElementos::escribir(ruta, elementos, espacios, {true, false});
    std::string tabla = leerFicheroTexto(ruta);
    EXPECT_EQ(tabla.substr(0, tabla.find('\n', tabla.find('\n', tabla.find('\n') + 1) + 1) + 1),
              "Nombre\n A U p f fv angNorte tilt tipo codigo0 codigo1\n3 2\n");
    EdificioReferencia referencia(tabla, "D3", "newBDL.inp");
    ASSERT_EQ(referencia.dameElementos().size(), 3u);
    EXPECT_EQ(referencia.dameElementos()[2].Nombre, "\"P12\"");
    EXPECT_FLOAT_EQ(referencia.dameElementos()[1].fv, 0.5f);
    ASSERT_EQ(referencia.dameEspacios().size(), 2u);
    EXPECT_FLOAT_EQ(referencia.dameEspacios()[0].densidad, 12.5f);

    elementos[0].nombre = std::string(200, 'n');
    EXPECT_THROW(TablaElementos::escribir(ruta, elementos, espacios, {true, false}), FinCalculo);
}
