// Library catalogues in fixed columns, and files read and written back byte for byte.
#include "common/Directorios.h"
#include "common/ErrorLectura.h"
#include "common/LeerBDL.h"
#include "common/prueba/DatosPrueba.h"
#include "platform/FicheroTexto.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

using prueba::datos;

}  // namespace

// Catalogue files are loaded unnormalised, with true as the second argument, so the column
// positions that the entry functions depend on survive. Entries are then counted, read in turn
// through the reader's cursor, or cut out singly by type, group and identifier, and the cut text
// answers keyword queries like any other reader. The last test uses the normalised form instead,
// cutting each polygon by name and rebuilding the whole file as text.
TEST(LeerBDLLibreria, SinCompactarGuardaLosBytes) {
    for (const char* nombre : {"VELMLib.dat", "Vastron.Dat", "poligonos.golden"}) {
        SCOPED_TRACE(nombre);
        const LeerBDL l(datos(nombre), true);
        ASSERT_TRUE(l.tieneTexto());
        EXPECT_EQ(l.dameTexto(), leerFicheroBytes(datos(nombre)));
    }
}

// The type is compared as a whole: the three GLASS-TYPE-CODE entries do not add to the count of
// GLASS-TYPE, and the prefix GLASS finds nothing.
TEST(LeerBDLLibreria, CuentaEntradasPorNombre) {
    const LeerBDL l(datos("VELMLib.dat"), true);
    EXPECT_EQ(l.contarEntradasLibreria("GLASS-TYPE-CODE"), 3);
    EXPECT_EQ(l.contarEntradasLibreria("GLASS-TYPE"), 1);
    EXPECT_EQ(l.contarEntradasLibreria("GLASS"), 0);
}

TEST(LeerBDLLibreria, LeeLosCamposDeCadaEntrada) {
    LeerBDL l(datos("VELMLib.dat"), true);
    l.rebobinar();
    struct Caso { std::string id, grupo, linea; };
    const Caso casos[] = {
        {"1000", "Vidrios simples", " SHDCOF = 0.86"},
        {"12", "Dobles", " SHDCOF = 0.7"},   // "12  X": two blanks end the field
        {"100", "Dobles", " SHDCOF = 0.6"},
    };
    // Each successful call leaves the cursor past the entry it read, so the cases must stand in
    // file order.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.id);
        std::string id, grupo, linea;
        ASSERT_TRUE(l.leerEntradaLibreria("GLASS-TYPE-CODE", id, grupo, linea));
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(grupo, c.grupo);
        EXPECT_EQ(linea, c.linea);
    }
    // A failed read must leave all three outputs alone; joining the markers into "xyz" checks them
    // in one comparison.
    std::string id = "x", grupo = "y", linea = "z";
    EXPECT_FALSE(l.leerEntradaLibreria("GLASS-TYPE-CODE", id, grupo, linea));
    EXPECT_EQ(id + grupo + linea, "xyz");

    // The failed search above used up the cursor, so it goes back to the start before another type
    // is read.
    l.rebobinar();
    ASSERT_TRUE(l.leerEntradaLibreria("GLASS-TYPE", id, grupo, linea));
    EXPECT_EQ(id, "1 2");   // a single blank stays inside the field
}

