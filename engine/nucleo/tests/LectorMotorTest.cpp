#include "engine/nucleo/FinCalculo.h"
#include "engine/nucleo/LectorMotor.h"
#include "PruebasMotor.h"

#include <gtest/gtest.h>

namespace holva {

TEST(LectorMotor, ClavesDelMotor) {
    struct Caso { const char* motor; const char* comun; };
    const Caso casos[] = {{"TTL =", "TTL"}, {"INTERNAL-PARTITIONS = ", "INTERNAL-PARTITIONS"},
                          {"TINIFINITEDIFFERENCES =", "TINIFINITEDIFFERENCES"}, {"ROCP", "ROCP"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.motor);
        EXPECT_EQ(LectorMotor::clave(c.motor), c.comun);
    }
}

TEST(LectorMotor, ListasConValorPorDefecto) {
    LeerBDL l = LeerBDL::desdeTexto("A = ( 1, &D, 3 )\nB = ( 7 )\nC = ( 2.5, 4, &d, abc, 9 )\nD = ( )\n");
    std::vector<float> v;
    EXPECT_EQ(LectorMotor::leerListaRealesConDefecto(l, "A", v), 3);
    EXPECT_EQ(v, (std::vector<float>{1, -1, 3}));
    v.clear();
    EXPECT_EQ(LectorMotor::leerListaRealesConDefecto(l, "B", v), 1);
    EXPECT_EQ(v, (std::vector<float>{7}));
    v.clear();
    EXPECT_EQ(LectorMotor::leerListaRealesConDefecto(l, "C", v), 5);
    EXPECT_EQ(v, (std::vector<float>{2.5f, 4, -1, -1, -1}));   // stops at "abc", last value fills
    EXPECT_EQ(LectorMotor::leerListaRealesConDefecto(l, "E", v), -1);
    EXPECT_EQ(LectorMotor::contarListaReales(l, "C"), 5);
    EXPECT_EQ(LectorMotor::contarListaReales(l, "D"), 1);
    EXPECT_EQ(LectorMotor::contarListaReales(l, "X"), -1);

    LeerBDL t = LeerBDL::desdeTexto("NOMBRES = ( \"A B\", \"C\" )\n");
    EXPECT_EQ(LectorMotor::contarListaTextos(t, "NOMBRES"), 2);
    EXPECT_EQ(LectorMotor::contarListaTextos(t, "OTROS"), -1);
}

// A schedule list that starts with a repetition ends the run (exit 3) naming the key.
TEST(LectorMotor, HorarioMalDefinido) {
    LeerBDL l = LeerBDL::desdeTexto("VALUES = ( &D, 1, 2 )\nBIEN = ( 1, &D, 2 )\n");
    std::vector<float> v;
    try {
        LectorMotor::leerHorario(l, "VALUES", 4, v);
        FAIL() << "no error";
    } catch (const FinCalculo& e) {
        EXPECT_EQ(e.dameCodigo(), 3);
        EXPECT_STREQ(e.what(), "El schedule VALUES esta mal definido");
    }
    EXPECT_EQ(LectorMotor::leerHorario(l, "BIEN", 4, v), 0);
    EXPECT_EQ(v, (std::vector<float>{1, 1, 2, 2}));
}

// The description is followed directly by the catalogue; records of both are found.
TEST(LectorMotor, DescripcionYCatalogo) {
    std::string a = std::string(ZENDA_TEST_TMP) + "/desc.inp", b = std::string(ZENDA_TEST_TMP) + "/cat.bdc";
    escribirFicheroPrueba(a, "\"M1\" = MATERIAL\r\n   CONDUCTIVITY = 1.5\r\n   ..\r\n");
    escribirFicheroPrueba(b, "\"M2\" = MATERIAL\n   CONDUCTIVITY = 0.04\n   ..\n\x1A basura");
    auto l = LectorMotor::leerDosFicheros(a, b);
    EXPECT_EQ(l->contarRegistros("MATERIAL"), 2);
    LeerBDL m2(*l, "MATERIAL", "\"M2\"");
    float k = 0;
    EXPECT_EQ(m2.leerReal("CONDUCTIVITY", k), 0);
    EXPECT_FLOAT_EQ(k, 0.04f);
    EXPECT_EQ(l->dameTexto().find("basura"), std::string::npos);
    EXPECT_EQ(l->dameTexto().find('\r'), std::string::npos);
    EXPECT_THROW(LectorMotor::leerDosFicheros(a, b + ".no"), FinCalculo);

    bool encontrado = false;
    LeerBDL trozo = LectorMotor::trozo(*l, "CONDUCTIVITY", encontrado);
    EXPECT_TRUE(encontrado);
    EXPECT_EQ(trozo.dameTexto().find(".."), std::string::npos);
    EXPECT_EQ(trozo.dameTexto().find("0.04"), std::string::npos);
    LectorMotor::trozo(*l, "DENSITY", encontrado);
    EXPECT_FALSE(encontrado);
}

// A wall record ends where the next record of its own type or of either other type begins.
TEST(LectorMotor, RegistroEntreCabeceras) {
    LeerBDL l = LeerBDL::desdeTexto(
        "\"W1\" = EXTERIOR-WALL\n   AREA = 10\n   ..\n\"V1\" = WINDOW\n   ..\n"
        "\"R1\" = ROOF\n   ..\n\"W2\" = EXTERIOR-WALL\n   ..\n\"I1\" = INTERIOR-WALL\n   ..\n");
    const std::string& t = l.dameTexto();
    size_t inicio, fin;
    ASSERT_TRUE(LectorMotor::delimitarRegistroEntre(l, "EXTERIOR-WALL", "ROOF", "INTERIOR-WALL", "\"W1\"", inicio, fin));
    EXPECT_EQ(inicio, t.find("W1"));
    EXPECT_EQ(fin, t.find("ROOF"));
    ASSERT_TRUE(LectorMotor::delimitarRegistroEntre(l, "EXTERIOR-WALL", "ROOF", "INTERIOR-WALL", "W2", inicio, fin));
    EXPECT_EQ(fin, t.find("INTERIOR-WALL"));
    ASSERT_TRUE(LectorMotor::delimitarRegistroEntre(l, "INTERIOR-WALL", "ROOF", "EXTERIOR-WALL", "I1", inicio, fin));
    EXPECT_EQ(fin, LeerBDL::npos);
    EXPECT_FALSE(LectorMotor::delimitarRegistroEntre(l, "EXTERIOR-WALL", "ROOF", "", "NADA", inicio, fin));
}

TEST(LectorMotor, DosSeries) {
    LeerBDL l = LeerBDL::desdeTexto("SERIES = ( 1, 2, 3 ) ( 4, 5, 6 )\nOTRA = ( 7, 8\nV1 =( 9, 10 )\n");
    std::vector<float> a, b;
    EXPECT_EQ(LectorMotor::leerSeries(l, "SERIES", 3, a, b), 0);
    EXPECT_EQ(a, (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(b, (std::vector<float>{4, 5, 6}));
    EXPECT_EQ(LectorMotor::leerSeries(l, "FALTA", 3, a, b), -1);
}

}  // namespace holva
