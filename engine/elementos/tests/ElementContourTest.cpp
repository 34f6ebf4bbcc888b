// Edges of the building's geometry: collinearity, coincidence, overlap and splitting,
// and the lists of elements and zones they touch.
#include "engine/elementos/ElementContour.h"

#include "engine/nucleo/FinCalculo.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace holva {

namespace {

// An edge along x from a to b at y = 1, z = 2.
ElementContour enX(float a, float b) { return ElementContour(Point3(a, 1, 2), Point3(b, 1, 2)); }

}  // namespace

TEST(ElementContour, Predicados) {
    struct Caso {
        const char* nombre;
        ElementContour a, b;
        bool colineal, coincide, solapa;
    };
    const Caso casos[] = {
        {"iguales", enX(0, 10), enX(0, 10), true, true, true},
        {"invertidas", enX(0, 10), enX(10, 0), true, true, true},
        {"contenida", enX(0, 10), enX(2, 5), true, false, true},
        {"contenida al reves", enX(0, 10), enX(5, 2), true, false, true},
        {"seguidas", enX(0, 10), enX(10, 20), true, false, false},
        {"separadas", enX(0, 10), enX(12, 20), true, false, false},
        {"casi iguales", enX(0, 10), enX(0, 10.003f), true, false, true},
        {"solape de 3 mm", enX(0, 10), enX(9.997f, 20), true, false, false},
        {"paralelas", enX(0, 10), ElementContour(Point3(0, 2, 2), Point3(10, 2, 2)), false, false, false},
        {"cruzadas", enX(0, 10), ElementContour(Point3(5, 0, 2), Point3(5, 3, 2)), false, false, false},
        {"de longitud cero", enX(0, 10), enX(3, 3), false, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(c.a.esColineal(c.b), c.colineal);
        EXPECT_EQ(c.a.coincide(c.b), c.coincide);
        EXPECT_EQ(c.a.solapa(c.b), c.solapa);
        EXPECT_EQ(c.b.solapa(c.a), c.solapa);   // symmetric
    }
}

TEST(ElementContour, Division) {
    struct Caso {
        const char* nombre;
        ElementContour otra;
        bool resultado;
        float comun0, comun1;
        bool vacio1, vacio2;
        float trozo1a, trozo1b, trozo2a, trozo2b;
    };
    const Caso casos[] = {
        {"contenida", enX(2, 5), true, 2, 5, false, false, 0, 2, 5, 10},
        {"casi iguales", enX(0, 10.003f), true, 0, 10, true, true, 0, 0, 0, 0},
        {"solape parcial", enX(6, 14), true, 6, 10, false, false, 0, 6, 10, 14},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ElementContour t1, t2, comun;
        ASSERT_EQ(enX(0, 10).dividir(c.otra, t1, t2, comun), c.resultado);
        EXPECT_FALSE(comun.estaVacio());
        EXPECT_NEAR(std::min(comun.dameInicio().x, comun.dameFin().x), c.comun0, 1e-5);
        EXPECT_NEAR(std::max(comun.dameInicio().x, comun.dameFin().x), c.comun1, 1e-5);
        EXPECT_EQ(t1.estaVacio(), c.vacio1);
        EXPECT_EQ(t2.estaVacio(), c.vacio2);
        if (!c.vacio1) {
            EXPECT_NEAR(t1.dameInicio().x, c.trozo1a, 1e-5);
            EXPECT_NEAR(t1.dameFin().x, c.trozo1b, 1e-5);
        }
        if (!c.vacio2) {
            EXPECT_NEAR(t2.dameInicio().x, c.trozo2a, 1e-5);
            EXPECT_NEAR(t2.dameFin().x, c.trozo2b, 1e-5);
        }
        // The pieces cover both edges: lengths add up.
        const float total = (c.vacio1 ? 0 : t1.dameLongitud()) + comun.dameLongitud() + (c.vacio2 ? 0 : t2.dameLongitud());
        EXPECT_NEAR(total, std::max(10.0f, std::max(c.otra.dameInicio().x, c.otra.dameFin().x)) -
                               std::min(0.0f, std::min(c.otra.dameInicio().x, c.otra.dameFin().x)), 0.006);
    }
    // Nothing changes when the edges only touch, or coincide.
    for (const ElementContour& otra : {enX(10, 20), enX(10, 0)}) {
        ElementContour t1, t2, comun;
        const bool r = enX(0, 10).dividir(otra, t1, t2, comun);
        EXPECT_EQ(r, otra.coincide(enX(0, 10)));
        EXPECT_TRUE(t1.estaVacio() && t2.estaVacio() && comun.estaVacio());
    }
}

// Edges whose boxes lie far apart are told apart before the line tests; the margin grows
// with the lengths, so long edges that overlap at the collinearity angle still overlap.
TEST(ElementContour, LejosSoloSiNiCoincidenNiSolapan) {
    struct Caso {
        const char* nombre;
        ElementContour a, b;
        bool lejos, solapa;
    };
    const ElementContour larga(Point3(0, 0, 0), Point3(100, 0, 0));
    const Caso casos[] = {
        {"largas casi en linea", larga, ElementContour(Point3(50, 0.2f, 0), Point3(150, 0.2f, 0)), false, true},
        {"largas paralelas a 12 m", larga, ElementContour(Point3(50, 12, 0), Point3(150, 12, 0)), true, false},
        {"iguales", enX(0, 10), enX(10, 0), false, true},
        {"seguidas", enX(0, 10), enX(10, 20), false, false},
        {"separadas a lo largo", enX(0, 10), enX(12, 20), true, false},
        {"paralelas a 2 m", enX(0, 10), ElementContour(Point3(0, 3, 2), Point3(10, 3, 2)), true, false},
        {"cruzadas", enX(0, 10), ElementContour(Point3(5, 0, 2), Point3(5, 3, 2)), false, false},
        {"de longitud cero lejos", enX(0, 10), enX(13, 13), true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(c.a.estaLejos(c.b), c.lejos);
        EXPECT_EQ(c.b.estaLejos(c.a), c.lejos);
        EXPECT_EQ(c.a.solapa(c.b), c.solapa);
        ElementContour t1, t2, comun;
        EXPECT_EQ(c.a.dividir(c.b, t1, t2, comun), c.solapa);
    }
}

// The direction follows the end points however they are set: an edge whose ends are
// moved compares as a new edge with those ends, its direction the same bit for bit.
TEST(ElementContour, DireccionSigueALosExtremos) {
    struct Caso {
        const char* nombre;
        float inicio[3], fin[3];
        bool colinealConX;
    };
    const Caso casos[] = {
        {"a lo largo de x", {30, 1, 2}, {40, 1, 2}, true},
        {"vertical", {5, 1, 0}, {5, 1, 3}, false},
        {"inclinada", {0, 0, 0}, {3, 4, 1}, false},
        {"de longitud cero", {2, 2, 2}, {2, 2, 2}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ElementContour movida = enX(0, 10);
        movida.ponInicio(c.inicio);
        movida.ponFin(c.fin);
        const ElementContour nueva(Point3(c.inicio[0], c.inicio[1], c.inicio[2]),
                                   Point3(c.fin[0], c.fin[1], c.fin[2]));
        float dm[3] = {9, 9, 9}, dn[3] = {9, 9, 9};
        movida.dameDireccion(dm);
        nueva.dameDireccion(dn);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(std::bit_cast<std::uint32_t>(dm[i]), std::bit_cast<std::uint32_t>(dn[i]));
        EXPECT_EQ(movida.esColineal(enX(20, 25)), c.colinealConX);
        EXPECT_EQ(enX(20, 25).esColineal(movida), c.colinealConX);
        EXPECT_EQ(nueva.esColineal(enX(20, 25)), c.colinealConX);
    }
}

TEST(ElementContour, ListasYPuente) {
    ElementContour e;
    EXPECT_TRUE(e.estaVacio());
    const float a[3] = {0, 0, 0}, b[3] = {3, 4, 0};
    e.ponInicio(a);
    e.ponFin(b);
    EXPECT_FALSE(e.estaVacio());
    EXPECT_FLOAT_EQ(e.dameLongitud(), 5.0f);
    float d[3] = {9, 9, 9};
    e.dameDireccion(d);
    EXPECT_FLOAT_EQ(d[0], -0.6f);
    EXPECT_FLOAT_EQ(d[1], -0.8f);
    float sin[3] = {9, 9, 9};
    enX(3, 3).dameDireccion(sin);
    EXPECT_FLOAT_EQ(sin[0], 9.0f);   // a zero-length edge leaves it

    e.anadirElemento(4);
    e.anadirElemento(7);
    EXPECT_EQ(e.dameNumElementos(), 2);
    EXPECT_EQ(e.dameElemento(1), 7);
    EXPECT_EQ(e.dameElemento(2), -1);
    const int asignados[] = {7};
    e.ponElementosAsignados(1, asignados);
    EXPECT_EQ(e.dameElementoAsignado(0), 7);
    EXPECT_EQ(e.dameElementoAsignado(1), -1);
    for (int i = 2; i < ElementContour::maxElementos; ++i) e.anadirElemento(i);
    EXPECT_THROW(e.anadirElemento(1), FinCalculo);

    struct Caso { std::vector<int> zonas; bool una; };
    const Caso casos[] = {{{3}, false}, {{3, 3}, true}, {{3, 4}, false}, {{3, 3, 3}, false}, {{}, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.zonas.size());
        e.ponZonas(int(c.zonas.size()), c.zonas.data());
        EXPECT_EQ(e.esDeUnaSolaZona(), c.una);
    }
    EXPECT_EQ(e.ponPuenteTermico(2, 0.45f, 0.6f, "PILLAR"), "PILLAR");
    EXPECT_FLOAT_EQ(e.damePsi(), 0.45f);
    EXPECT_FALSE(e.estaMarcado());
    e.marcar();
    EXPECT_TRUE(e.estaMarcado());
}

}  // namespace holva
