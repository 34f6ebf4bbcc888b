// Absolute point lists: storage, area and normal, orientation texts, vertex snapping,
// plan tests and the plan polygon on the millimetre grid.
#include "common/Coordenadas.h"
#include "common/Vectores.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

using Puntos = std::vector<Point3>;

// The points are reserved first because ponPunto throws std::out_of_range for an index outside the
// reserved count. Their order is kept, and the tests on normals and edge numbers depend on it. An
// empty p gives a list of zero points.
Coordenadas lista(const Puntos& p) {
    Coordenadas c;
    c.reservar(static_cast<int>(p.size()));
    for (size_t i = 0; i < p.size(); ++i) c.ponPunto(int(i), p[i].x, p[i].y, p[i].z);
    return c;
}

// Restores the default selection radius when a test ends.
struct RadioPorDefecto {
    // The radius source is static, so a radius set by one test would otherwise reach the next.
    // Passing nullptr brings back the default, and a destructor does so even when an ASSERT leaves
    // the test early.
    ~RadioPorDefecto() { Coordenadas::ponFuenteRadioSeleccion(nullptr); }
};

TEST(Coordenadas, AlmacenEIndicesFueraDeRango) {
    Coordenadas c;
    EXPECT_EQ(c.dameNumeroPuntos(), 0);
    EXPECT_EQ(c.dameCotaMedia(), 0.0f);  // empty list: no division by zero
    c.reservar(3);
    c.ponPunto(0, 1, 2, 3);
    c.ponPunto(1, 4, 5, 6);
    c.ponPunto(2, 7, 8, 9);
    float x, y, z;
    c.damePunto(1, x, y, z);
    EXPECT_EQ(x, 4.0f);
    EXPECT_EQ(y, 5.0f);
    EXPECT_EQ(z, 6.0f);
    EXPECT_EQ(c.dameX(2), 7.0f);
    EXPECT_EQ(c.dameY(2), 8.0f);
    EXPECT_EQ(c.dameZ(2), 9.0f);
    // Mean of the z values: (3 + 6 + 9) / 3 = 6.
    EXPECT_FLOAT_EQ(c.dameCotaMedia(), 6.0f);
    // Three points make 0 to 2 the valid indices, so 3 is the first one past the end. Reading and
    // writing must both refuse these values.
    for (int i : {-1, 3, 1000}) {
        SCOPED_TRACE(i);
        EXPECT_THROW(c.ponPunto(i, 0, 0, 0), std::out_of_range);
        EXPECT_THROW(c.dameX(i), std::out_of_range);
        EXPECT_THROW(c.dameY(i), std::out_of_range);
        EXPECT_THROW(c.dameZ(i), std::out_of_range);
        EXPECT_THROW(c.damePunto(i, x, y, z), std::out_of_range);
    }
    EXPECT_THROW(c.reservar(-1), std::out_of_range);
    // The count follows each call: 5 after redimensionar, 0 after liberar, and then even index 0
    // is out of range.
    c.redimensionar(5);
    EXPECT_EQ(c.dameNumeroPuntos(), 5);
    c.liberar();
    EXPECT_EQ(c.dameNumeroPuntos(), 0);
    EXPECT_THROW(c.dameX(0), std::out_of_range);
}

TEST(Coordenadas, TextoDeOrientacion) {
    struct Caso { Vector3 n; const char* texto; };
    const Caso casos[] = {
        {{0, 1, 0}, "0.0"},
        {{1, 0, 0}, "90.0"},
        {{0, -1, 0}, "180.0"},
        {{-1, 0, 0}, "270.0"},
        {{0.70710678f, -0.70710678f, 0}, "135.0"},
        {{-0.70710678f, -0.70710678f, 0}, "225.0"},
        // -0.005 is not below -0.01: the angle stays on the +x side.
        {{-0.005f, 0.99999f, 0}, "0.3"},
        // Near 360 is not snapped to 0.
        {{-0.0101f, 0.99995f, 0}, "359.4"},
        {{0, 0, 1}, "Horizontal"},
        {{0, 0, -1}, "Horizontal"},
        {{0, 0.0998749f, 0.995f}, "Horizontal"},
        // A tilted normal is measured from +y in space, not in plan.
        {{0, 0.2f, 0.9797959f}, "78.5"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.texto);
        EXPECT_EQ(Coordenadas::textoOrientacion(k.n), k.texto);
    }
}

