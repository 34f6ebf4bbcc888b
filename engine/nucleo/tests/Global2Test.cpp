#include "engine/nucleo/AlgebraDensa.h"
#include "engine/nucleo/FinCalculo.h"
#include "engine/nucleo/Global2.h"
#include "PruebasMotor.h"
#include "engine/nucleo/ValoresPorDefecto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace holva {

namespace {

// Files of the running test only (tests of this program may run at the same time).
std::string rutaTmp(const std::string& nombre) {
    return std::string(ZENDA_TEST_TMP) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
           "_" + nombre;
}

const ValoresPorDefecto& defectos() {
    static ValoresPorDefecto d(std::string(ZENDA_TEST_DATA) + "/defectos.inp");
    return d;
}

// A run context that has read `descripcion`; its logs go to TMP of the test.
void leer(Global2& g, const std::string& descripcion) {
    g.leerParametros(LeerBDL::desdeTexto(descripcion), rutaTmp("newBDL.inp"), defectos());
}

}  // namespace

TEST(Global2, PeriodoDeCalculo) {
    struct Caso {
        const char* descripcion;
        int primeraHora, numHoras, ultimaHora;
    };
    const Caso casos[] = {
        {"BUILDING-TYPE = OBJETO\n", 0, 8760, 8759},
        {"START-MONTH = 2\n", 744, 8016, 8759},
        {"NUM-HORAS = 4032\n", 0, 4032, 4031},
        {"START-DAY = 1\nSTART-MONTH = 6\nEND-DAY = 30\nEND-MONTH = 6\n", 3624, 720, 4343},
        {"START-DAY = 31\nSTART-MONTH = 12\n", 8736, 24, 8759},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descripcion);
        Global2 g(rutaTmp("Error.log"));
        leer(g, c.descripcion);
        EXPECT_EQ(g.damePrimeraHora(), c.primeraHora);
        EXPECT_EQ(g.dameNumHoras(), c.numHoras);
        EXPECT_EQ(g.dameUltimaHora(), c.ultimaHora);
        EXPECT_FLOAT_EQ(g.dameNumPasos(), float(c.numHoras));
        EXPECT_EQ(g.dameEstacion().size(), size_t(c.numHoras));
    }
}

TEST(Global2, AjustesLeidos) {
    Global2 g(rutaTmp("Error.log"));
    leer(g, "BUILDING-TYPE = REFERENCIA\nLATITUDE = 28.5\nTIME-STEP = 900\nLONGITUD-DE-REFERENCIA = -45\n");
    EXPECT_EQ(g.dameTipoEdificio(), "REFERENCIA");
    EXPECT_FLOAT_EQ(g.dameLatitud(), 28.5f);
    EXPECT_FLOAT_EQ(g.dameAltitud(), -99.0f);
    EXPECT_FLOAT_EQ(g.dameNumPasos(), 8760.0f * 4.0f);
    EXPECT_FALSE(g.esEsteDeMenos30());
    Global2 h(rutaTmp("Error.log"));
    leer(h, "");
    EXPECT_FLOAT_EQ(h.dameLongitudReferencia(), 15.0f);   // from the defaults
    EXPECT_TRUE(h.esEsteDeMenos30());
    EXPECT_FLOAT_EQ(h.dameTolerancia(), 0.01f);
}