// With cuenta 3 the field may cover positions 0 to 3: "abcd e" gives four characters, while "abc
// e" has its blank at position 3 and gives three. A line end also closes the field, and a start
// beyond the text, such as 5 in "ab", gives an empty string.
TEST(LeerBDLLibreria, CopiarCampo) {
    struct Caso { std::string texto; std::size_t inicio, cuenta; std::string esperado; };
    const Caso casos[] = {
        {"12  X", 0, 31, "12"},
        {"1 2   X", 0, 31, "1 2"},
        {"abcd e", 0, 3, "abcd"},   // at most cuenta + 1 characters
        {"abc e", 0, 3, "abc"},     // a blank in the last position ends it
        {"ab\ncd", 0, 10, "ab"},
        {"ab", 5, 3, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(LeerBDL::copiarCampo(c.texto, c.inicio, c.cuenta), c.esperado);
    }
}

TEST(LeerBDLLibreria, CortaUnaEntrada) {
    const std::string lib = datos("Vastron.Dat");
    // "10" matches the entry "100" that comes first: only the start column is tested.
    const LeerBDL e10 = LeerBDL::entradaLibreria(lib, "GLASS-TYPE", "Dobles", "10");
    ASSERT_TRUE(e10.tieneTexto());
    float u = 0;
    EXPECT_EQ(e10.leerReal("U-CENTER", u), 0);
    EXPECT_FLOAT_EQ(u, 2.8f);
    // Lines are joined without separators; the entry ends with its ".." line.
    EXPECT_EQ(e10.dameTexto(),
              "$LIBRARY-ENTRY 100                             GLASS-TYPE      Dobles"
              "   SHDCOF = 0.6   FILMS-COND = 7.7   U-CENTER = 2.8   ..");

    // Any group with "*"; a header whose name also stands in its identifier never matches.
    const LeerBDL e20 = LeerBDL::entradaLibreria(lib, "GLASS-TYPE", "*", "20");
    ASSERT_TRUE(e20.tieneTexto());
    EXPECT_EQ(e20.leerReal("U-CENTER", u), 0);
    EXPECT_FLOAT_EQ(u, 5.7f);

    // An unmatched group and a file that does not exist end alike, in a reader without text and
    // with no exception.
    EXPECT_FALSE(LeerBDL::entradaLibreria(lib, "GLASS-TYPE", "Triples", "10").tieneTexto());
    EXPECT_FALSE(LeerBDL::entradaLibreria(datos("no-existe.dat"), "GLASS-TYPE", "*", "10").tieneTexto());
}

// The entry constructor finds its library in the LIB folder of config.ini, whatever the
// case of the name.
TEST(LeerBDLLibreria, EntradaDeLaCarpetaLIB) {
    const std::string carpeta = std::string(ZENDA_TEST_TMP) + "/cfg";
    std::filesystem::create_directories(carpeta);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // constructor looks for it.
    std::ofstream(carpeta + "/config.ini") << "LIB = \"" << ZENDA_TEST_DATA << "\"\n";
    OpcionesDirectorios opciones = OpcionesDirectorios::programa();
    opciones.carpeta = carpeta;
    opciones.cambiarCarpetaActual = false;
    opciones.leerRegistro = false;
    opciones.avisarUsuario = false;
    ponOpcionesDirectorios(opciones);
    const LeerBDL e("vastron.dat", "GLASS-TYPE", "Dobles", "10");
    // The options are shared state. They are restored before the assertion because a failing
    // ASSERT leaves the test at once and would pass this folder on to later tests.
    ponOpcionesDirectorios(OpcionesDirectorios::programa());
    ASSERT_TRUE(e.tieneTexto());
    float u = 0;
    EXPECT_EQ(e.leerReal("SHDCOF", u), 0);
    EXPECT_FLOAT_EQ(u, 0.6f);
}

TEST(LeerBDLLibreria, EntradaDemasiadoLargaEsUnError) {
    const std::string ruta = std::string(ZENDA_TEST_TMP) + "/larga.dat";
    {
        // The inner block closes the stream, which flushes the file before it is read.
        std::ofstream f(ruta, std::ios::binary);
        f << "$LIBRARY-ENTRY 5                               GLASS-TYPE      G\n";
        // Each line is 32 bytes, so 300 of them put 9600 bytes between the header and the closing
        // "..".
        for (int i = 0; i < 300; ++i) f << "   COMMENT = \"linea de relleno\"\n";
        f << "   ..\n";
    }
    EXPECT_THROW(LeerBDL::entradaLibreria(ruta, "GLASS-TYPE", "*", "5"), ErrorLectura);
}

// Polygons read with the keyword reader and written again with the model's vertex
// formats give the same bytes.
TEST(LeerBDLLibreria, PoligonosIdaYVuelta) {
    const LeerBDL l(datos("poligonos.golden"));
    ASSERT_TRUE(l.tieneTexto());
    std::string escrito;
    char linea[200];
    // All the POLYGON records are written before any POLYGON3D, so the final comparison also needs
    // the file to hold them in that order.
    for (const std::string tipo : {"POLYGON", "POLYGON3D"}) {
        // The copy carries the moving cursor, while the records are cut from the constant
        // original.
        LeerBDL recorrido = l;
        recorrido.rebobinar();
        std::string nombre;
        while (recorrido.leerSiguienteNombre(tipo, nombre)) {
            // The iteration returns the name without its quotes, so they are put back for the
            // search.
            const LeerBDL r(l, tipo, "\"" + nombre + "\"");
            ASSERT_TRUE(r.tieneTexto());
            std::snprintf(linea, sizeof linea, "\"%s\" = %s\n", nombre.c_str(), tipo.c_str());
            escrito += linea;
            const int n = r.contarVertices();
            if (tipo == "POLYGON") {
                std::vector<std::array<float, 2>> v;
                r.leerVertices2D(n, v);
                for (int i = 0; i < n; ++i) {
                    // The number is left-aligned in two columns, so V1 and V10 both have their
                    // "=(" in the same place.
                    std::snprintf(linea, sizeof linea, "V%-2d  =( %.7g, %.7g )\n", i + 1, v[i][0], v[i][1]);
                    escrito += linea;
                }
            } else {
                std::vector<std::array<float, 3>> p;
                r.leerVertices3D(n, p);
                for (int i = 0; i < n; ++i) {
                    // The blank after the last comma matters when this text is read again, because
                    // z is taken from the second character after that comma.
                    std::snprintf(linea, sizeof linea, "V%-2d      =( %.7g, %.7g, %.7g )\n", i + 1,
                                  p[i][0], p[i][1], p[i][2]);
                    escrito += linea;
                }
            }
            escrito += "..\n";
        }
    }
    EXPECT_EQ(escrito, leerFicheroBytes(datos("poligonos.golden")));
}