// The normal follows the right-hand rule on the order of the points. In the first wall the edges
// (-4, 0, 0) and (0, 0, 3) have the cross product (0, 12, 0), so it faces +y. Reversing the floor
// turns its normal from +z to -z, but the area stays at +6.
TEST(Coordenadas, AreaNormalYOrientacionDeContornos) {
    struct Caso { const char* nombre; Puntos p; double area; Vector3 normal; const char* orientacion; };
    const Caso casos[] = {
        {"muro a +y", {{4, 0, 0}, {0, 0, 0}, {0, 0, 3}, {4, 0, 3}}, 12.0, {0, 1, 0}, "0.0"},
        {"muro a +x", {{0, 0, 0}, {0, 4, 0}, {0, 4, 3}, {0, 0, 3}}, 12.0, {1, 0, 0}, "90.0"},
        {"muro a -y", {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}}, 12.0, {0, -1, 0}, "180.0"},
        {"muro a -x", {{0, 4, 0}, {0, 0, 0}, {0, 0, 3}, {0, 4, 3}}, 12.0, {-1, 0, 0}, "270.0"},
        {"suelo antihorario", {{0, 0, 2}, {3, 0, 2}, {3, 2, 2}, {0, 2, 2}}, 6.0, {0, 0, 1}, "Horizontal"},
        {"suelo horario", {{0, 0, 2}, {0, 2, 2}, {3, 2, 2}, {3, 0, 2}}, 6.0, {0, 0, -1}, "Horizontal"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        Coordenadas c = lista(k.p);
        EXPECT_NEAR(c.calcularArea(), k.area, 1e-5);
        const Vector3* n = c.calcularNormal();
        // An ASSERT, because the lines below read through the pointer.
        ASSERT_NE(n, nullptr);
        EXPECT_NEAR(n->x, k.normal.x, 1e-6);
        EXPECT_NEAR(n->y, k.normal.y, 1e-6);
        EXPECT_NEAR(n->z, k.normal.z, 1e-6);
        EXPECT_EQ(c.dameOrientacion(), k.orientacion);
    }
    // Orientation asked before any normal: the normal is computed first.
    Coordenadas c = lista({{0, 0, 0}, {0, 4, 0}, {0, 4, 3}, {0, 0, 3}});
    EXPECT_EQ(c.dameOrientacion(), "90.0");
}

// Outlines without a surface must still give defined answers: zero area, a zero normal, some
// orientation text and no intersection.
TEST(Coordenadas, ContornosDegenerados) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Caso { const char* nombre; Puntos p; };
    const Caso casos[] = {
        {"vacio", {}},
        {"un punto", {{1, 1, 1}}},
        {"dos puntos", {{0, 0, 0}, {1, 0, 0}}},
        {"colineales", {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}},
        {"repetidos", {{1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}}},
        {"no numeros", {{nan, 0, 0}, {1, nan, 0}, {0, 1, nan}}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        Coordenadas c = lista(k.p);
        // The comparison is exact, so a NaN that leaked from the coordinates into the area would
        // fail here, as NaN equals nothing.
        EXPECT_EQ(c.calcularArea(), 0.0);
        const Vector3* n = c.calcularNormal();
        ASSERT_NE(n, nullptr);  // a defined zero vector
        EXPECT_EQ(n->x, 0.0f);
        EXPECT_EQ(n->y, 0.0f);
        EXPECT_EQ(n->z, 0.0f);
        EXPECT_FALSE(c.dameOrientacion().empty());
        int arista = -1;
        // The returned class is not checked, since these outlines have no single right answer; the
        // call just has to come back.
        c.puntoEnArista(0.5f, 0.5f, arista);
        EXPECT_EQ(c.contienePunto(100, 100), 0);
        c.prepararPoligonoBooleano();
        const AreaBooleana* b = c.damePoligonoBooleano();
        // Preparing an empty list leaves the polygon null. A list with points but no surface gets
        // a polygon object that is empty, so callers have two cases to tell apart.
        EXPECT_EQ(b == nullptr, k.p.empty());
        if (b) {
            EXPECT_TRUE(b->estaVacia());
        }
        // Both cases, null polygon and empty polygon, end in a null intersection.
        EXPECT_EQ(c.intersectarCon(c), nullptr);
    }
}