TEST(Global2, MesesDeCalefaccionYRefrigeracion) {
    Global2 g(rutaTmp("Error.log"));
    leer(g, "");
    for (int m = 0; m < 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(g.esMesCalefaccion(m), m == 0 || m == 1 || m == 11);
        EXPECT_EQ(g.esMesRefrigeracion(m), m >= 5 && m <= 8);
    }
    EXPECT_FLOAT_EQ(g.dameEstacion()[0], 1.0f);
    EXPECT_FLOAT_EQ(g.dameEstacion()[3000], 0.0f);

    Global2 ninguno(rutaTmp("Error.log"));
    leer(ninguno, "HEATING-PERIOD = ( 0 )\nCOOLING-PERIOD = ( 7, 8 )\n");
    ninguno.ponModoPrograma("DEMANDA");
    for (int m = 0; m < 12; ++m) EXPECT_FALSE(ninguno.esMesCalefaccion(m));
    EXPECT_TRUE(ninguno.esMesRefrigeracion(6));
    EXPECT_FALSE(ninguno.esMesRefrigeracion(5));
    EXPECT_FALSE(ninguno.esHoraActiva(0));
    EXPECT_FALSE(ninguno.esHoraActiva(8000));

    // The season is that of the run's own hours: a run starting in February.
    Global2 febrero(rutaTmp("Error.log"));
    leer(febrero, "START-MONTH = 2\nHEATING-PERIOD = ( 2 )\n");
    febrero.ponModoPrograma("OTRO");
    EXPECT_TRUE(febrero.esHoraActiva(0));
    EXPECT_FALSE(febrero.esHoraActiva(28 * 24));
}

// In the seasonal modes an hour is active by the run's season flags, in any other by its
// month; the mode may be set again and the hours follow it.
TEST(Global2, HoraActivaSegunModo) {
    Global2 g(rutaTmp("Error.log"));
    leer(g, "");
    g.dameEstacion()[3000] = 1.0f;   // a summer hour flagged as heating season
    struct Caso { const char* modo; bool porEstacion, punta; };
    const Caso casos[] = {
        {"ZENDA", true, false}, {"OTRO", false, false}, {"PUNTA", true, true},
        {"DEMANDA", true, false}, {"", false, false}, {"ZENDA", true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo);
        g.ponModoPrograma(c.modo);
        EXPECT_EQ(g.esModoPorEstacion(), c.porEstacion);
        EXPECT_EQ(g.esModoPunta(), c.punta);
        EXPECT_EQ(g.esHoraActiva(3000), c.porEstacion);
        EXPECT_TRUE(g.esHoraActiva(0));
        EXPECT_FALSE(g.esHoraActiva(4000));
    }
}

// Periods that cannot be simulated are input errors (exit 3), never a wrap or an overrun.
TEST(Global2, PeriodosNoValidos) {
    const char* casos[] = {
        "START-MONTH = 13\n",
        "END-MONTH = 0\n",
        "START-MONTH = 6\nEND-MONTH = 3\n",
        "NUM-HORAS = 0\n",
        "HEATING-PERIOD = ( 1, 13 )\n",
        "COOLING-PERIOD = ( 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1 )\n",
        "TIME-STEP = 0\n",
        // Days whose hour arithmetic would overflow and wrap back into the year.
        "START-DAY = 178956972\n",
        "END-DAY = 178956972\n",
        "START-DAY = -2147483647\n",
        "NUM-HORAS = 2147483647\n",
        "START-DAY = 0\n",
    };
    for (const char* c : casos) {
        SCOPED_TRACE(c);
        Global2 g(rutaTmp("Error.log"));
        try {
            leer(g, c);
            ADD_FAILURE() << "no error";
        } catch (const FinCalculo& e) {
            EXPECT_EQ(e.dameCodigo(), 3);
            EXPECT_TRUE(e.estaRegistrado());
            EXPECT_EQ(leerFicheroPrueba(rutaTmp("Error.log")), e.what());
        }
    }
}

TEST(Global2, HorasYFechas) {
    struct Caso { int horaAno, hora, dia, mes; };
    const Caso casos[] = {{8760, 0, 0, 0}, {-1, 23, 30, 11}, {0, 0, 0, 0}, {1416, 0, 0, 2}, {8759, 23, 30, 11},
                          {744 + 27 * 24 + 5, 5, 27, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.horaAno);
        int h, d, m;
        Global2::descomponerHora(c.horaAno, h, d, m);
        EXPECT_EQ(h, c.hora);
        EXPECT_EQ(d, c.dia);
        EXPECT_EQ(m, c.mes);
    }
    EXPECT_EQ(Global2::diaDelAno(1, 2), 32);
    EXPECT_EQ(Global2::diaDelAno(31, 12), 365);
    EXPECT_FLOAT_EQ(Global2::horaDelAno(5, 1, 3), 1416.0f + 5.0f);
}

