// The thermal-bridge type list, the engine's partitions and the node listing.
#include <gtest/gtest.h>

#include "editor3d/nucleo/FicherosEscena.h"

#include "common/prueba/CarpetaPruebas.h"

#include <cstdio>
#include <string>

TEST(FicherosEscena, TiposDePuentes) {
    // Line order matters to the reader: title, type count, a legend heading, legend line count,
    // column heading, then one NAME*description line per type, another heading and the legend
    // lines. The two counts, 3 and 2, say how much to take from each block.
    const std::string texto =
        "Tipos de puentes t\xE9rmicos\n3\nLeyenda\n2\nNombre*Descripci\xF3n\n"
        "FRENTE_FORJADO*Forjado\nPILAR*Pilar de esquina con texto largo que no se corta nunca en absoluto ni a los setenta\n"
        "SIN_DESCRIPCION\nLeyenda\nLongitud en m\nValor en W/mK\n";
    const TiposPuentes t = leerTiposPuentes(texto);
    // ASSERT stops the test here on a wrong size, so the indexing below never runs past the end.
    ASSERT_EQ(t.nombres.size(), 3u);
    EXPECT_EQ(t.nombres[0], "FRENTE_FORJADO");
    EXPECT_EQ(t.descripciones[0], "Forjado");
    EXPECT_EQ(t.descripciones[1].size(), 83u);   // longer than 69: kept whole
    EXPECT_EQ(t.nombres[2], "SIN_DESCRIPCION");
    // A type line with no asterisk is still a type: the whole line is its name and the description
    // stays empty.
    EXPECT_EQ(t.descripciones[2], "");
    // The text carries no values, so each type gets a 0, keeping this vector parallel to the
    // names.
    EXPECT_EQ(t.valores, (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(t.lineas, (std::vector<std::string>{"Longitud en m", "Valor en W/mK"}));

    struct Caso {
        const char* que;
        std::string texto;
        size_t tipos, lineas;
    };
    // Damaged text keeps what was read before the break. With 3 types declared and only A and B
    // present, 2 come back; a count that is not a number yields nothing at all.
    const Caso rotos[] = {
        {"vacio", "", 0, 0},
        {"numero de tipos que no es un numero", "T\nmuchos\nL\n2\nN\nA*a\n", 0, 0},
        {"cortado en los tipos", "T\n3\nL\n2\nN\nA*a\nB*b\n", 2, 0},
        {"cortado en la leyenda", "T\n1\nL\n2\nN\nA*a\nLeyenda\nuna\n", 1, 1},
    };
    for (const Caso& c : rotos) {
        SCOPED_TRACE(c.que);
        const TiposPuentes r = leerTiposPuentes(c.texto);
        EXPECT_EQ(r.nombres.size(), c.tipos);
        EXPECT_EQ(r.valores.size(), c.tipos);
        EXPECT_EQ(r.lineas.size(), c.lineas);
    }
    // A file that cannot be opened gives an empty result.
    EXPECT_TRUE(leerFicheroTiposPuentes(std::string(ZENDA_TEST_TMP) + "/no_existe.DAT").nombres.empty());
}

TEST(FicherosEscena, TiposDePuentesInstalados) {
    const TiposPuentes t = leerFicheroTiposPuentes(std::string(ZENDA_DATOS) + "/Librerias/TPUENTES.DAT");
    EXPECT_EQ(t.nombres.size(), 9u);
    EXPECT_EQ(t.nombres[0], "FRENTE_FORJADO");
    EXPECT_EQ(t.lineas.size(), 2u);
}

// As the engine writes them: names, "4 0 4", four vertices, and the count last.
TEST(FicherosEscena, Particiones) {
    const std::string dos =
        "P1*Planta 1*E\"1\"*4 0 4 0.000000 0.000000 0.000000 4.000000 0.000000 0.000000 "
        "4.000000 0.000000 3.000000 0.000000 0.000000 3.000000 \n"
        "P2*Planta 1*E2*7 12 3 1.500000 2.000000 0.000000 1.500000 6.000000 0.000000 1.500000 6.000000 3.000000 \n"
        "\n2";
    const auto r = leerParticiones(dos);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].elemento, "P1");
    EXPECT_EQ(r[0].planta, "Planta 1");
    // Quotes inside the space name are dropped: E"1" is read as E1.
    EXPECT_EQ(r[0].espacio, "E1");
    EXPECT_EQ(r[0].codigo, 4);
    ASSERT_EQ(r[0].puntos.size(), 4u);
    EXPECT_FLOAT_EQ(r[0].puntos[2].x, 4);
    EXPECT_FLOAT_EQ(r[0].puntos[2].z, 3);
    // The three integers after the names are code, object number and vertex count, so "7 12 3"
    // gives 7, 12 and three points.
    EXPECT_EQ(r[1].codigo, 7);
    EXPECT_EQ(r[1].numeroObjeto, 12);
    ASSERT_EQ(r[1].puntos.size(), 3u);
    EXPECT_FLOAT_EQ(r[1].puntos[1].y, 6);

    struct Caso {
        const char* que;
        std::string texto;
        size_t leidos;
    };
    // The final count is a ceiling: 1 stops after P1, 5 still gives the two records present, and a
    // negative one gives none. The first record takes 132 bytes, so cutting at 160 leaves P2 with
    // only part of its first vertex, and that record is discarded whole.
    const Caso casos[] = {
        {"sin particiones: dos bytes", "\n0", 0},
        {"vacio", "", 0},
        {"la cuenta dice menos", dos.substr(0, dos.size() - 1) + "1", 1},
        {"la cuenta dice mas", dos.substr(0, dos.size() - 1) + "5", 2},
        {"segundo registro cortado", dos.substr(0, 160) + "\n2", 1},
        {"cuenta negativa", dos.substr(0, dos.size() - 1) + "-3", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        EXPECT_EQ(leerParticiones(c.texto).size(), c.leidos);
    }
}

TEST(FicherosEscena, Listado) {
    const std::string ruta = std::string(ZENDA_TEST_TMP) + "/Nombrec.txt";
    // Binary mode keeps each newline as one byte on Windows too, since the result is compared byte
    // for byte.
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    escribirListado(f, {{"P01", 4}, {"P01_E01_PE001", 4}, {"vacio", 0}});
    // Closing flushes the buffered output; reading the file back earlier could find it empty.
    std::fclose(f);
    // Each row is a zero-based index, the name and its number, with a space before the newline. An
    // entry with 0 is still listed.
    EXPECT_EQ(leerBytesFichero(ruta), "0 P01 4 \n1 P01_E01_PE001 4 \n2 vacio 0 \n");
}

// A picture name typed without an extension takes the chosen format's; one with an
// extension keeps it, and a dot in a folder's name is not an extension.
TEST(FicherosEscena, ExtensionPorDefectoDeLaImagen) {
    struct Caso {
        const char* ruta;
        bool jpeg;
        const char* esperada;
    };
    // An existing extension wins over the chosen format, so .jpg stays even with jpeg false. Both
    // slash and backslash end a folder name, a trailing dot is not doubled, and an empty path
    // stays empty instead of becoming a bare ".JPG".
    const Caso casos[] = {
        {"/tmp/fachada", false, "/tmp/fachada.BMP"},   {"/tmp/fachada", true, "/tmp/fachada.JPG"},
        {"/tmp/fachada.jpg", false, "/tmp/fachada.jpg"}, {"/tmp/v1.2/fachada", true, "/tmp/v1.2/fachada.JPG"},
        {"C:\\v1.2\\fachada", false, "C:\\v1.2\\fachada.BMP"}, {"/tmp/fachada.", true, "/tmp/fachada.JPG"},
        {"", true, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ruta);
        EXPECT_EQ(rutaImagen(c.ruta, c.jpeg), c.esperada);
    }
}