// Vertices are tried in list order and the first one within the radius wins, even if a later one
// is nearer. At x = 0.2 with radius 0.5, vertex 0 is 0.2 away and vertex 1 only 0.1, yet the
// answer is 0. With radius 0.1 at x = 0.28, only vertex 1 (0.02 away) qualifies. A distance equal
// to the radius still counts.
TEST(Coordenadas, VerticeCercano) {
    RadioPorDefecto restaurar;
    Coordenadas c = lista({{0, 0, 0}, {0.3f, 0, 0}, {5, 5, 100}});
    struct Caso { const char* nombre; float radio; float x, y; int indice; };
    const Caso casos[] = {
        {"dos dentro del radio: el primero", 0.5f, 0.2f, 0, 0},
        {"radio menor: el mas cercano", 0.1f, 0.28f, 0, 1},
        {"la cota no cuenta", 0.5f, 5.1f, 5.1f, 2},
        {"ninguno", 0.5f, 10, 10, -1},
        {"en el borde del radio", 1.0f, 5, 4, 2},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        Coordenadas::ponFuenteRadioSeleccion([r = k.radio] { return r; });
        // Starts at a value no case expects, so a search that finds nothing is seen to write -1
        // itself.
        int indice = -7;
        Point3* p = c.buscarVerticeCercano(k.x, k.y, indice);
        EXPECT_EQ(indice, k.indice);
        // The result must point at the element inside the list, not at a copy of it. The
        // const_cast is needed only to match the pointer types for the comparison.
        EXPECT_EQ(p, k.indice < 0 ? nullptr : &const_cast<Point3&>(c.damePuntos()[size_t(k.indice)]));
        EXPECT_EQ(c.buscarVertice(k.x, k.y), p);
    }
    Coordenadas::ponFuenteRadioSeleccion(nullptr);
    EXPECT_EQ(Coordenadas::dameRadioSeleccion(), 0.5f);
}

// puntoEnArista returns 0 for outside, 1 for inside, 2 for a vertex and 3 for an edge. Edge i runs
// from point i to the next one, and the last edge closes the outline. The bottom side is therefore
// edge 0 counterclockwise but edge 3 clockwise, where it joins (4, 0) back to (0, 0).
TEST(Coordenadas, PuntosEnElPlano) {
    // z is ignored; the answers do not depend on the direction of the outline.
    const Puntos antihorario = {{0, 0, 3}, {4, 0, 3}, {4, 2, 3}, {0, 2, 3}};
    const Puntos horario = {{0, 0, 3}, {0, 2, 3}, {4, 2, 3}, {4, 0, 3}};
    struct Caso { const char* nombre; float x, y; int clase, aristaAnti, aristaHor, contiene; };
    const Caso casos[] = {
        {"dentro", 2, 1, 1, -5, -5, 1},
        {"arista inferior", 2, 0, 3, 0, 3, 1},
        {"arista derecha", 4, 1, 3, 1, 2, 1},
        {"vertice", 0, 0, 2, -5, -5, 1},
        {"fuera", 9, 9, 0, -5, -5, 0},
        // Just outside, within the on-edge cone: on the edge, yet not contained.
        {"fuera pegado", 2, -0.2f, 3, 0, 3, 0},
        {"fuera a 1.5 m", 2, -1.5f, 0, -5, -5, 0},
    };
    Coordenadas a = lista(antihorario), h = lista(horario);
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        // The index is written only for class 3. In the other cases -5 must survive, which is why
        // it is set again before the second outline.
        int arista = -5;
        EXPECT_EQ(a.puntoEnArista(k.x, k.y, arista), k.clase);
        EXPECT_EQ(arista, k.aristaAnti);
        arista = -5;
        EXPECT_EQ(h.puntoEnArista(k.x, k.y, arista), k.clase);
        EXPECT_EQ(arista, k.aristaHor);
        EXPECT_EQ(a.contienePunto(k.x, k.y), k.contiene);
        EXPECT_EQ(h.contienePunto(k.x, k.y), k.contiene);
    }
}

