#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hvac/formulario/Polaco.h"

namespace {

// The texts the evaluator wrote while computing the formula.
std::string evaluar(const std::vector<std::string>& tokens, double& valor) {
    testing::internal::CaptureStdout();
    Polaco p;
    valor = p.evaluarPolaco(tokens);
    return testing::internal::GetCapturedStdout();
}

}  // namespace

TEST(Polaco, TablaDeFormulas) {
    const std::string vacia = "error : stack empty \n";
    const std::string cero = "zero divisor popped \n";
    struct Caso { std::vector<std::string> tokens; double valor; std::string salida; };
    const Caso casos[] = {
        {{"12.5"}, 12.5, ""},
        {{"3", "4", "+", "2", "*"}, 14, ""},
        {{"10", "4", "/"}, 2.5, ""},
        {{"8", "2", "-"}, 6, ""},
        {{"0", "5", "-"}, -5, ""},
        {{" 2.5abc", "2", "*"}, 5, ""},          // blanks skipped, the number's text taken
        {{"abc", "3", "+"}, 3, ""},              // no number: 0
        {{"3", "4", "+x"}, 7, ""},               // only the first character decides
        {{"5", "+"}, 5, vacia},                  // too few operands
        {{"-3"}, 0, vacia + vacia},              // a leading minus is always the operator
        {{"9", "0", "/", "1", "+"}, 10, cero},   // the dividend stays on the stack
        {{"7", "0", "/"}, 7, cero},
        {{""}, 0, ""},                           // an empty formula is the operand 0
        {{}, 0, vacia},                          // nothing on the stack at the end
        {{"1", "2", "3", "*", "+", "4", "-", "2", "/"}, 1.5, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(::testing::PrintToString(c.tokens));
        double valor = -1;
        EXPECT_EQ(evaluar(c.tokens, valor), c.salida);
        EXPECT_DOUBLE_EQ(valor, c.valor);
    }
}

// The 101st push empties the stack and evaluation goes on with what follows.
TEST(Polaco, PilaLlena) {
    std::vector<std::string> tokens(101, "1");
    tokens.push_back("2");
    tokens.push_back("3");
    tokens.push_back("+");
    double valor = 0;
    EXPECT_EQ(evaluar(tokens, valor), " error : stack full \n ");
    EXPECT_DOUBLE_EQ(valor, 5);

    Polaco p;
    for (int i = 0; i < 100; ++i) EXPECT_EQ(p.apilar(i + 1), i + 1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(p.apilar(7), 0);
    EXPECT_EQ(p.desapilar(), 0);  // emptied, 7 not stored
    testing::internal::GetCapturedStdout();
}

// One object per formula: nothing carries over, and vaciar empties.
TEST(Polaco, VaciarYNuevaEvaluacion) {
    Polaco p;
    p.apilar(4);
    p.vaciar();
    testing::internal::CaptureStdout();
    EXPECT_EQ(p.desapilar(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "error : stack empty \n");
}