TEST(Global2, AyudasPequenas) {
    float v = 5.0f;
    Global2::limitar(v, 0.0f, 3.0f);
    EXPECT_FLOAT_EQ(v, 3.0f);
    v = -1.0f;
    Global2::limitar(v, 0.0f, 3.0f);
    EXPECT_FLOAT_EQ(v, 0.0f);
    const float valores[] = {1.0f, 7.0f, -2.0f};
    EXPECT_FLOAT_EQ(Global2::maximo(3, valores), 7.0f);
    EXPECT_FLOAT_EQ(Global2::maximo(0, valores), -1e20f);
    std::string nombre = "P1";
    Global2::entrecomillar(nombre);
    EXPECT_EQ(nombre, "\"P1\"");

    Global2 g(rutaTmp("Error.log"));
    EXPECT_EQ(g.siguienteMuro1D(), 0);
    EXPECT_EQ(g.siguienteMuroTrombe(), 0);
    EXPECT_EQ(g.siguienteVentana(), 1);
    leer(g, "ALTITUDE = 650\n");
    g.ponAltitud(100.0f);   // the description's altitude wins
    EXPECT_NEAR(g.dameRoCp(), 1200.0f * std::exp(-1.219755e-4f * 650.0f), 1e-3);
    EXPECT_FLOAT_EQ(g.dameRoCp(20.0f), g.dameRoCp());
}

TEST(Global2, CambioDeExtension) {
    struct Caso { const char* ruta; const char* esperado; };
    const Caso casos[] = {
        {"/tmp/newBDL.inp", "/tmp/newBDL.log"},
        {"/tmp/NewBDL.inp2", "/tmp/NewBDL.log2"},
        {"/tmp/a.b", "/tmp/a.log"},
        {"/tmp/sin_punto", "/tmp/sin_punto.log"},
        {"/tmp/carpeta.x/sin_punto", "/tmp/carpeta.x/sin_punto.log"},
        {"C:\\datos.v1\\Punta", "C:\\datos.v1\\Punta.log"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ruta);
        EXPECT_EQ(Global2::cambiarExtension(c.ruta, "log"), c.esperado);
    }
}