// The first point keeps its place and the rest are reversed, so the outline changes direction but
// still starts at the same vertex. With two points or fewer nothing moves.
TEST(Coordenadas, InvertirOrden) {
    struct Caso { int n; std::vector<float> antes, despues; };
    const Caso casos[] = {
        {4, {1, 2, 3, 4}, {1, 4, 3, 2}},  // (A, B, C, D) -> (A, D, C, B)
        {3, {1, 2, 3}, {1, 3, 2}},
        {2, {1, 2}, {1, 2}},
        {1, {1}, {1}},
        {0, {}, {}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.n);
        Coordenadas c;
        c.reservar(k.n);
        for (int i = 0; i < k.n; ++i) c.ponPunto(i, k.antes[size_t(i)], 0, 0);
        c.invertirOrden();
        for (int i = 0; i < k.n; ++i) EXPECT_EQ(c.dameX(i), k.despues[size_t(i)]);
    }
}

TEST(Coordenadas, PoligonoBooleano) {
    Coordenadas c = lista({{1.2345f, -1.2345f, 7}, {3, -1.2345f, 7}, {3, 2, 7}, {1.2345f, 2, 7}});
    // The polygon is not built on demand: it stays null until prepararPoligonoBooleano is called.
    EXPECT_EQ(c.damePoligonoBooleano(), nullptr);
    c.prepararPoligonoBooleano();
    const auto& rejilla = c.damePuntosBooleanos();
    ASSERT_EQ(rejilla.size(), 4u);
    // 1.2345 m is 1234.5 mm. Rounding down would turn the negative coordinate into -1235 instead
    // of -1234.
    EXPECT_EQ(rejilla[0].x, 1234);  // truncated toward zero
    EXPECT_EQ(rejilla[0].y, -1234);
    ASSERT_NE(c.damePoligonoBooleano(), nullptr);
    // The area is in square metres but comes from the grid: 3000 - 1234 = 1766 mm by 2000 + 1234 =
    // 3234 mm.
    EXPECT_NEAR(c.damePoligonoBooleano()->dameArea(), 1.766 * 3.234, 1e-9);

    // A clockwise outline with a repeated and a collinear point gives the same polygon.
    Coordenadas h = lista({{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 2, 0}, {2, 1, 0}, {2, 0, 0}});
    h.prepararPoligonoBooleano();
    const auto& r = h.damePoligonoBooleano()->dameRegion(0).exterior;
    // Six points shrink to four: the second (2, 2) and the collinear (2, 1) go, and the order
    // becomes counterclockwise.
    const std::vector<AreaBooleana::PuntoEntero> esperado = {{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}};
    EXPECT_EQ(r, esperado);

    // Rebuilding follows the outline.
    h.ponPunto(1, 0, 4, 0);
    h.ponPunto(2, 2, 4, 0);
    h.ponPunto(3, 2, 4, 0);
    // The top side has moved from y = 2 to y = 4, so the new area is 2 x 4 = 8. The polygon has to
    // be prepared again after points change.
    h.prepararPoligonoBooleano();
    EXPECT_NEAR(h.damePoligonoBooleano()->dameArea(), 8.0, 1e-9);
}

