#include "engine/nucleo/FinCalculo.h"
#include "engine/nucleo/FuncionesUsuario.h"
#include "engine/nucleo/Global2.h"

#include <gtest/gtest.h>

#include <map>

namespace holva {

TEST(FuncionesUsuario, EvaluaConX1aXn) {
    Global2 g;
    g.crearFunciones({"\"F1\"", "\"F2\""}, {"X1*2+X2", "X1^2 + sin(0)*X3 - X2/X3"},
                     {{"A", "B"}, {"A", "B", "C"}});
    const double v1[] = {3, 4};
    EXPECT_FLOAT_EQ(g.evaluarFuncion(0, v1), 10.0f);
    const double v2[] = {3, 4, 2};
    EXPECT_FLOAT_EQ(g.evaluarFuncion(1, v2), 7.0f);
    const double v3[] = {-1, 0};
    EXPECT_FLOAT_EQ(g.evaluarFuncion(0, v3), -2.0f);
}

// A broken expression ends the run with a message naming the function.
TEST(FuncionesUsuario, ErroresNombranLaFuncion) {
    struct Caso { const char* expresion; int variables; };
    const Caso casos[] = {
        {"X1*(2+X2", 2},     // syntax
        {"X1*X3", 2},        // X3 is no argument
        {"", 1},             // empty
        {"X1 +* 2", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.expresion);
        Global2 g;
        try {
            g.crearFunciones({"\"CAUDAL\""}, {c.expresion}, {std::vector<std::string>(size_t(c.variables), "V")});
            ADD_FAILURE() << "no error";
        } catch (const FinCalculo& e) {
            EXPECT_EQ(e.dameCodigo(), 3);
            EXPECT_NE(std::string(e.what()).find("\"CAUDAL\""), std::string::npos) << e.what();
        }
    }
    Global2 g;
    const double v[] = {1};
    EXPECT_THROW(g.evaluarFuncion(0, v), FinCalculo);
}

TEST(FuncionesUsuario, ExpresionDemasiadoLarga) {
    Global2 g;
    EXPECT_THROW(g.crearFunciones({"\"F\""}, {std::string(250, '1')}, {{}}), FinCalculo);
}

// Auxiliary X keywords are substituted as whole identifiers: X3 never touches X30.
TEST(FuncionesUsuario, SustitucionDeAuxiliares) {
    struct Caso {
        const char* expresion;
        int argumentos;
        std::map<std::string, std::string> claves;
        const char* esperado;
    };
    const Caso casos[] = {
        {"X1*X3", 2, {{"X3", "2+X2"}}, "X1*(2+X2)"},
        {"X3+X30", 2, {{"X3", "1"}, {"X30", "5"}}, "(1)+(5)"},
        {"X30*X3", 2, {{"X3", "7"}, {"X30", "X1"}}, "(X1)*(7)"},
        {"X4", 1, {{"X4", "X2+X3"}, {"X2", "10"}, {"X3", "X2*2"}}, "((10)+((10)*2))"},
        {"X1+X2", 2, {}, "X1+X2"},
        {"EXP(X1)+X12", 1, {{"X12", "3"}}, "EXP(X1)+(3)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.expresion);
        auto valor = [&](const std::string& clave, std::string& v) {
            auto it = c.claves.find(clave);
            if (it == c.claves.end()) return false;
            v = it->second;
            return true;
        };
        EXPECT_EQ(FuncionesUsuario::sustituirAuxiliares("\"F\"", c.expresion, c.argumentos, valor), c.esperado);
    }
}

TEST(FuncionesUsuario, AuxiliaresMalDefinidos) {
    struct Caso { const char* expresion; std::map<std::string, std::string> claves; const char* mensaje; };
    const Caso casos[] = {
        {"X1*X3", {}, "X3"},
        {"X1*X3", {{"X3", "X3+1"}}, "X3"},
        {"X1*X3", {{"X3", "X4"}, {"X4", "X3"}}, "\"F\""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.expresion);
        auto valor = [&](const std::string& clave, std::string& v) {
            auto it = c.claves.find(clave);
            if (it == c.claves.end()) return false;
            v = it->second;
            return true;
        };
        try {
            FuncionesUsuario::sustituirAuxiliares("\"F\"", c.expresion, 1, valor);
            ADD_FAILURE() << "no error";
        } catch (const FinCalculo& e) {
            EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("\"F\""), std::string::npos) << e.what();
        }
    }
}

}  // namespace holva
