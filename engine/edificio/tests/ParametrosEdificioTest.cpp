#include "engine/zonas/tests/PruebasZonas.h"

#include "engine/edificio/FuncionesDescripcion.h"
#include "engine/edificio/ParametrosEdificio.h"

using namespace holva;

namespace {

ParametrosEdificio leerParametros(Global2& g, const std::string& texto) {
    LeerBDL d = LeerBDL::desdeTexto(texto);
    return ParametrosEdificio::leer(d, defectosMotor(), g);
}

}  // namespace

// Without BUILD-PARAMETERS every value takes its default.
TEST(ParametrosEdificio, SinBloque) {
    auto g = contextoPrueba();
    ParametrosEdificio p = leerParametros(*g, "\"E\" = SPACE\n ..\n");
    EXPECT_EQ(p.tipoEdificio, "Unifamiliar");
    EXPECT_EQ(p.pararTrasRequisitos, defectosMotor().pararTrasRequisitos);
    EXPECT_EQ(p.azimut, ParametrosEdificio::noDado);
    EXPECT_EQ(p.xRef, ParametrosEdificio::noDado);
    EXPECT_EQ(p.yRef, ParametrosEdificio::noDado);
    EXPECT_FALSE(p.iluminacionNatural);
    EXPECT_EQ(p.profundidadAislamientoPerimetral, 0.0f);
    EXPECT_EQ(p.resistenciaAislamientoPerimetral, 0.0f);
    EXPECT_EQ(p.claseHigrometria, 5.0f);
    EXPECT_EQ(p.higrometriaHR, ParametrosEdificio::noDado);
    EXPECT_EQ(p.particionesPropias, defectosMotor().particionesPropias);
}

TEST(ParametrosEdificio, Bloque) {
    auto g = contextoPrueba();
    ParametrosEdificio p = leerParametros(*g, "\"B\" = BUILD-PARAMETERS\n TYPE-BUILD = \"Bloque\"\n AZIMUTH = 30\n"
                                              " X-REF = 10\n DAYLIGHTING = YES\n D-AISLAMIENTO-PERIMETRAL = 0.5\n ..\n"
                                              "\"B2\" = BUILD-PARAMETERS\n AZIMUTH = 45\n ..\n");
    EXPECT_EQ(p.tipoEdificio, "\"Bloque\"");
    EXPECT_FLOAT_EQ(p.azimut, 30.0f);   // the first block
    EXPECT_FLOAT_EQ(p.xRef, 10.0f);
    EXPECT_EQ(p.yRef, ParametrosEdificio::noDado);
    EXPECT_TRUE(p.iluminacionNatural);
    EXPECT_FLOAT_EQ(p.profundidadAislamientoPerimetral, 0.5f);
    EXPECT_EQ(p.claseHigrometria, 5.0f);
}

// Hygrometry: relative humidity, moisture production with air changes, or class.
TEST(ParametrosEdificio, Higrometria) {
    struct Caso {
        const char* claves;
        bool valido;
        float hr, g, n, clase;
    };
    const float nd = ParametrosEdificio::noDado;
    const Caso casos[] = {
        {"HIGROMETRIA-HR = 0.55", true, 55, nd, nd, nd},
        {"HIGROMETRIA-HR = 62", true, 62, nd, nd, nd},
        {"HIGROMETRIA-HR = 0", false, 0, 0, 0, 0},
        {"HIGROMETRIA-G = 0.003\n HIGROMETRIA-n = 0.5", true, nd, 0.003f, 0.5f, nd},
        {"HIGROMETRIA-G = 0.003", false, 0, 0, 0, 0},
        {"HIGROMETRIA-G = 0.003\n HIGROMETRIA-n = 0", false, 0, 0, 0, 0},
        {"CLASE-HIGROMETRIA = 4", true, nd, nd, nd, 4},
        {"CLASE-HIGROMETRIA = 2", false, 0, 0, 0, 0},
        {"TYPE-BUILD = X", true, nd, nd, nd, 5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.claves);
        std::string texto = std::string("\"B\" = BUILD-PARAMETERS\n ") + c.claves + "\n ..\n";
        if (!c.valido) {
            std::string log = finDeCalculo([&] {
                auto g = contextoPrueba();
                leerParametros(*g, texto);
            });
            EXPECT_NE(log.find("Error en definici\xF3n de higrometr\xED" "a del edificio."), std::string::npos) << log;
            continue;
        }
        auto g = contextoPrueba();
        ParametrosEdificio p = leerParametros(*g, texto);
        EXPECT_FLOAT_EQ(p.higrometriaHR, c.hr);
        EXPECT_FLOAT_EQ(p.higrometriaG, c.g);
        EXPECT_FLOAT_EQ(p.higrometriaN, c.n);
        EXPECT_FLOAT_EQ(p.claseHigrometria, c.clase);
    }
}