// The intersection is taken in plan: the first square lies at z = 5 and still overlaps by 1 x 1.
// Sharing just an edge or a corner gives null, not an empty area. A side of 1e7 m would be 1e10
// mm, and that outline gives null although it covers the whole of a.
TEST(Coordenadas, Interseccion) {
    Coordenadas a = lista({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
    struct Caso { const char* nombre; Puntos b; double area; };
    const Caso casos[] = {
        {"solape", {{1, 1, 5}, {3, 1, 5}, {3, 3, 5}, {1, 3, 5}}, 1.0},
        {"dentro", {{0.5f, 0.5f, 0}, {1, 0.5f, 0}, {1, 1, 0}, {0.5f, 1, 0}}, 0.25},
        {"arista comun", {{2, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 2, 0}}, 0.0},
        {"esquina comun", {{2, 2, 0}, {4, 2, 0}, {4, 4, 0}, {2, 4, 0}}, 0.0},
        {"lejos", {{10, 10, 0}, {11, 10, 0}, {11, 11, 0}}, 0.0},
        {"fuera de la rejilla", {{0, 0, 0}, {1e7f, 0, 0}, {1e7f, 1e7f, 0}, {0, 1e7f, 0}}, 0.0},
    };
    a.prepararPoligonoBooleano();
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        Coordenadas b = lista(k.b);
        // Both lists must be prepared first. Without b's polygon the result is null even for
        // outlines that overlap.
        EXPECT_EQ(a.intersectarCon(b), nullptr);  // b not prepared
        b.prepararPoligonoBooleano();
        auto r = a.intersectarCon(b);
        EXPECT_EQ(r == nullptr, k.area == 0.0);
        if (r) {
            EXPECT_NEAR(r->dameArea(), k.area, 1e-9);
        }
    }
}

// The expected columns fit zoom * (10 * x - x0) + 1, so x0 is in drawing units and not in metres:
// for x = 1, x0 = 5 and zoom 2, 2 * (10 - 5) + 1 = 11. Rows count downwards from alto - 1: for y =
// 2 and zoom 2, 99 - 40 = 59. Points off the drawing are not clipped, hence column -9.
TEST(Coordenadas, VerticesDeDibujo) {
    Coordenadas c = lista({{1, 2, 0}, {0, 0, 0}});
    struct Caso { double x0, y0, zoom; int alto; int col0, fila0, col1, fila1; };
    const Caso casos[] = {
        {0, 0, 1, 100, 11, 79, 1, 99},
        {5, 0, 2, 100, 11, 59, -9, 99},
    };
    for (const auto& k : casos) {
        auto p = c.dameVerticesDibujo(k.x0, k.y0, k.zoom, k.alto);
        ASSERT_EQ(p.size(), 2u);
        EXPECT_EQ(p[0].columna, k.col0);
        EXPECT_EQ(p[0].fila, k.fila0);
        EXPECT_EQ(p[1].columna, k.col1);
        EXPECT_EQ(p[1].fila, k.fila1);
    }
}

TEST(Coordenadas, CopiaIndependiente) {
    Coordenadas a = lista({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
    a.calcularArea();
    a.prepararPoligonoBooleano();
    // The copy is made after the polygon has been prepared, so it must carry its own polygon.
    // Moving a's third point and preparing a again must leave b at 2 x 2 = 4.
    Coordenadas b(a);
    a.ponPunto(2, 4, 4, 0);
    a.prepararPoligonoBooleano();
    EXPECT_EQ(b.dameX(2), 2.0f);
    ASSERT_NE(b.damePoligonoBooleano(), nullptr);
    EXPECT_NEAR(b.damePoligonoBooleano()->dameArea(), 4.0, 1e-9);
    EXPECT_EQ(b.dameOrientacion(), "Horizontal");
    Coordenadas c;
    // Assignment onto an empty list has to bring the points along, since the area is computed from
    // them.
    c = b;
    EXPECT_NEAR(c.calcularArea(), 4.0, 1e-6);
}

TEST(Vectores, RestaYModulo) {
    double dx, dy, dz;
    // The difference is second point minus first: (4 - 1, 6 - 2, 3 - 3) = (3, 4, 0), of length 5.
    Vectores::restarPuntos(1, 2, 3, 4, 6, 3, dx, dy, dz);
    EXPECT_EQ(dx, 3.0);
    EXPECT_EQ(dy, 4.0);
    EXPECT_EQ(dz, 0.0);
    EXPECT_DOUBLE_EQ(Vectores::calcularModulo(dx, dy, dz), 5.0);
    // This constructor moves the point by the vector: 1 + 1 = 2 and 3 + 1 = 4.
    Point3 p(Point3(1, 2, 3), Vector3(1, 1, 1));
    EXPECT_EQ(p.x, 2.0f);
    EXPECT_EQ(p.z, 4.0f);
}

}  // namespace
