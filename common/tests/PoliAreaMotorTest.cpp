// The engine's polygons: plane and frame, checks that stop, point in outline, ray
// intersection, grid by cells, outline length and centre.
#include "common/PoliArea.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A polygon of the engine over its outlines (first the outer one); owns them.
struct Poligono {
    std::vector<std::unique_ptr<PLinea>> lineas;
    std::unique_ptr<PoliArea> p;

    explicit Poligono(const std::vector<std::vector<Space3>>& contornos) {
        p = std::make_unique<PoliArea>(int(contornos.size()), CriterioGeometria::motor());
        for (size_t c = 0; c < contornos.size(); ++c) {
            lineas.push_back(std::make_unique<PLinea>(int(contornos[c].size())));
            for (size_t i = 0; i < contornos[c].size(); ++i) lineas.back()->ponPunto(int(i), contornos[c][i]);
            p->ponContorno(int(c), lineas.back().get());
        }
    }
    PoliArea* operator->() { return p.get(); }
};

std::string fallo(const std::vector<std::vector<Space3>>& contornos) {
    try {
        Poligono(contornos)->calcularPlano();
    } catch (const ErrorGeometria& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(PoliAreaMotor, NormalYArea) {
    struct Caso { const char* nombre; std::vector<Space3> v; float nz; double area; };
    const Caso casos[] = {
        {"antihorario", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 1.0f, 1.0},
        {"horario", {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, -1.0f, 1.0},
        {"triangulo", {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, 1.0f, 2.0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Poligono p({c.v});
        ASSERT_TRUE(p->calcularPlano());
        EXPECT_FLOAT_EQ(p->dameNormal()->z, c.nz);
        EXPECT_NEAR(p->dameArea(), c.area, 1e-9);
        // The frame is right-handed: x axis along the first edge, y = normal x x.
        Vector3 n;
        p->copiarNormal(n);
        EXPECT_NEAR(p->dameEjeY().productoEscalar(n.productoVectorial(p->dameEjeX())), 1.0, 1e-6);
    }
}

// A vertex within 0.01 m of the first edge's line is passed over while another is left
// to try; a quadrilateral tries only its last vertex, so a slight tilt of that vertex
// tilts the whole plane and the polygon's other vertices fall off it.
TEST(PoliAreaMotor, CandidatoDeNormal) {
    Poligono p({{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 0.003f, 0.004f}}});
    ASSERT_TRUE(p->calcularPlano());
    EXPECT_FLOAT_EQ(p->dameNormal()->z, 1.0f);
    Poligono q({{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 0.003f, 0.004f}}});
    EXPECT_THROW(q->calcularPlano(), ErrorGeometria);
}

TEST(PoliAreaMotor, ComprobacionesQueDetienen) {
    struct Caso { const char* nombre; std::vector<std::vector<Space3>> c; std::string mensaje; };
    const Caso casos[] = {
        {"repetido", {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}}},
         "Error en los pol\xEDgonos: No se pueden repetir nodos"},
        {"repetido en hueco", {{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, {{1, 1, 0}, {2, 1, 0}, {0, 0, 0}}},
         "Error en los pol\xEDgonos: No se pueden repetir nodos"},
        {"hueco de dos", {{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, {{1, 1, 0}, {2, 1, 0}}},
         "Error en los pol\xEDgonos: Deben tener m\xE1s de dos nodos"},
        {"fuera del plano", {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0.02f}, {0, 1, 0}}}, "Error"},
        {"dos vertices", {{{0, 0, 0}, {1, 0, 0}}}, "Error"},
        {"correcto", {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0.009f}, {0, 1, 0}}}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(fallo(c.c), c.mensaje);
    }
}

