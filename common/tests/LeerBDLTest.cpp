// The keyword reader: normalising, values, lists, records and their extents, vertices.
#include "common/ErrorLectura.h"
#include "common/LeerBDL.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

constexpr auto npos = LeerBDL::npos;

LeerBDL lector(const std::string& texto) { return LeerBDL::desdeTexto(texto); }

// A floor with two spaces, walls and windows, as the project writer nests them.
const char* const kProyecto =
    "\"Planta 1\" = FLOOR\n"
    "   Z = 0\n"
    "   POLYGON = \"P1\"\n"
    "   ..\n"
    "\"Zona A\" = SPACE\n"
    "   HEIGHT = 3\n"
    "   POLYGON = \"P2\"\n"
    "   ..\n"
    "\"Zona A_PE1\" = EXTERIOR-WALL\n"
    "   LOCATION = SPACE-V1\n"
    "   ..\n"
    "\"Ventana 1\" = WINDOW\n"
    "   HEIGHT = 1.2\n"
    "   ..\n"
    "\"Ventana 2\" = WINDOW\n"
    "   HEIGHT = 1.5\n"
    "   ..\n"
    "\"Zona A_PE2\" = EXTERIOR-WALL\n"
    "   ..\n"
    "\"Zona A_Techo\" = ROOF\n"
    "   LOCATION = TOP\n"
    "   ..\n"
    "\"Ventana 3\" = WINDOW\n"
    "   ..\n"
    "\"SPACE 1\" = SPACE\n"
    "   MULTIPLIER = 2\n"
    "   ..\n"
    "\"SPACE 1_PE1\" = EXTERIOR-WALL\n"
    "   ..\n"
    "\"Planta 2\" = FLOOR\n"
    "   Z = 3\n"
    "   ..\n"
    "\"Zona B\" = SPACE\n"
    "   ..\n"
    "SET-DEFAULT FOR SPACE\n"
    "   HEIGHT = 2.7\n"
    "   MULTIPLIER = 1\n"
    "   ..\n";

}  // namespace

TEST(LeerBDL, NormalizaBlancosYFinesDeLinea) {
    struct Caso { std::string crudo, esperado; };
    const Caso casos[] = {
        {"A   =  1\n\n", "A = 1 \n  \n "},
        {"  X = 2", " X = 2"},                          // the first character is always kept
        {"\"a\"    =   FLOOR\n", "\"a\" = FLOOR \n "},
        {"A = 1   \nB", "A = 1  \n B"},                  // trailing blanks leave two
        {"A\t\t= 1", "A\t\t= 1"},                       // tabs pass unchanged
        {"A\rB", "A \r B"},
        {"", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.crudo);
        EXPECT_EQ(LeerBDL::normalizar(c.crudo), c.esperado);
    }
}

// Runs of blanks of every length, line ends and an end-of-text byte over a text longer
// than the normaliser's slices: each run leaves one blank wherever it falls.
TEST(LeerBDL, NormalizaTextosLargos) {
    std::string crudo, esperado;
    for (int i = 0; i < 6000; ++i) {
        const int blancos = i % 23;
        crudo += "K" + std::string(blancos, ' ') + "=" + std::string(blancos, ' ') + "1\n";
        esperado += blancos == 0 ? "K=1 \n " : "K = 1 \n ";
    }
    ASSERT_GT(crudo.size(), 3u * 16384);
    EXPECT_EQ(LeerBDL::normalizar(crudo), esperado);
    EXPECT_EQ(LeerBDL::desdeBytes(crudo + "\x1A" + "M = 2\n").dameTexto(), esperado);
    EXPECT_EQ(LeerBDL::desdeBytes(crudo + "\x1A").dameTexto(), esperado);
}

TEST(LeerBDL, FicheroEnModoTexto) {
    const std::string ruta = std::string(ZENDA_TEST_TMP) + "/crlf.inp";
    {
        std::ofstream f(ruta, std::ios::binary);
        f << "A = 1\r\nB = \"x y\"\r\n\x1A" "C = 3\r\n";
    }
    LeerBDL l(ruta);
    ASSERT_TRUE(l.tieneTexto());
    EXPECT_EQ(l.dameTexto(), "A = 1 \n B = \"x y\" \n ");
    int c = 7;
    EXPECT_EQ(l.leerEntero("C", c), -1);   // after the end-of-text byte
    EXPECT_EQ(c, 7);

    LeerBDL falta(std::string(ZENDA_TEST_TMP) + "/no-existe.inp");
    EXPECT_FALSE(falta.tieneTexto());
    float v = 4;
    EXPECT_EQ(falta.leerReal("A", v), -1);
    EXPECT_EQ(falta.contarRegistros("SPACE"), 0);

    const std::string vacio = std::string(ZENDA_TEST_TMP) + "/vacio.inp";
    { std::ofstream f(vacio, std::ios::binary); }
    LeerBDL lv(vacio);
    EXPECT_TRUE(lv.tieneTexto());
    EXPECT_EQ(lv.dameTexto(), "");
}