TEST(ParametrosEdificio, ParticionesInteriores) {
    struct Caso {
        const char* texto;
        int sobrescritas, anadidas, propias;
    };
    const Caso casos[] = {
        {"INTERNAL-PARTITIONS = DEFAULT-OVERWRITTEN", 1, 0, 0},
        {"INTERNAL-PARTITIONS = DEFAULT-ADDED", 0, 1, 0},
        {"INTERNAL-PARTITIONS = CUSTOM", 0, 0, 1},
        {"INTERNAL-PARTITIONS = OTRA", 0, 0, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        auto g = contextoPrueba();
        ParametrosEdificio p = leerParametros(*g, std::string(c.texto) + "\n");
        EXPECT_EQ(p.particionesSobrescritas, c.sobrescritas);
        EXPECT_EQ(p.particionesAnadidas, c.anadidas);
        EXPECT_EQ(p.particionesPropias, c.propias);
    }
}

TEST(ParametrosEdificio, MetodoDeCalculo) {
    auto g = contextoPrueba();
    ParametrosEdificio::comprobarMetodo("INDIRECTO", *g);
    ParametrosEdificio::comprobarMetodo("DIRECTO", *g);
    std::string log = finDeCalculo([&] { ParametrosEdificio::comprobarMetodo("OTRO", *g); });
    EXPECT_NE(log.find("OTRO"), std::string::npos);
}

// FUNCTION records: auxiliary keywords are substituted into the formula, whole
// identifiers only.
TEST(FuncionesDescripcion, Sustitucion) {
    auto g = contextoPrueba();
    LeerBDL d = LeerBDL::desdeTexto(
        "\"F\" = FUNCTION\n VARIABLE = ( \"X1\", \"X2\" )\n CALCULATE = \"X1*X3\"\n X3 = \"2+X2\"\n ..\n"
        "\"G\" = FUNCTION\n VARIABLE = ( \"X1\" )\n CALCULATE = \"X30+X3\"\n X3 = \"1\"\n X30 = \"X1*10\"\n ..\n");
    leerFuncionesDescripcion(d, *g);
    FuncionesUsuario& f = g->dameFunciones();
    ASSERT_EQ(f.dameNumFunciones(), 2);
    EXPECT_EQ(f.dameExpresion(0), "X1*(2+X2)");
    const double valores[] = {3, 4};
    EXPECT_FLOAT_EQ(g->evaluarFuncion(0, valores), 18.0f);
    EXPECT_FLOAT_EQ(g->evaluarFuncion(1, valores), 31.0f);
}

TEST(FuncionesDescripcion, RegistrosRotos) {
    const char* const casos[] = {
        "\"F\" = FUNCTION\n CALCULATE = \"X1\"\n ..\n",
        "\"F\" = FUNCTION\n VARIABLE = ( \"X1\" )\n ..\n",
        "\"F\" = FUNCTION\n VARIABLE = ( \"X1\" )\n CALCULATE = \"X1*X2\"\n ..\n",
    };
    for (const char* c : casos) {
        SCOPED_TRACE(c);
        std::string log = finDeCalculo([&] {
            auto g = contextoPrueba();
            LeerBDL d = LeerBDL::desdeTexto(c);
            leerFuncionesDescripcion(d, *g);
        });
        EXPECT_NE(log.find("\"F\""), std::string::npos) << log;
    }
}

TEST(FuncionesDescripcion, SinFunciones) {
    auto g = contextoPrueba();
    LeerBDL d = LeerBDL::desdeTexto("\"E\" = SPACE\n ..\n");
    leerFuncionesDescripcion(d, *g);
    EXPECT_EQ(g->dameFunciones().dameNumFunciones(), 0);
}
