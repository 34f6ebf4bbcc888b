// Boolean operations on plan areas over the millimetre grid: areas and vertex lists of
// overlapping, touching and holed outlines, and degenerate input.
#include "common/AreaBooleana.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Area = AreaBooleana;
using Op = AreaBooleana::Operacion;

// Rectangle in mm, counter-clockwise from its lower-left corner.
Area::Contorno rect(int x0, int y0, int x1, int y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

std::unique_ptr<Area> area(const Area::Contorno& c) {
    auto a = Area::desdeContorno(c);
    EXPECT_NE(a, nullptr);
    return a;
}

// Regions as text: "[(x,y) (x,y) ...|hole ...]" one after another.
std::string texto(const Area& a) {
    std::ostringstream s;
    for (const auto& r : a.dameRegiones()) {
        s << "[";
        for (size_t i = 0; i < r.exterior.size(); ++i)
            s << (i ? " " : "") << "(" << r.exterior[i].x << "," << r.exterior[i].y << ")";
        for (const auto& h : r.huecos) {
            s << "|";
            for (size_t i = 0; i < h.size(); ++i)
                s << (i ? " " : "") << "(" << h[i].x << "," << h[i].y << ")";
        }
        s << "]";
    }
    return s.str();
}

std::unique_ptr<Area> anillo() {  // 4 m square with a 2 m square hole
    auto r = Area::operar(*area(rect(0, 0, 4000, 4000)), *area(rect(1000, 1000, 3000, 3000)),
                          Op::restar);
    EXPECT_NE(r, nullptr);
    return r;
}

// One operation of two areas: its area (m2) and its regions as text.
struct CasoOperacion {
    const char* nombre;
    const Area* a;
    const Area* b;
    Op op;
    double area;
    std::string vertices;
};

template <std::size_t N>
void comprobarOperaciones(const CasoOperacion (&casos)[N]) {
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        auto r = Area::operar(*k.a, *k.b, k.op);
        ASSERT_NE(r, nullptr);
        EXPECT_NEAR(r->dameArea(), k.area, 1e-9);
        EXPECT_EQ(texto(*r), k.vertices);
        EXPECT_EQ(r->estaVacia(), k.vertices.empty());
    }
}

TEST(AreaBooleana, OperacionesSinHuecos) {
    auto A = area(rect(0, 0, 2000, 2000));
    auto B = area(rect(1000, 0, 3000, 2000));     // overlaps half of A
    auto C = area(rect(2000, 0, 4000, 2000));     // shares A's right edge
    auto D = area(rect(2000, 2000, 4000, 4000));  // shares A's upper right corner
    const CasoOperacion casos[] = {
        {"A u B", A.get(), B.get(), Op::unir, 6.0, "[(0,0) (3000,0) (3000,2000) (0,2000)]"},
        {"A n B", A.get(), B.get(), Op::intersectar, 2.0, "[(1000,0) (2000,0) (2000,2000) (1000,2000)]"},
        {"A - B", A.get(), B.get(), Op::restar, 2.0, "[(0,0) (1000,0) (1000,2000) (0,2000)]"},
        {"B - A", B.get(), A.get(), Op::restar, 2.0, "[(2000,0) (3000,0) (3000,2000) (2000,2000)]"},
        {"A xor B", A.get(), B.get(), Op::oExclusivo, 4.0,
         "[(0,0) (1000,0) (1000,2000) (0,2000)][(2000,0) (3000,0) (3000,2000) (2000,2000)]"},
        {"A u C (arista comun)", A.get(), C.get(), Op::unir, 8.0, "[(0,0) (4000,0) (4000,2000) (0,2000)]"},
        {"A n C (arista comun)", A.get(), C.get(), Op::intersectar, 0.0, ""},
        {"A - C (arista comun)", A.get(), C.get(), Op::restar, 4.0, "[(0,0) (2000,0) (2000,2000) (0,2000)]"},
        {"A xor C (arista comun)", A.get(), C.get(), Op::oExclusivo, 8.0, "[(0,0) (4000,0) (4000,2000) (0,2000)]"},
        // Regions touching at a corner stay separate simple regions.
        {"A u D (esquina comun)", A.get(), D.get(), Op::unir, 8.0,
         "[(0,0) (2000,0) (2000,2000) (0,2000)][(2000,2000) (4000,2000) (4000,4000) (2000,4000)]"},
        {"A n D (esquina comun)", A.get(), D.get(), Op::intersectar, 0.0, ""},
    };
    comprobarOperaciones(casos);
}