// A file is normalised as it is read, block by block: a CR LF, a lone CR, a run of blanks
// or the end-of-text byte on the edge of two blocks reads as it does from memory.
TEST(LeerBDL, FicheroLeidoPorBloques) {
    constexpr std::size_t kBloque = 65536;
    struct Caso { const char* nombre; std::string borde; };
    const Caso casos[] = {
        {"CR LF partido", "\r\n"},
        {"CR suelto", "\rX"},
        {"CR y fin de texto", "\r\x1A"},
        {"blancos", "    "},
        {"fin de texto", "A\x1A"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::string bytes;
        while (bytes.size() < kBloque - 1) bytes += "K   = 1\r\n";
        bytes.resize(kBloque - 1);
        bytes += c.borde + "B   = 2\r\nC = 3\r";
        const std::string ruta = std::string(ZENDA_TEST_TMP) + "/bloques.inp";
        { std::ofstream(ruta, std::ios::binary) << bytes; }
        const LeerBDL l(ruta);
        ASSERT_TRUE(l.tieneTexto());
        EXPECT_EQ(l.dameTexto(), LeerBDL::desdeBytes(bytes).dameTexto());
        EXPECT_EQ(l.dameTexto().find('\x1A'), npos);
    }
}

TEST(LeerBDL, ValorDeClave) {
    struct Caso { std::string texto, clave; int resultado; float esperado; };
    const Caso casos[] = {
        {"HEIGHT = 3.5\n", "HEIGHT", 0, 3.5f},                       // key at byte 0 is found
        {"MULTIPLIED = 3\nMULTIPLIER = 2\n", "MULTIPLIER", 0, 2.0f},  // whole words
        {"MULTIPLIED = 3\nMULTIPLIER = 2\n", "MULTIPLIER ", 0, 2.0f},
        {"DAYLIGHT = 1\nDAY = 2\n", "DAY", 0, 2.0f},
        {"NAME = \"SOMBRA_X\"\nX = 5\n", "X", 0, 5.0f},             // not inside a quoted name
        {"\"A X\" = SHADE\nX = 4\n", "X", 0, 4.0f},
        {"SHADE-X = 1\n", "X", -1, 9.0f},
        {"A = 1\n", "B", -1, 9.0f},
        {"A =\n 7.25\n", "A", 0, 7.25f},                             // number on the next line
        {"A = abc\n", "A", 0, 9.0f},                                 // no number: unchanged
        {"A\n", "A", 0, 9.0f},                                       // no '=': unchanged
        {"U = -1.5e2", "U", 0, -150.0f},
        {"TYPE = RESISTANCE\nTHICKNESS = 1\nRESISTANCE = 0.5\n", "RESISTANCE", 0, 0.5f},  // not a value
        {"TYPE = RESISTANCE\nX = 1\n", "RESISTANCE", 0, 1.0f},     // only as a value: the next '='
        {"POLYGON = 4\nSHAPE = POLYGON\n", "POLYGON =", 0, 4.0f},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto + " / " + c.clave);
        const LeerBDL l = lector(c.texto);
        float v = 9;
        EXPECT_EQ(l.leerReal(c.clave, v), c.resultado);
        EXPECT_FLOAT_EQ(v, c.esperado);
    }
    int n = 0;
    EXPECT_EQ(lector("MULTIPLIED = 3\nMULTIPLIER = 2\n").leerEntero("MULTIPLIER", n), 0);
    EXPECT_EQ(n, 2);
    n = 5;
    EXPECT_EQ(lector("N = x\n").leerEntero("N", n), 0);
    EXPECT_EQ(n, 5);
}

// Signs, limits and words that are no numbers, for reals and integers alike.
TEST(LeerBDL, NumerosConSigno) {
    struct Caso { std::string valor; bool convierteReal; float real; bool convierteEntero; int entero; };
    const Caso casos[] = {
        {"+2.5", true, 2.5f, true, 2},
        {"-2.5", true, -2.5f, true, -2},
        {"-0", true, 0.0f, true, 0},
        {"+-1", false, 9.0f, false, 9},
        {"--1", false, 9.0f, false, 9},
        {"-+1", false, 9.0f, false, 9},
        {"- 1", false, 9.0f, false, 9},
        {"-", false, 9.0f, false, 9},
        {"1e39", false, 9.0f, true, 1},
        {"nan", false, 9.0f, false, 9},
        {"-inf", false, 9.0f, false, 9},
        {"2147483647", true, 2147483647.0f, true, 2147483647},
        {"-2147483648", true, -2147483648.0f, true, -2147483647 - 1},
        {"2147483648", true, 2147483648.0f, false, 9},
        {"-2147483649", true, -2147483649.0f, false, 9},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        const LeerBDL l = lector("A = " + c.valor + "\n");
        float r = 9;
        int e = 9;
        std::string crudo;
        EXPECT_EQ(l.leerReal("A", r), 0);
        EXPECT_EQ(l.leerEntero("A", e), 0);
        EXPECT_FLOAT_EQ(r, c.real);
        EXPECT_EQ(e, c.entero);
        EXPECT_EQ(l.valorConvertible("A", false, crudo), c.convierteReal);
        EXPECT_EQ(l.valorConvertible("A", true, crudo), c.convierteEntero);
        EXPECT_EQ(crudo, c.valor.substr(0, c.valor.find(' ')));   // the first word
    }
}