// The verdict: Error.log for every building type; the failure log (each text once) for "OBJETO".
TEST(Global2, VeredictoYRegistroDeIncumplimientos) {
    std::remove(rutaTmp("newBDL.log").c_str());
    {
        Global2 g(rutaTmp("Error.log"));
        leer(g, "BUILDING-TYPE = OBJETO\n");
        g.anadirIncumplimiento(true, "no cuenta", 0);
        g.anadirIncumplimiento(false, "Muro M1: U = 1.20", 0);
        g.anadirIncumplimiento(false, "Muro M1: U = 1.20", 0);
        g.anadirIncumplimiento(false, "Ventana V1", 3);
        g.anadirIncumplimiento(false, "Muro M1: U = 1.20", 1);
    }
    EXPECT_EQ(leerFicheroPrueba(rutaTmp("Error.log")), "NO CUMPLE");
    EXPECT_EQ(leerFicheroPrueba(rutaTmp("newBDL.log")),
              "Muro M1: U = 1.20, \"REQUERIMIENTOS M\xCDNIMOS\"\n"
              "Muro M1: U = 1.20, \"CONDENSACIONES SUPERFICIALES\"\n"
              "Ventana V1, \"PERMEABILIDAD\"\n"
              "NO CUMPLE");
    // Only a failed check makes the run non-compliant; checks that pass leave it compliant.
    struct Caso {
        const char* nombre;
        std::vector<bool> condiciones;
        const char* veredicto;
    };
    const Caso casos[] = {
        {"ninguna", {}, "CUMPLE"},
        {"todas_pasan", {true, true, true}, "CUMPLE"},
        {"una_falla", {true, false, true}, "NO CUMPLE"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        {
            Global2 g(rutaTmp("Error.log"));
            leer(g, "");
            for (size_t k = 0; k < c.condiciones.size(); ++k)
                g.anadirIncumplimiento(c.condiciones[k], "comprobaci\xF3n " + std::to_string(k), int(k % 5));
            EXPECT_EQ(g.dameIncumple(), std::string(c.veredicto) == "NO CUMPLE");
            size_t listados = 0;
            for (int cat = 0; cat < Global2::numCategorias; ++cat) listados += g.dameIncumplimientos(cat).size();
            EXPECT_EQ(listados, size_t(std::count(c.condiciones.begin(), c.condiciones.end(), false)));
        }
        EXPECT_EQ(leerFicheroPrueba(rutaTmp("Error.log")), c.veredicto);
    }

    std::remove(rutaTmp("newBDL.log").c_str());
    {
        Global2 g(rutaTmp("Error.log"));
        leer(g, "BUILDING-TYPE = REFERENCIA\n");
    }
    EXPECT_EQ(leerFicheroPrueba(rutaTmp("Error.log")), "CUMPLE");
    EXPECT_FALSE(std::ifstream(rutaTmp("newBDL.log")).good());
}

// A fatal check leaves only its message in Error.log; no verdict follows it.
TEST(Global2, ComprobacionFatal) {
    try {
        Global2 g(rutaTmp("Error.log"));
        leer(g, "BUILDING-TYPE = REFERENCIA\n");
        g.comprobar(true, "nada");
        g.comprobar(false, "Mensaje de la comprobaci\xF3n");
        FAIL();
    } catch (const FinCalculo& e) {
        EXPECT_EQ(e.dameCodigo(), 3);
        EXPECT_TRUE(e.estaRegistrado());
    }
    EXPECT_EQ(leerFicheroPrueba(rutaTmp("Error.log")), "Mensaje de la comprobaci\xF3n");
    try {
        Global2 g(rutaTmp("Error.log"));
        leer(g, "");
        g.comprobarSinMensaje(false);
    } catch (const FinCalculo&) {
    }
    EXPECT_EQ(leerFicheroPrueba(rutaTmp("Error.log")), "Error");
    // A scratch instance has no log: the message travels in the exception.
    Global2 s;
    try {
        s.comprobar(false, "sin registro");
    } catch (const FinCalculo& e) {
        EXPECT_FALSE(e.estaRegistrado());
        EXPECT_STREQ(e.what(), "sin registro");
    }
}

TEST(Global2, InversionDeMatrices) {
    Global2 g;
    Global2::MatrizF intercambio = {{0, 1}, {1, 0}};
    g.invertirMatriz(intercambio);
    EXPECT_EQ(intercambio, (Global2::MatrizF{{0, 1}, {1, 0}}));

    Global2::MatrizD a = {{4, 7, 2}, {3, 6, 1}, {2, 5, 3}};
    Global2::MatrizD original = a;
    g.invertirMatrizDoble(a);
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j) {
            double s = 0;
            for (size_t k = 0; k < 3; ++k) s += original[i][k] * a[k][j];
            EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-12);
        }

    Global2::MatrizF identidad = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    std::vector<float> b = {3, -2, 5};
    g.resolverSistema(identidad, b);
    EXPECT_EQ(b, (std::vector<float>{3, -2, 5}));

    Global2::MatrizF m = {{2, 1}, {1, 3}};
    std::vector<float> c = {3, 5};
    g.resolverSistema(m, c);
    EXPECT_NEAR(c[0], 0.8f, 1e-6);
    EXPECT_NEAR(c[1], 1.4f, 1e-6);

    Global2::MatrizF p;
    g.multiplicarMatrices({{1, 2}, {3, 4}}, {{5}, {6}}, p);
    EXPECT_EQ(p, (Global2::MatrizF{{17}, {39}}));
    std::vector<float> y;
    EXPECT_EQ(g.multiplicarMatrizVectorDoble({{1, 2}, {3, 4}, {5, 6}}, {1, 1}, y), 3);
    EXPECT_EQ(y, (std::vector<float>{3, 7, 11}));
}