TEST(PoliAreaMotor, PuntoEnElPoligono) {
    Poligono p({{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, {{1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {1, 2, 0}}});
    ASSERT_TRUE(p->calcularPlano());
    struct Caso { Space3 q; bool dentro; };
    const Caso casos[] = {
        {{3, 3, 0}, true},   {{0, 0, 0}, true},      {{4, 2, 0}, true},    // inside, vertex, edge
        {{5, 2, 0}, false},  {{1.5f, 1.5f, 0}, false},                     // outside, in the hole
        {{1.5f, 1, 0}, false}, {{1, 1, 0}, false},                         // hole edge and vertex
        {{3.9f, 0.1f, 0}, true},                                           // near but off the edge
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.q.x << "," << c.q.y);
        EXPECT_EQ(p->contienePunto(c.q), c.dentro);
    }
}

TEST(PoliAreaMotor, InterseccionDeRayos) {
    Poligono p({{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}});
    ASSERT_TRUE(p->calcularPlano());
    struct Caso { const char* nombre; Rayo r; bool choca; double distancia; };
    const Caso casos[] = {
        {"de frente", {{1, 1, 3}, {0, 0, -1}}, true, 3.0},
        {"oblicuo", {{0, 1, 1}, {0.6f, 0, -0.8f}}, true, 1.25},
        {"sobre el plano", {{1, 1, 0}, {0, 0, -1}}, false, -1.0},
        {"detras", {{1, 1, -1}, {0, 0, 1}}, false, -1.0},
        {"paralelo", {{1, 1, 1}, {1, 0, 0}}, false, -1.0},
        {"fuera del poligono", {{5, 5, 2}, {0, 0, -1}}, false, 2.0},   // the plane distance is kept
        {"direccion casi unitaria", {{1, 1, 3}, {0, 0, -1.009f}}, true, 3.0 / 1.009},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Point3 punto(-9, -9, -9);
        double d = -1.0;
        EXPECT_EQ(p->intersectarRayo(c.r, punto, d), c.choca);
        EXPECT_NEAR(d, c.distancia, 1e-6);
        if (c.choca) EXPECT_NEAR(punto.z, 0.0, 1e-6);
        else EXPECT_FLOAT_EQ(punto.x, -9.0f);
    }
    Point3 punto;
    double d;
    EXPECT_THROW(p->intersectarRayo({{1, 1, 3}, {0, 0, -1.02f}}, punto, d), ErrorGeometria);
}

TEST(PoliAreaMotor, MallaPerimetroYCentro) {
    struct Caso { std::vector<Space3> v; double n; int nx, ny; };
    const Caso casos[] = {
        {{{0, 0, 0}, {10, 0, 0}, {10, 0.01f, 0}, {0, 0.01f, 0}}, 10, 10, 1},
        {{{0, 0, 0}, {0.01f, 0, 0}, {0.01f, 10, 0}, {0, 10, 0}}, 10, 1, 10},
        {{{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {0, 1, 0}}, 16, 8, 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.n);
        Poligono p({c.v});
        ASSERT_TRUE(p->calcularPlano());
        int nx = 0, ny = 0;
        p->calcularMalla(c.n, nx, ny);
        EXPECT_EQ(nx, c.nx);
        EXPECT_EQ(ny, c.ny);
    }
    Poligono r({{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}}});
    ASSERT_TRUE(r->calcularPlano());
    EXPECT_DOUBLE_EQ(r->damePerimetro(), 6.0);
    auto q = r->damePuntoMalla(0, 2, 3, 4);   // row 0 of 2, column 3 of 4
    EXPECT_FLOAT_EQ(q->x, 1.75f);
    EXPECT_FLOAT_EQ(q->y, 0.25f);
    Point3 dentro;
    EXPECT_TRUE(r->puntoMallaInterior(dentro, 1, 2, 0, 4));
    EXPECT_FLOAT_EQ(dentro.y, 0.75f);
    // Cell centres of a triangle's extent may lie outside it, and are given all the same.
    Poligono t({{{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}});
    ASSERT_TRUE(t->calcularPlano());
    EXPECT_NE(t->damePuntoMalla(1, 2, 1, 2), nullptr);
    EXPECT_FALSE(t->puntoMallaInterior(dentro, 1, 2, 1, 2));
    // The centre of a triangle is the mean of its three vertices.
    auto c = t->dameCentro();
    EXPECT_FLOAT_EQ(c->x, 2.0f / 3.0f);
    // Local and global components are inverse.
    Vector3 v(0.3f, -0.2f, 0.9f);
    Vector3 g = r->aCoordenadasGlobales(*r->aCoordenadasLocales(v));
    EXPECT_NEAR(g.x, v.x, 1e-6);
    EXPECT_NEAR(g.z, v.z, 1e-6);
}