TEST(LeerBDL, Textos) {
    struct Caso { std::string texto, clave; int resultado; std::string esperado; };
    const Caso casos[] = {
        {"NAME = \"Planta 1\"\n", "NAME", 0, "\"Planta 1\""},
        {"LOCATION = TECHO\n", "LOCATION", 0, "TECHO"},
        {"LOCATION =\nTECHO\n", "LOCATION", 0, "\n"},   // a word on the next line
        {"A = \"sin cierre", "A", 0, "\"sin cierre"},
        {"A = palabra", "A", 0, "palabra"},
        {"A = 1\n", "B", -1, "antes"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        std::string v = "antes";
        EXPECT_EQ(lector(c.texto).leerTexto(c.clave, v), c.resultado);
        EXPECT_EQ(v, c.esperado);
    }
}

TEST(LeerBDL, ValoresDeHorario) {
    struct Caso { std::string texto; int n; std::vector<float> esperado; };
    const Caso casos[] = {
        {"VALUES = ( 1, &D, 0.5 )\n", 5, {1, 1, 0.5f, 0.5f, 0.5f}},
        // The list ends at ")": later commas do not feed it.
        {"VALUES = ( 1, &D, 0.5 )\nOTRA = ( 7, 8, 9 )\n", 5, {1, 1, 0.5f, 0.5f, 0.5f}},
        {"VALUES = ( 1, &d, &D, 2 )\n", 4, {1, 1, 1, 2}},
        {"VALUES = (1,2,3)\n", 3, {1, 2, 3}},
        {"VALUES = ( 4 )\n", 3, {4, 4, 4}},
        {"VALUES = ( 1, 2, 3, 4 )\n", 2, {1, 2}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        std::vector<float> v;
        EXPECT_EQ(lector(c.texto).leerValoresHorario("VALUES", c.n, v), 0);
        ASSERT_GE(v.size(), c.esperado.size());
        for (std::size_t i = 0; i < c.esperado.size(); ++i) EXPECT_FLOAT_EQ(v[i], c.esperado[i]) << i;
    }
    std::vector<float> v{9};
    EXPECT_EQ(lector("OTRA = ( 1 )").leerValoresHorario("VALUES", 3, v), -1);
    EXPECT_EQ(v, std::vector<float>{9});
    // A repetition as the first item is a read error of that record, never an exit.
    EXPECT_THROW(lector("VALUES = ( &D, 1 )").leerValoresHorario("VALUES", 2, v), ErrorLectura);
}

TEST(LeerBDL, ListasContadas) {
    std::vector<float> r{-1, -1, -1};
    EXPECT_EQ(lector("L = ( 1.5, 2 )\n").leerListaReales("L", r), 2);
    EXPECT_FLOAT_EQ(r[0], 1.5f);
    EXPECT_FLOAT_EQ(r[1], 2.0f);
    EXPECT_FLOAT_EQ(r[2], -1.0f);
    r = {-1};
    EXPECT_EQ(lector("L = ( )\n").leerListaReales("L", r), 1);
    EXPECT_FLOAT_EQ(r[0], -1.0f);
    EXPECT_EQ(lector("M = ( 1 )\n").leerListaReales("L", r), -1);

    std::vector<int> e;
    EXPECT_EQ(lector("L = ( 3, &D, 5 )\n").leerListaEnteros("L", e), 3);
    EXPECT_EQ(e, (std::vector<int>{3, 3, 5}));

    PuertoUIGuion guion;
    PuertoUIInstalado instalado(guion);
    e.clear();
    EXPECT_EQ(lector("L = ( &D, 5 )\n").leerListaEnteros("L", e), 0);
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_EQ(guion.ultimoMensaje().texto, "El schedule esta mal definido");
    EXPECT_EQ(guion.ultimoMensaje().titulo, "Error");
}

TEST(LeerBDL, ListasDeTextos) {
    struct Caso { std::string texto; int cuenta; std::vector<std::string> esperado; };
    const Caso casos[] = {
        {"L = ( \"a\", \"b\" )\n", 2, {"\"a\"", "\"b\""}},
        {"L = (\"a\")\n", 1, {"\"a\""}},
        {"L = ( \"x (1)\", \"y\" )\n", 2, {"\"x (1)\"", "\"y\""}},
        // An empty list takes nothing from the text after it.
        {"L = ( )\nNAME = \"otro\"\n", 0, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        std::vector<std::string> t;
        EXPECT_EQ(lector(c.texto).leerListaTextos("L", t), c.cuenta);
        t.resize(c.cuenta);
        EXPECT_EQ(t, c.esperado);
    }
}

TEST(LeerBDL, CorteDeRegistro) {
    const std::string fichero =
        "\"S1\" = SPACE\n   POLYGON = \"P1\"\n   ..\n"
        "\"P1\" = POLYGON\nV1  =( 0, 0 )\nV2  =( 5, 0 )\nV3  =( 5, 5 )\n..\n";
    const LeerBDL l = lector(fichero);
    // The earlier quoted reference does not count: the record is cut from its header.
    const LeerBDL p1(l, "POLYGON", "\"P1\"");
    ASSERT_TRUE(p1.tieneTexto());
    EXPECT_EQ(p1.dameTexto(), "\"P1\" = POLYGON \n V1 =( 0, 0 ) \n V2 =( 5, 0 ) \n V3 =( 5, 5 ) \n ");
    EXPECT_EQ(p1.contarVertices(), 3);

    // A record at byte 0 is found, by quoted or bare name.
    const LeerBDL s1(l, "SPACE", "\"S1\"");
    ASSERT_TRUE(s1.tieneTexto());
    EXPECT_EQ(s1.dameTexto().rfind("\"S1\" = SPACE", 0), 0u);
    const LeerBDL s1b(l, "SPACE", "S1");
    ASSERT_TRUE(s1b.tieneTexto());
    EXPECT_EQ(s1b.dameTexto(), s1.dameTexto());
    std::string poligono;
    EXPECT_EQ(s1b.leerTexto("POLYGON", poligono), 0);
    EXPECT_EQ(poligono, "\"P1\"");

    bool encontrado = true;
    const LeerBDL falta(l, "SPACE", "\"S\"", encontrado);   // a name is matched whole
    EXPECT_FALSE(encontrado);
    EXPECT_FALSE(falta.tieneTexto());
    encontrado = true;
    const LeerBDL otroTipo(l, "SPACE", "\"P1\"", encontrado);
    EXPECT_FALSE(encontrado);
    encontrado = true;
    const LeerBDL esta(l, "POLYGON", "\"P1\"", encontrado);
    EXPECT_TRUE(encontrado);

    // Without its closing ".." there is no record.
    const LeerBDL truncado = lector("\"P9\" = POLYGON\nV1 =( 0, 0 )\n");
    encontrado = true;
    const LeerBDL p9(truncado, "POLYGON", "\"P9\"", encontrado);
    EXPECT_FALSE(encontrado);
}

// A stray double quote ends at its line's end: the record holding it is refused and every
// later record is found.
TEST(LeerBDL, ComillaSueltaNoOcultaLoQueSigue) {
    struct Caso { const char* nombre; std::string texto; const char* roto; };
    const std::string resto = "\"P2\" = FLOOR\n Z = 3\n ..\n\"P3\" = FLOOR\n Z = 6\n ..\n";
    const Caso casos[] = {
        {"en un valor", "\"P1\" = FLOOR\n LOCALIDAD = \"Al\"fa\"\n ..\n" + resto, "P1"},
        {"en la cabecera", "\"P\"1\" = FLOOR\n Z = 0\n ..\n" + resto, "P\"1"},
        {"tras la cabecera", "\"P1\" = FLOOR \"x\n Z = 0\n ..\n" + resto, "P1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        LeerBDL l = lector(c.texto);
        ASSERT_EQ(l.dameLineasRotas().size(), 1u);
        EXPECT_EQ(l.numeroLinea(l.dameLineasRotas()[0]), c.nombre == std::string("en un valor") ? 2 : 1);
        EXPECT_EQ(l.contarRegistros("FLOOR"), 3);
        std::vector<std::string> nombres;
        for (std::string n; l.leerSiguienteNombre("FLOOR", n);) nombres.push_back(n);
        EXPECT_EQ(nombres, (std::vector<std::string>{c.roto, "P2", "P3"}));
        bool encontrado = true;
        const LeerBDL roto(l, "FLOOR", "\"" + std::string(c.roto) + "\"", encontrado);
        EXPECT_FALSE(encontrado);
        for (const char* bien : {"P2", "P3"}) EXPECT_TRUE(LeerBDL(l, "FLOOR", bien).tieneTexto()) << bien;
        // The broken record still ends where the next one starts.
        std::size_t ini = 0, fin = 0;
        ASSERT_TRUE(l.delimitarRegistro("FLOOR", "P2", ini, fin));
        EXPECT_EQ(l.contarRegistrosHasta(0, ini, "FLOOR"), 1);
        std::string z;
        EXPECT_EQ(LeerBDL(l, "FLOOR", "P3").leerTexto("Z", z), 0);
        EXPECT_EQ(z, "6");
    }
}

// A stray quote on the last line, with no line end after it, closes at the end of the text.
TEST(LeerBDL, ComillaSueltaAlFinal) {
    LeerBDL l = lector("\"P1\" = FLOOR\n Z = 0\n ..\n\"P2\" = FLOOR\n NAME = \"sin cierre");
    ASSERT_EQ(l.dameLineasRotas().size(), 1u);
    EXPECT_EQ(l.numeroLinea(l.dameLineasRotas()[0]), 5);
    EXPECT_EQ(l.contarRegistros("FLOOR"), 2);
    EXPECT_TRUE(LeerBDL(l, "FLOOR", "P1").tieneTexto());
    bool encontrado = true;
    const LeerBDL p2(l, "FLOOR", "\"P2\"", encontrado);
    EXPECT_FALSE(encontrado);
}

TEST(LeerBDL, DuplicadosDanElPrimero) {
    const LeerBDL l = lector("\"A\" = SPACE\nN = 1\n..\n\"A\" = SPACE\nN = 2\n..\n");
    const LeerBDL a(l, "SPACE", "\"A\"");
    int n = 0;
    EXPECT_EQ(a.leerEntero("N", n), 0);
    EXPECT_EQ(n, 1);
}

// A record taken from the header the iteration met is the one a search by its name finds:
// the same cut, the same extent of its children, the first of a repeated name, none for a
// name with a stray quote.
TEST(LeerBDL, CabeceraComoSuNombre) {
    struct Caso { const char* nombre; std::string texto; };
    const Caso casos[] = {
        {"proyecto", kProyecto},
        {"repetidos", "\"A\" = SPACE\nN = 1\n..\n\"M\" = EXTERIOR-WALL\n..\n\"A\" = SPACE\nN = 2\n..\n"
                      "\"M\" = EXTERIOR-WALL\n..\n\"V\" = WINDOW\n..\n"},
        {"comilla suelta", "\"P\"1\" = FLOOR\n Z = 0\n ..\n\"P2\" = FLOOR\n Z = 3\n ..\n"},
        {"vac\xEDo", "\"\" = FLOOR\n Z = 0\n ..\n\"S\" = SPACE\n..\n"},
    };
    for (const auto& c : casos) {
        for (const std::string tipo : {"FLOOR", "SPACE", "EXTERIOR-WALL", "ROOF", "WINDOW"}) {
            SCOPED_TRACE(std::string(c.nombre) + " " + tipo);
            LeerBDL l = lector(c.texto);
            for (LeerBDL::Cabecera cab; l.leerSiguienteCabecera(tipo, cab);) {
                SCOPED_TRACE(cab.nombre);
                bool porCabecera = true, porNombre = true;
                const LeerBDL a(l, tipo, cab, porCabecera);
                const LeerBDL b(l, tipo, "\"" + cab.nombre + "\"", porNombre);
                EXPECT_EQ(porCabecera, porNombre);
                EXPECT_EQ(a.dameTexto(), b.dameTexto());
                std::size_t ia = 0, fa = 0, ib = 0, fb = 0;
                EXPECT_EQ(l.delimitarRegistro(tipo, cab, ia, fa), l.delimitarRegistro(tipo, cab.nombre, ib, fb));
                EXPECT_EQ(std::make_pair(ia, fa), std::make_pair(ib, fb));
                EXPECT_EQ(l.delimitarMuro(tipo, cab, ia, fa), l.delimitarMuro(tipo, cab.nombre, ib, fb));
                EXPECT_EQ(std::make_pair(ia, fa), std::make_pair(ib, fb));
            }
        }
    }
}

TEST(LeerBDL, BloqueDeValoresPorDefecto) {
    const LeerBDL l = lector(kProyecto);
    struct Caso { std::string nombre; float altura; int multiplicador; };
    const Caso casos[] = {
        {"Zona A", 3.0f, 1},    // the record's own value wins
        {"SPACE 1", 2.7f, 2},   // missing ones come from the block
        {"Zona B", 2.7f, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const LeerBDL s(l, "SPACE", "\"" + c.nombre + "\"");
        ASSERT_TRUE(s.tieneTexto());
        float h = 0;
        int m = 0;
        EXPECT_EQ(s.leerReal("HEIGHT", h), 0);
        EXPECT_EQ(s.leerEntero("MULTIPLIER", m), 0);
        EXPECT_FLOAT_EQ(h, c.altura);
        EXPECT_EQ(m, c.multiplicador);
    }
    // A type without a block gets nothing appended.
    const LeerBDL w(l, "WINDOW", "\"Ventana 1\"");
    EXPECT_EQ(w.dameTexto(), "\"Ventana 1\" = WINDOW \n HEIGHT = 1.2 \n ");
}

// The block of a type is found whole, outside quoted names, the first of several.
TEST(LeerBDL, BloqueDeSuTipoYNoOtro) {
    struct Caso { const char* nombre; std::string bloques; float altura; };
    const std::string registro = "\"E\" = SPACE\n   AREA = 10\n   ..\n";
    const Caso casos[] = {
        {"tipo que lo empieza", "SET-DEFAULT FOR SPACE-X\n HEIGHT = 9\n ..\nSET-DEFAULT FOR SPACE\n HEIGHT = 2.5\n ..\n", 2.5f},
        {"dentro de un nombre", "\"N\" = X\n NAME = \"SET-DEFAULT FOR SPACE\"\n HEIGHT = 9\n ..\n", 7.0f},
        {"dos bloques", "SET-DEFAULT FOR SPACE\n HEIGHT = 2.5\n ..\nSET-DEFAULT FOR SPACE\n HEIGHT = 9\n ..\n", 2.5f},
        {"sin bloque", "SET-DEFAULT FOR FLOOR\n HEIGHT = 9\n ..\n", 7.0f},
        {"parte de otra palabra", "XSET-DEFAULT FOR SPACE\n HEIGHT = 9\n ..\n", 7.0f},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const LeerBDL l = lector(registro + c.bloques);
        const LeerBDL e(l, "SPACE", "\"E\"");
        ASSERT_TRUE(e.tieneTexto());
        float h = 7, a = 0;
        e.leerReal("HEIGHT", h);
        EXPECT_FLOAT_EQ(h, c.altura);
        // The block also answers a second type asked after the first.
        EXPECT_EQ(e.leerReal("AREA", a), 0);
        EXPECT_FLOAT_EQ(a, 10.0f);
    }
}

// One reader asked for keys in any order, again and again, answers each from the text.
TEST(LeerBDL, ConsultasRepetidasYAlternas) {
    const LeerBDL l = lector("A = 1\nB = 2\nTYPE = C\nC = 3\n");
    struct Caso { const char* clave; int resultado; float valor; };
    const Caso casos[] = {
        {"A", 0, 1}, {"A", 0, 1}, {"B", 0, 2}, {"A", 0, 1}, {"Z", -1, 9}, {"Z", -1, 9},
        {"C", 0, 3}, {"B", 0, 2}, {"C", 0, 3}, {"Z", -1, 9}, {"A", 0, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.clave);
        float v = 9;
        EXPECT_EQ(l.leerReal(c.clave, v), c.resultado);
        EXPECT_FLOAT_EQ(v, c.valor);
        std::string crudo;
        EXPECT_EQ(l.valorConvertible(c.clave, false, crudo), c.resultado == 0);
    }
    // A copy answers as the reader it was taken from.
    const LeerBDL copia = l;
    float v = 0;
    EXPECT_EQ(copia.leerReal("B", v), 0);
    EXPECT_FLOAT_EQ(v, 2.0f);
}

// A record-sized text answers its keys from a list of its words; a text past that size is
// searched. Both give the same answer: each case is asked in its own text and again with
// more than 64 KB of other records after it.
TEST(LeerBDL, ClavesDeUnRegistroYDeUnTextoGrande) {
    struct Caso { std::string texto, clave; int resultado; float esperado; };
    std::string muchas;
    for (int i = 0; i < 100; ++i) muchas += "K" + std::to_string(i) + " = " + std::to_string(i) + "\n";
    const Caso casos[] = {
        {"X = 1\nX = 2\n", "X", 0, 1},                                    // repeated: the first
        {"TYPE = HEIGHT\nZ = 4\nHEIGHT = 2\n", "HEIGHT", 0, 2},          // a value before its key
        {"TYPE = HEIGHT\nZ = 4\n", "HEIGHT", 0, 4},                       // only a value: the next '='
        {"NAME = \"HEIGHT = 9\"\nHEIGHT = 3\n", "HEIGHT", 0, 3},          // not inside quotes
        {"NAME = \"HEIGHT = 9\"\n", "HEIGHT", -1, 8},
        {"NAME = \"HEIGHT = 9\nHEIGHT = 5\n", "HEIGHT", 0, 5},            // a stray quote ends at its line
        {"HEIGHT\n= 6\n", "HEIGHT", 0, 6},                                 // its '=' on the next line
        {"HEIGHT =\n 7\n", "HEIGHT", 0, 7},                                // its value on the next line
        {"HEIGHT =\n", "HEIGHT", 0, 8},                                     // no value: unchanged
        {"HEIGHT-MAX = 1\nMAX-HEIGHT = 2\nHEIGHT = 3\n", "HEIGHT", 0, 3},  // whole words only
        {"2 = 5\nA = 2\n", "A", 0, 2},                                     // numbers are no keys
        {"2 = 5\nA = 2\n", "2", 0, 5},
        {"\xCDNDICE = 4\n", "\xCDNDICE", 0, 4},
        {"OVERHANG-A = 1\nOVERHANG-B = 2\nOVERHANG-ANGLE = 3\n", "OVERHANG-B", 0, 2},
        {"OVERHANG-A = 1\nOVERHANG-B = 2\nOVERHANG-ANGLE = 3\n", "OVERHANG-ANGLE", 0, 3},
        {"OVERHANG-A = 1\nOVERHANG-B = 2\n", "OVERHANG-W", -1, 8},
        {muchas, "K73", 0, 73},                                              // more words than the first list holds
        {muchas, "K100", -1, 8},
        {"AIR-CHANGES/HR = 1.5\n", "AIR-CHANGES/HR", 0, 1.5f},               // no whole word: searched
        {"HEIGHT = 2\nHEIGHT = 3\n", "HEIGHT =", 0, 2},
    };
    std::string relleno;
    while (relleno.size() <= 70 * 1024) relleno += "\"R\" = SPACE\n   AREA = 1\n   ..\n";
    for (const auto& c : casos) {
        for (const std::string& texto : {c.texto, c.texto + relleno}) {
            SCOPED_TRACE(c.clave + " / " + std::to_string(texto.size()) + " / " + c.texto.substr(0, 60));
            const LeerBDL l = lector(texto);
            float v = 8;
            EXPECT_EQ(l.leerReal(c.clave, v), c.resultado);
            EXPECT_FLOAT_EQ(v, c.esperado);
            EXPECT_EQ(l.hayClave(c.clave), c.resultado == 0);
        }
    }
}

TEST(LeerBDL, CuentaEIteraCabeceras) {
    LeerBDL l = lector(kProyecto);
    EXPECT_EQ(l.contarRegistros("FLOOR"), 2);
    EXPECT_EQ(l.contarRegistros("SPACE"), 3);   // not the SET-DEFAULT block, not "SPACE 1"'s name
    EXPECT_EQ(l.contarRegistros("SPACE "), 3);
    EXPECT_EQ(l.contarRegistros("WINDOW"), 3);
    EXPECT_EQ(l.contarRegistros("WALL"), 0);    // part of EXTERIOR-WALL

    l.rebobinar();
    std::vector<std::string> nombres;
    std::string n;
    while (l.leerSiguienteNombre("SPACE ", n)) nombres.push_back(n);
    EXPECT_EQ(nombres, (std::vector<std::string>{"Zona A", "SPACE 1", "Zona B"}));
    EXPECT_EQ(l.damePosicion(), npos);
    n = "sin tocar";
    EXPECT_FALSE(l.leerSiguienteNombre("SPACE", n));
    EXPECT_EQ(n, "sin tocar");

    l.rebobinar();
    EXPECT_EQ(l.dameSiguienteNombre("SPACE "), "Zona A");
    const std::size_t t = l.dameTexto().find("SPACE \n");
    EXPECT_EQ(l.damePosicion(), t + 1);

    // The next header from any position, found without moving the iteration: where the
    // iteration from there would stop.
    for (std::size_t desde : {std::size_t(0), t, t + 1, l.dameTexto().size() / 2, l.dameTexto().size(), npos}) {
        SCOPED_TRACE(desde);
        for (const char* tipo : {"SPACE ", "WINDOW", "FLOOR", "WALL", ""}) {
            SCOPED_TRACE(tipo);
            LeerBDL cursor = l;
            cursor.ponPosicion(desde);
            std::string nombre;
            const bool hay = cursor.leerSiguienteNombre(tipo, nombre);
            EXPECT_EQ(l.siguienteCabecera(tipo, desde), hay ? cursor.damePosicion() - 1 : npos);
            // A cursor of the caller's walks the same way as a copy of the reader.
            std::size_t propio = desde;
            std::string delPropio;
            EXPECT_EQ(l.leerSiguienteNombre(tipo, delPropio, propio), hay);
            EXPECT_EQ(propio, cursor.damePosicion());
            EXPECT_EQ(delPropio, hay ? nombre : "");
            EXPECT_EQ(l.damePosicion(), t + 1);
        }
    }
}

TEST(LeerBDL, ExtensionDePlantasYEspacios) {
    LeerBDL l = lector(kProyecto);
    std::size_t ini = 0, fin = 0;
    ASSERT_TRUE(l.delimitarRegistro("FLOOR", "Planta 1", ini, fin));
    EXPECT_EQ(ini, 1u);   // just after the opening quote at byte 0
    EXPECT_EQ(fin, l.dameTexto().find("FLOOR", l.dameTexto().find("Planta 2")));
    EXPECT_EQ(l.contarRegistrosHasta(ini, fin, "SPACE"), 2);
    EXPECT_EQ(l.contarRegistrosHasta(ini, fin, "EXTERIOR-WALL"), 3);

    // Iterating the children of the floor from its start.
    l.ponPosicion(ini);
    std::string n;
    ASSERT_TRUE(l.leerSiguienteNombre("SPACE", n));
    EXPECT_EQ(n, "Zona A");

    ASSERT_TRUE(l.delimitarRegistro("FLOOR", "Planta 2", ini, fin));
    EXPECT_EQ(fin, npos);
    EXPECT_EQ(l.contarRegistrosHasta(ini, fin, "SPACE"), 1);

    // A space whose name holds its type word still owns the walls after it.
    ASSERT_TRUE(l.delimitarRegistro("SPACE ", "SPACE 1", ini, fin));
    EXPECT_EQ(l.contarRegistrosHasta(ini, fin, "EXTERIOR-WALL"), 1);

    ASSERT_TRUE(l.delimitarRegistro("SPACE", "Zona A", ini, fin));
    EXPECT_EQ(l.contarRegistrosHasta(ini, fin, "ROOF"), 1);
    EXPECT_EQ(l.contarRegistrosHasta(ini, fin, "WINDOW"), 3);

    EXPECT_FALSE(l.delimitarRegistro("SPACE", "Zona", ini, fin));
    EXPECT_EQ(ini, npos);
    EXPECT_EQ(fin, npos);
}

TEST(LeerBDL, ExtensionDeMuros) {
    const LeerBDL l = lector(kProyecto);
    struct Caso { std::string tipo, nombre; int ventanas; };
    const Caso casos[] = {
        {"EXTERIOR-WALL", "Zona A_PE1", 2},   // ends at the next exterior wall
        {"EXTERIOR-WALL", "Zona A_PE2", 0},   // ends at the roof
        {"ROOF", "Zona A_Techo", 1},          // ends at the next space's wall
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::size_t ini = 0, fin = 0;
        ASSERT_TRUE(l.delimitarMuro(c.tipo, c.nombre, ini, fin));
        EXPECT_EQ(l.contarRegistrosHasta(ini, fin, "WINDOW"), c.ventanas);
    }
    // The last wall of the text has no end.
    const LeerBDL ultimo = lector("\"M\" = EXTERIOR-WALL\n..\n\"V\" = WINDOW\n..\n");
    std::size_t ini = 0, fin = 0;
    ASSERT_TRUE(ultimo.delimitarMuro("EXTERIOR-WALL", "M", ini, fin));
    EXPECT_EQ(fin, npos);
    EXPECT_EQ(ultimo.contarRegistrosHasta(ini, fin, "WINDOW"), 1);
    // An interior wall ends at an exterior wall.
    const LeerBDL mixto = lector(
        "\"I\" = INTERIOR-WALL\n..\n\"V\" = WINDOW\n..\n\"E\" = EXTERIOR-WALL\n..\n\"W\" = WINDOW\n..\n");
    ASSERT_TRUE(mixto.delimitarMuro("INTERIOR-WALL", "I", ini, fin));
    EXPECT_EQ(mixto.contarRegistrosHasta(ini, fin, "WINDOW"), 1);
}

TEST(LeerBDL, Vertices) {
    const LeerBDL l2 = lector("\"P\" = POLYGON\nV1 =( 0, 0 )\nV2 =( 5, 0 )\nV3 =( 5, 5.5 )\n..\n");
    EXPECT_EQ(l2.contarVertices(), 3);
    std::vector<std::array<float, 2>> v;
    l2.leerVertices2D(3, v);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_FLOAT_EQ(v[1][0], 5);
    EXPECT_FLOAT_EQ(v[2][1], 5.5f);

    struct Caso { std::string texto; std::array<float, 3> esperado; };
    const Caso casos[] = {
        {"V1      =( 1, 2, 35 )\n", {1, 2, 35}},
        {"V1 =(1,2,35)\n", {1, 2, 5}},   // z from the second character after its comma
        {"V1 =( -1.5, 2e1, 0.25 )\n", {-1.5f, 20, 0.25f}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        std::vector<std::array<float, 3>> p;
        lector(c.texto).leerVertices3D(1, p);
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0], c.esperado);
    }
    // Asking for more vertices than there are leaves the rest untouched.
    std::vector<std::array<float, 2>> mas(5, {7, 7});
    l2.leerVertices2D(5, mas);
    EXPECT_EQ(mas[4], (std::array<float, 2>{7, 7}));
    // Coordinates that do not convert are counted; a vertex cut short ends the reading.
    struct Malos { std::string texto; int n2, malos2, malos3; };
    const Malos malos[] = {
        {"V1 =( 1, 2, 3 )\n", 1, 0, 0},
        {"V1 =( x, 2, 3 )\nV2 =( 4, y, z )\n", 2, 2, 3},
        {"V1 =( 1 )\n", 1, 0, 0},
        {"V1 =( 1, 2 )\n", 1, 0, 0},
        {"V1 =( 1, 2,", 1, 0, 0},
        {"V1 =( 1,", 1, 1, 1},
    };
    for (const auto& c : malos) {
        SCOPED_TRACE(c.texto);
        std::vector<std::array<float, 2>> v2;
        std::vector<std::array<float, 3>> v3;
        EXPECT_EQ(lector(c.texto).leerVertices2D(c.n2, v2), c.malos2);
        EXPECT_EQ(lector(c.texto).leerVertices3D(c.n2, v3), c.malos3);
    }
    EXPECT_EQ(lector("A = 1").contarVertices(), 0);
    EXPECT_EQ(lector("V10 =( 1, 1 )").contarVertices(), 0);
}
