// Candidate points of the slab tool: neighbouring floors' vertices and edge crossings.
#include <gtest/gtest.h>

#include "editor3d/nucleo/PuntosAuxiliares.h"

#include <algorithm>

namespace {

// Corners run counter-clockwise seen from above when x0 < x1 and y0 < y1, all at floor level z;
// the space's top is therefore at z + altura.
EspacioEnPlanta rectangulo(float x0, float y0, float x1, float y1, float z, float altura) {
    return {{Point3(x0, y0, z), Point3(x1, y0, z), Point3(x1, y1, z), Point3(x0, y1, z)}, altura};
}

// The comparison of z is exact, so a point even a rounding error away from the level is not
// counted.
int contarEn(const std::vector<Point3>& puntos, float z) {
    return static_cast<int>(std::count_if(puntos.begin(), puntos.end(), [z](const Point3& p) { return p.z == z; }));
}

}  // namespace

TEST(PuntosAuxiliares, VerticesDeLasPlantasVecinas) {
    // The upper space's corners come first, at their own z of 6. The lower spaces follow in order,
    // lifted to 0 + 2.5 and 0 + 3, so indices 4 and 8 are the first corners of each. Corners the
    // two share in plan at x = 2 are both kept.
    const VerticesVecinos v = calcularVerticesVecinos({rectangulo(0, 0, 4, 4, 6, 3)},
                                                      {rectangulo(0, 0, 2, 2, 0, 2.5f), rectangulo(2, 0, 4, 2, 0, 3)});
    EXPECT_EQ(v.numVerticesSuperior, 4);
    EXPECT_EQ(v.numVerticesInferior, 8);
    ASSERT_EQ(v.puntos.size(), 12u);
    EXPECT_FLOAT_EQ(v.puntos[0].z, 6);
    EXPECT_FLOAT_EQ(v.puntos[4].z, 2.5f);   // raised by each space's own height
    EXPECT_FLOAT_EQ(v.puntos[8].z, 3);
    EXPECT_TRUE(calcularVerticesVecinos({}, {}).puntos.empty());
}

TEST(PuntosAuxiliares, Cruces) {
    struct Caso {
        const char* que;
        std::vector<EspacioEnPlanta> actual, superior, inferior;
        int enSuelo, enTecho;
    };
    // Floor level is 3 and ceiling level 3 + 3 = 6. A lower space counts at the floor only if its
    // top gets there: 0 + 3 does, 0 + 2.9 does not. Shared edges and touching corners are not
    // crossings.
    const Caso casos[] = {
        {"dos rectangulos solapados de igual altura", {rectangulo(0, 0, 4, 4, 3, 3), rectangulo(2, 2, 6, 6, 3, 3)}, {}, {}, 2, 2},
        {"solapados de distinta altura", {rectangulo(0, 0, 4, 4, 3, 3), rectangulo(2, 2, 6, 6, 3, 2.5f)}, {}, {}, 2, 0},
        {"que comparten una arista", {rectangulo(0, 0, 4, 4, 3, 3), rectangulo(4, 0, 8, 4, 3, 3)}, {}, {}, 0, 0},
        {"que se tocan en una esquina", {rectangulo(0, 0, 4, 4, 3, 3), rectangulo(4, 4, 8, 8, 3, 3)}, {}, {}, 0, 0},
        {"espacio inferior que llega a la cota", {rectangulo(0, 0, 4, 4, 3, 3)}, {}, {rectangulo(2, -2, 6, 2, 0, 3)}, 2, 0},
        {"espacio inferior que no llega", {rectangulo(0, 0, 4, 4, 3, 3)}, {}, {rectangulo(2, -2, 6, 2, 0, 2.9f)}, 0, 0},
        {"espacio superior al nivel del techo", {rectangulo(0, 0, 4, 4, 3, 3)}, {rectangulo(2, 2, 6, 6, 6, 3)}, {}, 0, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const Cruces r = calcularCruces(c.actual, c.superior, c.inferior);
        EXPECT_FLOAT_EQ(r.cotaSuelo, 3);
        EXPECT_EQ(contarEn(r.puntos, r.cotaSuelo), c.enSuelo);
        EXPECT_EQ(contarEn(r.puntos, r.cotaTecho), c.enTecho);
        // Catches points at any third level, such as 3 + 2.5 = 5.5 in the case of unequal heights.
        EXPECT_EQ(static_cast<int>(r.puntos.size()), c.enSuelo + c.enTecho);
    }
    const Cruces r = calcularCruces({rectangulo(0, 0, 4, 4, 3, 3), rectangulo(2, 2, 6, 6, 3, 3)}, {}, {});
    EXPECT_FLOAT_EQ(r.cotaTecho, 6);
    const std::vector<std::pair<float, float>> esperados = {{4, 2}, {2, 4}};
    // Edge x = 4 of the first meets y = 2 of the second, and y = 4 meets x = 2; a count of exactly
    // 1 also rules out duplicates.
    for (const auto& e : esperados)
        EXPECT_EQ(std::count_if(r.puntos.begin(), r.puntos.end(),
                                [&](const Point3& p) { return p.x == e.first && p.y == e.second && p.z == 3; }),
                  1);
}