// A singular matrix is a fatal check, never a silent NaN.
TEST(Global2, MatrizSingular) {
    Global2 g;
    Global2::MatrizF singulares[] = {{{1, 2}, {2, 4}}, {{0, 0}, {0, 0}}, {{1, 0, 0}, {0, 0, 0}, {0, 0, 1}}};
    for (auto& m : singulares) {
        SCOPED_TRACE(m.size());
        EXPECT_THROW(g.invertirMatriz(m), FinCalculo);
    }
    Global2::MatrizD d = {{1, 1}, {1, 1}};
    EXPECT_THROW(g.invertirMatrizDoble(d), FinCalculo);
}

// A system solved by elimination gives back its right-hand side through the original matrix
// (a leading zero needs a row swap, a graded matrix a pivot on each step), and matches the
// inverse's solution; a singular system is a fatal check, a ragged one bad input.
TEST(AlgebraDensa, SistemaDoblePorEliminacion) {
    struct Caso {
        const char* nombre;
        AlgebraDensa::MatrizD a;
        std::vector<double> b;
    };
    AlgebraDensa::MatrizD hilbert(6, std::vector<double>(6));
    for (size_t i = 0; i < 6; ++i)
        for (size_t j = 0; j < 6; ++j) hilbert[i][j] = 1.0 / double(i + j + 1);
    const Caso casos[] = {
        {"diagonal", {{2, 0}, {0, 4}}, {3, -8}},
        {"cero en cabeza", {{0, 1, 2}, {1, 0, 3}, {4, -3, 8}}, {1, 2, 3}},
        {"general", {{4, 7, 2}, {3, 6, 1}, {2, 5, 3}}, {1, -1, 2}},
        {"hilbert", hilbert, {1, 0, -1, 2, 0.5, -3}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        AlgebraDensa::MatrizD a = c.a, inversa = c.a;
        std::vector<double> x = c.b;
        AlgebraDensa::resolverSistemaDoble(a, x);
        AlgebraDensa::invertirMatrizDoble(inversa);
        double escala = 0.0;
        for (double v : c.b) escala = std::max(escala, std::fabs(v));
        for (size_t i = 0; i < c.b.size(); ++i) {
            double ax = 0.0, inversaB = 0.0;
            for (size_t j = 0; j < c.b.size(); ++j) {
                ax += c.a[i][j] * x[j];
                inversaB += inversa[i][j] * c.b[j];
            }
            EXPECT_NEAR(ax, c.b[i], 1e-9 * escala) << i;
            EXPECT_NEAR(x[i], inversaB, 1e-6 * (1.0 + std::fabs(inversaB))) << i;
        }
    }
    AlgebraDensa::MatrizD singular = {{1, 2}, {2, 4}}, cero = {{0, 0}, {0, 0}}, desigual = {{1, 2}, {3}};
    std::vector<double> b = {1, 1};
    EXPECT_THROW(AlgebraDensa::resolverSistemaDoble(singular, b), FinCalculo);
    EXPECT_THROW(AlgebraDensa::resolverSistemaDoble(cero, b), FinCalculo);
    EXPECT_THROW(AlgebraDensa::resolverSistemaDoble(desigual, b), std::invalid_argument);
    AlgebraDensa::MatrizD dos = {{1, 0}, {0, 1}};
    std::vector<double> tres = {1, 2, 3};
    EXPECT_THROW(AlgebraDensa::resolverSistemaDoble(dos, tres), std::invalid_argument);
}

// A number that becomes a step, a count, a day or a month is taken only as one finite
// number within its range: anything else ends the run naming the record and the key,
// never a wrap, a clamp or a default (a huge day that wraps, "1e39" read as 1, a day 32
// read as 1 February, a step that overflows the wall set-up or makes the results diverge).
TEST(Global2, ValoresFueraDeRangoNombranRegistroYClave) {
    struct Caso {
        std::string descripcion;
        const char* clave;
    };
    const std::string periodo = "\"Run Period 1\" = RUN-PERIOD-PD\n";
    const Caso casos[] = {
        {periodo + "TIME-STEP = 1e-30\n..\n", "TIME-STEP"},
        {periodo + "TIME-STEP = 0.5\n..\n", "TIME-STEP"},
        {periodo + "TIME-STEP = 60\n..\n", "TIME-STEP"},
        {periodo + "TIME-STEP = 86400\n..\n", "TIME-STEP"},
        {periodo + "TIME-STEP = 700\n..\n", "TIME-STEP"},
        {periodo + "TIME-STEP = nan\n..\n", "TIME-STEP"},
        {periodo + "TIME-STEP =\n..\n", "TIME-STEP"},
        {periodo + "START-DAY = 2147483648\n..\n", "START-DAY"},
        {periodo + "START-DAY = 1e39\n..\n", "START-DAY"},
        {periodo + "START-DAY = nan\n..\n", "START-DAY"},
        {periodo + "START-DAY = 32\n..\n", "START-DAY"},
        {periodo + "START-MONTH = 2\nSTART-DAY = 29\n..\n", "START-DAY"},
        {periodo + "START-DAY = 1.5\n..\n", "START-DAY"},
        {periodo + "START-DAY = uno\n..\n", "START-DAY"},
        {periodo + "END-MONTH = 1e39\n..\n", "END-MONTH"},
        {periodo + "END-MONTH = 4\nEND-DAY = 31\n..\n", "END-DAY"},
        {periodo + "NUM-HORAS = 1e39\n..\n", "NUM-HORAS"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descripcion);
        Global2 g(rutaTmp("Error.log"));
        try {
            leer(g, c.descripcion);
            ADD_FAILURE() << "no error";
        } catch (const FinCalculo& e) {
            EXPECT_EQ(e.dameCodigo(), 3);
            const std::string log = leerFicheroPrueba(rutaTmp("Error.log"));
            EXPECT_NE(log.find(std::string("\"Run Period 1\" (RUN-PERIOD-PD): ") + c.clave + " ="), std::string::npos) << log;
        }
    }
}

// Values within range still read, in any of the number's spellings.
TEST(Global2, ValoresEnRango) {
    struct Caso {
        const char* descripcion;
        int primeraHora, numHoras;
        float pasos;
    };
    const Caso casos[] = {
        {"TIME-STEP = 600\nSTART-DAY = 31\nSTART-MONTH = 12\n", 8736, 24, 144},
        {"TIME-STEP = 9e2\nSTART-MONTH = 2\nSTART-DAY = 28\nEND-MONTH = 3\nEND-DAY = 1\n", 1392, 48, 192},
        {"TIME-STEP = +3600.0\nEND-MONTH = 1.0\n", 0, 744, 744},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descripcion);
        Global2 g(rutaTmp("Error.log"));
        leer(g, c.descripcion);
        EXPECT_EQ(g.damePrimeraHora(), c.primeraHora);
        EXPECT_EQ(g.dameNumHoras(), c.numHoras);
        EXPECT_FLOAT_EQ(g.dameNumPasos(), c.pasos);
    }
}

}  // namespace holva
