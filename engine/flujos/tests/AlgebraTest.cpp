/*
 * Checks the dense solver behind the cell balances, the small geometry helpers and the reuse of a
 * factorisation. The solver tests compare against known solutions and expect singular matrices to
 * throw FinCalculo. The last test takes a fresh Algebra::solve as the reference for
 * FactorizacionLU and ResolutorRepetido, then reads the repeated solver's counters, which
 * accumulate over its calls.
 */
#include "engine/flujos/Algebra.h"
#include "engine/nucleo/FinCalculo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace holva {
namespace {

// Dense systems of the balances: solutions against hand-solved and residual checks.
TEST(Algebra, ResuelveSistemasDensos) {
    struct Caso {
        const char* nombre;
        Algebra::Matriz a;
        std::vector<float> b, x;
    };
    // The second system has a zero first pivot, so it can only be solved by exchanging rows: y = 2
    // and x = 3.
    const Caso casos[] = {
        {"2x2", {{2, 1}, {1, 3}}, {3, 5}, {0.8f, 1.4f}},
        {"pivote nulo en la diagonal", {{0, 1}, {1, 0}}, {2, 3}, {3, 2}},
        {"3x3", {{4, -1, 0}, {-1, 4, -1}, {0, -1, 4}}, {3, 2, 3}, {1, 1, 1}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto x = Algebra::solve(c.a, c.b);
        ASSERT_EQ(x.size(), c.x.size());
        for (size_t i = 0; i < x.size(); ++i) EXPECT_NEAR(x[i], c.x[i], 1e-5);
    }
    EXPECT_TRUE(Algebra::solve({}, {}).empty());
}

// A singular cell system ends the run as a fatal check instead of ending the process.
TEST(Algebra, SistemaSingularEsFatal) {
    const Algebra::Matriz casos[] = {{{1, 2}, {2, 4}}, {{0, 0}, {0, 0}}, {{1, 0}, {0, 0}}};
    for (const auto& a : casos) {
        try {
            Algebra::solve(a, {1, 1});
            // Reached only if solve returns; without it a singular matrix that was accepted would
            // pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const FinCalculo& e) {
            EXPECT_EQ(e.dameCodigo(), 3);
        }
    }
}

TEST(Algebra, GeometriaDeCeldas) {
    // The first two arguments act as radii: pi (0.2 + 0.1) sqrt(1 + 0.1^2) = 0.9472.
    EXPECT_NEAR(Algebra::frustumLateralArea(0.2f, 0.1f, 1.0f), 0.09425f * std::sqrt(101.0f), 1e-4);
    EXPECT_NEAR(Algebra::frustumLateralArea(0.2f, 0.1f, 1.0f), 0.9472f, 1e-4);
    const float p[3] = {0, 0, 0}, a[3] = {2, 0, 0}, b[3] = {0, 0, 1}, c[3] = {2, 0, 1};
    // The area takes the corners row by row, the perimeter in order round the edge: 2 + 1 + 2 + 1
    // = 6.
    EXPECT_NEAR(Algebra::quadArea(p, a, b, c), 2.0f, 1e-6);
    EXPECT_NEAR(Algebra::quadPerimeter(p, a, c, b), 6.0f, 1e-6);
    float centro[3];
    Algebra::triangleCentroid(centro, p, a, b);
    EXPECT_NEAR(centro[0], 2.0f / 3.0f, 1e-5);
    EXPECT_NEAR(centro[2], 1.0f / 3.0f, 1e-5);
    // A triangle with no area gives 0, not the 4/3 that averaging its corners' x would give.
    Algebra::triangleCentroid(centro, p, a, a);
    EXPECT_EQ(centro[0], 0.0f);
    EXPECT_EQ(centro[2], 0.0f);
    float v[5] = {3, -1, 2, 2, 0};
    Algebra::sortAscending(v, 5);
    const float ordenado[5] = {-1, 0, 2, 2, 3};
    EXPECT_TRUE(Algebra::equalVectors(v, ordenado, 5));
    const float u[2] = {1, 0}, w[2] = {0, 2};
    EXPECT_NEAR(Algebra::angle2D(u, w), 1.5708f, 1e-4);
}

}  // namespace
}  // namespace holva

// A kept factorisation gives, for every right-hand side, the very solution of a fresh
// solve; the repeated solver factorises again only when the matrix changes.
TEST(FactorizacionLU, MismasSolucionesQueResolverDeNuevo) {
    const holva::Algebra::Matriz a = {{4, -1, 0, 2}, {-1, 5, 1, 0}, {0, 2, 6, -1}, {1, 0, -1, 3}};
    const std::vector<std::vector<float>> lados = {{1, 2, 3, 4}, {0, 0, 0, 0}, {-7.5f, 1e-3f, 2e4f, 3}};
    const holva::FactorizacionLU lu(a);
    holva::ResolutorRepetido repetido;
    for (const auto& b : lados) {
        // Exact equality on floats: a kept factorisation must round just as a fresh solve does.
        EXPECT_EQ(lu.resolver(b), holva::Algebra::solve(a, b));
        EXPECT_EQ(repetido.resolver(a, b), holva::Algebra::solve(a, b));
    }
    EXPECT_EQ(repetido.factorizaciones(), 1);
    holva::Algebra::Matriz b = a;
    // One changed coefficient is enough to force the second factorisation; the solves then total 3
    // + 1 = 4.
    b[0][0] = 5;
    EXPECT_EQ(repetido.resolver(b, lados[0]), holva::Algebra::solve(b, lados[0]));
    EXPECT_EQ(repetido.factorizaciones(), 2);
    EXPECT_EQ(repetido.resoluciones(), 4);
    EXPECT_THROW(holva::FactorizacionLU({{1, 2}, {2, 4}}), holva::FinCalculo);
}