TEST(AreaBooleana, OperacionesConHuecos) {
    auto R = anillo();
    ASSERT_NE(R, nullptr);
    // The hole is not counted as part of the area.
    EXPECT_NEAR(R->dameArea(), 12.0, 1e-9);
    EXPECT_EQ(texto(*R), "[(0,0) (4000,0) (4000,4000) (0,4000)|(1000,1000) (1000,3000) (3000,3000) (3000,1000)]");

    auto A = area(rect(0, 0, 2000, 2000));             // a corner of the ring and of its hole
    auto S = area(rect(1000, 1000, 3000, 3000));       // exactly the hole
    auto I = area(rect(1500, 1500, 2500, 2500));       // an island inside the hole
    auto F = area(rect(5000, 0, 6000, 1000));          // far away
    auto T = area(rect(-1000, 1500, 5000, 2500));      // a band across ring and hole
    // A pentagon less two triangles: one inside it but for a vertex 0.2 mm out across its
    // edge (a hole that touches the edge), one that cuts off its corner as a region of its own.
    auto P = area({{2100, -300}, {2000, 3000}, {-1000, 3000}, {-800, 2700}, {1300, 1900}});
    auto V = Area::operar(*area({{1606, 1058}, {2000, 1200}, {1500, 2000}}),
                          *area({{1000, 2500}, {0, 3000}, {-800, 2700}}), Op::unir);
    ASSERT_NE(V, nullptr);
    const CasoOperacion casos[] = {
        {"anillo n esquina", R.get(), A.get(), Op::intersectar, 3.0,
         "[(0,0) (2000,0) (2000,1000) (1000,1000) (1000,2000) (0,2000)]"},
        {"anillo u hueco", R.get(), S.get(), Op::unir, 16.0, "[(0,0) (4000,0) (4000,4000) (0,4000)]"},
        {"anillo u isla", R.get(), I.get(), Op::unir, 13.0,
         "[(0,0) (4000,0) (4000,4000) (0,4000)|(1000,1000) (1000,3000) (3000,3000) (3000,1000)]"
         "[(1500,1500) (2500,1500) (2500,2500) (1500,2500)]"},
        {"anillo - isla", R.get(), I.get(), Op::restar, 12.0,
         "[(0,0) (4000,0) (4000,4000) (0,4000)|(1000,1000) (1000,3000) (3000,3000) (3000,1000)]"},
        {"anillo n isla", R.get(), I.get(), Op::intersectar, 0.0, ""},
        // The corner of the hole that A covers joins the ring; the hole shrinks to an L.
        {"anillo xor esquina", R.get(), A.get(), Op::oExclusivo, 10.0,
         "[(2000,0) (4000,0) (4000,4000) (0,4000) (0,2000) (1000,2000) (1000,1000) (2000,1000)"
         "|(2000,1000) (2000,2000) (1000,2000) (1000,3000) (3000,3000) (3000,1000)]"},
        {"anillo u lejano", R.get(), F.get(), Op::unir, 13.0,
         "[(0,0) (4000,0) (4000,4000) (0,4000)|(1000,1000) (1000,3000) (3000,3000) (3000,1000)]"
         "[(5000,0) (6000,0) (6000,1000) (5000,1000)]"},
        {"banda - anillo", T.get(), R.get(), Op::restar, 4.0,
         "[(-1000,1500) (0,1500) (0,2500) (-1000,2500)][(1000,1500) (3000,1500) (3000,2500) (1000,2500)]"
         "[(4000,1500) (5000,1500) (5000,2500) (4000,2500)]"},
        {"anillo - banda", R.get(), T.get(), Op::restar, 10.0,
         "[(0,0) (4000,0) (4000,1500) (3000,1500) (3000,1000) (1000,1000) (1000,1500) (0,1500)]"
         "[(0,2500) (1000,2500) (1000,3000) (3000,3000) (3000,2500) (4000,2500) (4000,4000) (0,4000)]"},
        // The hole stays in the region around it, not in the corner cut off.
        {"pentagono - triangulos", P.get(), V.get(), Op::restar, 2.5519,
         "[(2100,-300) (2000,3000) (0,3000) (1000,2500) (-800,2700) (1300,1900)|(1606,1058) (1500,2000) (2000,1200)]"
         "[(-800,2700) (0,3000) (-1000,3000)]"},
    };
    comprobarOperaciones(casos);
}

// A difference whose hole touches the outer contour at a vertex (a room's ceiling less the
// slab pieces its neighbours hold): the hole is taken away, not added as a region of its own.
TEST(AreaBooleana, HuecoQueTocaElContornoEnUnVertice) {
    auto techo = area({{500, 0}, {6000, 0}, {6000, 35}, {3100, 7200}, {5000, 1500}, {0, 5833}, {0, 100}});
    auto tomada = area({{500, 0}, {4800, 0}, {4800, 400}, {5852, 400}, {5651, 897}, {5453, 1000}, {5000, 1000},
                        {5185, 1139}, {3359, 2087}, {2000, 1000}, {3180, 2180}, {2069, 2757}, {900, 2400},
                        {1584, 3010}, {0, 3832}, {0, 100}});
    for (const Area::Contorno& c : {Area::Contorno{{5465, 1349}, {5467, 1351}, {5124, 2200}, {4900, 2200}, {4900, 2753},
                                                   {4727, 3181}, {4500, 3000}, {4700, 2400}, {4903, 1790}},
                                    Area::Contorno{{4375, 3375}, {4492, 3492}, {4486, 3496}, {4349, 3454}},
                                    Area::Contorno{{2349, 3797}, {0, 5833}, {0, 5643}},
                                    Area::Contorno{{3371, 6531}, {3100, 7200}, {3321, 6536}}}) {
        tomada = Area::operar(*tomada, *area(c), Op::unir);
        ASSERT_NE(tomada, nullptr);
    }
    auto resto = Area::operar(*techo, *tomada, Op::restar);
    ASSERT_NE(resto, nullptr);
    // What is left and what was taken add up to the ceiling (but for the rounding of the
    // crossings to the grid), and share nothing.
    EXPECT_NEAR(resto->dameArea() + tomada->dameArea(), techo->dameArea(), 1e-3);
    auto comun = Area::operar(*resto, *tomada, Op::intersectar);
    ASSERT_NE(comun, nullptr);
    EXPECT_EQ(comun->dameArea(), 0.0);
    // The small piece is a hole of the piece around it.
    EXPECT_EQ(texto(*resto).find("[(4375,3375)"), std::string::npos) << texto(*resto);
    EXPECT_NE(texto(*resto).find("(4500,3000) (4727,3181) (3371,6531) (3321,6536) (4349,3454)|"), std::string::npos)
        << texto(*resto);
}

