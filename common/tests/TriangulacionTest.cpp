// Ear-clipping triangulation: worked outlines, index matching, the collinear dead band
// and failures that hand back no triangle.
#include "common/Triangulacion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

using Puntos = std::vector<Triangulacion::Punto>;
using Triangulos = std::vector<Triangulacion::Triangulo>;

double areaDoble(const Puntos& p, const Triangulacion::Triangulo& t) {
    const auto& a = p[size_t(t[0])];
    const auto& b = p[size_t(t[1])];
    const auto& c = p[size_t(t[2])];
    return (double(b[0]) - a[0]) * (double(c[1]) - a[1]) - (double(c[0]) - a[0]) * (double(b[1]) - a[1]);
}

double areaPoligono(const Puntos& p) {
    double s = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        s += double(a[0]) * b[1] - double(b[0]) * a[1];
    }
    return s / 2;
}

bool triangular(const Puntos& p, Triangulos& t) {
    Triangulacion tri;
    if (tri.cargarVertices(p) != static_cast<int>(p.size())) return false;
    testing::internal::CaptureStdout();
    const bool ok = tri.triangular(t);
    testing::internal::GetCapturedStdout();
    return ok;
}

Puntos circulo(int n, float r) {
    Puntos p;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        p.push_back({float(r * std::cos(a)), float(r * std::sin(a))});
    }
    return p;
}

TEST(Triangulacion, ContornosResueltos) {
    struct Caso { const char* nombre; Puntos p; Triangulos esperados; };
    const Caso casos[] = {
        // Vertex 0 is the first ear: its neighbours 3 and 1 form a diagonal.
        {"cuadrado", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, {{3, 0, 1}, {3, 1, 2}}},
        {"pentagono convexo", {{0, 0}, {4, 0}, {5, 3}, {2, 5}, {-1, 3}}, {{4, 0, 1}, {4, 1, 2}, {4, 2, 3}}},
        // Vertex 0 is no ear: the segment from 5 to 1 touches the reflex corner 3.
        {"L", {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 4}, {0, 4}},
         {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 5}}},
        {"L desde la esquina interior", {{2, 2}, {2, 4}, {0, 4}, {0, 0}, {4, 0}, {4, 2}},
         {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 5}}},
        {"triangulo", {{0, 0}, {3, 0}, {0, 3}}, {{2, 0, 1}}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        Triangulos t;
        ASSERT_TRUE(triangular(k.p, t));
        EXPECT_EQ(t, k.esperados);
        double suma = 0;
        for (const auto& tr : t) {
            EXPECT_GT(areaDoble(k.p, tr), 0.0);
            suma += areaDoble(k.p, tr) / 2;
        }
        EXPECT_NEAR(suma, areaPoligono(k.p), 1e-9);
    }
}

TEST(Triangulacion, CincuentaVertices) {
    const Puntos p = circulo(Triangulacion::maximoVertices, 20.0f);
    Triangulos t;
    ASSERT_TRUE(triangular(p, t));
    ASSERT_EQ(t.size(), size_t(Triangulacion::maximoVertices - 2));
    double suma = 0;
    for (const auto& tr : t) suma += areaDoble(p, tr) / 2;
    EXPECT_NEAR(suma, areaPoligono(p), 1e-3);
}

TEST(Triangulacion, PuntosCoincidentesDanElIndiceMayor) {
    // Vertices 0 and 1 lie within 0.001 of each other: the triangle names 1 for both.
    // Three points are the one triangle, with no ear test.
    const Puntos p = {{0, 0}, {0.0005f, 0}, {0, 3}};
    Triangulos t;
    ASSERT_TRUE(triangular(p, t));
    const Triangulos esperados = {{2, 1, 1}};
    EXPECT_EQ(t, esperados);
}

TEST(Triangulacion, FallosNoDanTriangulos) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Caso { const char* nombre; Puntos p; };
    const Caso casos[] = {
        {"horario", {{0, 0}, {0, 2}, {2, 2}, {2, 0}}},
        // Twice-area 0.4 per triangle: inside the collinear dead band.
        {"rectangulo delgado", {{0, 0}, {4, 0}, {4, 0.1f}, {0, 0.1f}}},
        {"colineales", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
        {"pajarita", {{0, 0}, {4, 4}, {4, 0}, {0, 4}}},
        {"todos iguales", {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}},
        {"no numeros", {{nan, 0}, {1, nan}, {2, 2}, {0, 3}}},
        {"infinitos", {{0, 0}, {inf, 0}, {inf, inf}, {0, inf}}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        Triangulos t = {{9, 9, 9}};
        EXPECT_FALSE(triangular(k.p, t));
        EXPECT_TRUE(t.empty());
    }
}

TEST(Triangulacion, CargaFueraDeLimites) {
    struct Caso { const char* nombre; Puntos p; };
    const Caso casos[] = {
        {"vacio", {}},
        {"dos puntos", {{0, 0}, {1, 0}}},
        {"51 puntos", circulo(51, 20.0f)},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        Triangulacion tri;
        EXPECT_EQ(tri.cargarVertices(k.p), 0);
        Triangulos t = {{1, 2, 3}};
        testing::internal::CaptureStdout();
        EXPECT_FALSE(tri.triangular(t));
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(t.empty());
    }
}

TEST(Triangulacion, CoordenadasEnormesTerminan) {
    const float g = 1e30f;
    Triangulos t;
    EXPECT_TRUE(triangular({{0, 0}, {g, 0}, {g, g}, {0, g}}, t));
    EXPECT_EQ(t.size(), 2u);
}

TEST(Triangulacion, ImpresionDeLaLista) {
    Triangulacion tri;
    ASSERT_EQ(tri.cargarVertices({{0, 0}, {0, 2}, {2, 2}, {2, 0}}), 4);  // clockwise
    Triangulos t;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(tri.triangular(t));
    const std::string salida = testing::internal::GetCapturedStdout();
    EXPECT_EQ(salida,
              "%Polygon circular list:\n"
              "% vnum=    0:\tear=0\n"
              "% vnum=    1:\tear=0\n"
              "% vnum=    2:\tear=0\n"
              "% vnum=    3:\tear=0\n");
}

}  // namespace