TEST(AreaBooleana, ContornosDegenerados) {
    const int32_t M = INT32_MAX, m = INT32_MIN;
    struct Caso { const char* nombre; Area::Contorno c; double area; std::string vertices; };
    const Caso casos[] = {
        {"vacio", {}, 0.0, ""},
        {"un punto", {{5, 5}}, 0.0, ""},
        {"dos puntos", {{0, 0}, {1000, 0}}, 0.0, ""},
        {"colineales", {{0, 0}, {1000, 0}, {2000, 0}, {500, 0}}, 0.0, ""},
        {"todos iguales", {{7, 7}, {7, 7}, {7, 7}, {7, 7}}, 0.0, ""},
        {"ida y vuelta", {{0, 0}, {1000, 1000}, {0, 0}, {1000, 1000}}, 0.0, ""},
        {"puntos repetidos y colineales se quitan",
         {{0, 0}, {0, 0}, {1000, 0}, {2000, 0}, {2000, 2000}, {2000, 2000}, {0, 2000}, {0, 1000}},
         4.0, "[(0,0) (2000,0) (2000,2000) (0,2000)]"},
        {"horario se vuelve antihorario", {{0, 2000}, {2000, 2000}, {2000, 0}, {0, 0}}, 4.0,
         "[(0,0) (2000,0) (2000,2000) (0,2000)]"},
        {"pajarita: dos triangulos", {{0, 0}, {2000, 2000}, {2000, 0}, {0, 2000}}, 2.0,
         "[(0,0) (1000,1000) (0,2000)][(2000,0) (2000,2000) (1000,1000)]"},
        {"limites de la rejilla", {{m, m}, {M, m}, {M, M}, {m, M}}, 18446744065119.617025,
         "[(-2147483648,-2147483648) (2147483647,-2147483648) (2147483647,2147483647) "
         "(-2147483648,2147483647)]"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        auto a = Area::desdeContorno(k.c);
        ASSERT_NE(a, nullptr);
        EXPECT_NEAR(a->dameArea(), k.area, 1e-6 * (1.0 + k.area));
        EXPECT_EQ(texto(*a), k.vertices);
        // Every operation with a degenerate area answers without failing.
        auto otra = area(rect(0, 0, 1000, 1000));
        for (Op op : {Op::unir, Op::intersectar, Op::restar, Op::oExclusivo}) {
            auto r = Area::operar(*a, *otra, op);
            EXPECT_NE(r, nullptr);
        }
    }
}

TEST(AreaBooleana, OperacionDesconocidaFalla) {
    auto A = area(rect(0, 0, 1000, 1000));
    EXPECT_EQ(Area::operar(*A, *A, static_cast<Op>(7)), nullptr);
    EXPECT_THROW(A->dameRegion(1), std::out_of_range);
    EXPECT_THROW(A->dameRegion(-1), std::out_of_range);
    auto vacia = Area::operar(Area(), Area(), Op::unir);
    ASSERT_NE(vacia, nullptr);
    EXPECT_TRUE(vacia->estaVacia());
    EXPECT_EQ(vacia->dameArea(), 0.0);
}

TEST(AreaBooleana, Rejilla) {
    struct Caso { double metros; bool valido; int32_t mm; };
    const Caso casos[] = {
        {1.2345, true, 1234},
        {-1.2345, true, -1234},
        {0.0009, true, 0},
        {-0.0009, true, 0},
        {2147483.647, true, 2147483647},
        {2147483.648, false, 0},
        {-2147483.649, false, 0},
        {1e30, false, 0},
        {std::numeric_limits<double>::quiet_NaN(), false, 0},
        {std::numeric_limits<double>::infinity(), false, 0},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.metros);
        int32_t mm = 0;
        EXPECT_EQ(Area::aRejilla(k.metros, mm), k.valido);
        if (k.valido) {
            EXPECT_EQ(mm, k.mm);
        }
    }
}

}  // namespace
