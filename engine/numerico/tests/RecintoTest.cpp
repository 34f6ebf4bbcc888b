// Ray casting against an enclosure and view factors between its surfaces.
#include "engine/numerico/FactoresForma.h"
#include "engine/numerico/Recinto.h"

#include "common/PoliArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace holva {

namespace {

// Engine polygons built from outlines, owned together.
class Caras {
public:
    PoliArea* anadir(const std::vector<Space3>& v) {
        lineas_.push_back(std::make_unique<PLinea>(int(v.size())));
        for (size_t i = 0; i < v.size(); ++i) lineas_.back()->ponPunto(int(i), v[i]);
        caras_.push_back(std::make_unique<PoliArea>(1, CriterioGeometria::motor()));
        caras_.back()->ponContorno(0, lineas_.back().get());
        caras_.back()->calcularPlano();
        return caras_.back().get();
    }

private:
    std::vector<std::unique_ptr<PLinea>> lineas_;
    std::vector<std::unique_ptr<PoliArea>> caras_;
};

// A horizontal square facing up (+z) at height z.
std::vector<Space3> suelo(float z, float lado = 2.0f, float x0 = -1.0f) {
    return {{x0, -1, z}, {x0 + lado, -1, z}, {x0 + lado, 1, z}, {x0, 1, z}};
}

const Rayo haciaAbajo{{0, 0, 10}, {0, 0, -1}};

}  // namespace

TEST(Recinto, VacioNoToca) {
    Recinto r(0);
    Point3 p(7, 7, 7);
    int indice = 5, sub = 6;
    EXPECT_FALSE(r.interseccionMasCercana(haciaAbajo, p, indice));
    EXPECT_FALSE(r.interseccionConSubrecintos(haciaAbajo, p, indice, sub));
    EXPECT_EQ(indice, 5);
    EXPECT_EQ(sub, 6);
    EXPECT_FLOAT_EQ(p.x, 7.0f);
}

TEST(Recinto, SuperficieMasCercana) {
    Caras caras;
    Recinto r(4);
    r.ponSuperficie(0, caras.anadir(suelo(1)));
    r.ponSuperficie(1, caras.anadir(suelo(3)));
    r.ponSuperficie(2, caras.anadir(suelo(3)));   // same distance as 1: the lower position wins
    // position 3 never filled
    Point3 p;
    int indice = -1;
    EXPECT_TRUE(r.interseccionMasCercana(haciaAbajo, p, indice));
    EXPECT_EQ(indice, 1);
    EXPECT_FLOAT_EQ(p.z, 3.0f);
    EXPECT_TRUE(r.superficieMasCercana(Rayo{{0, 0, 2}, {0, 0, -1}}, indice));
    EXPECT_EQ(indice, 0);
    // Starting behind every face.
    indice = -1;
    EXPECT_FALSE(r.superficieMasCercana(Rayo{{0, 0, -1}, {0, 0, -1}}, indice));
    EXPECT_EQ(indice, -1);
}

TEST(Recinto, UmbralesDeSubrecintos) {
    struct Caso { const char* nombre; float sub; float propia; int indice; int subrecinto; };
    // Ray from z = 10 downwards; the sub-enclosure face at `sub`, the own face at `propia`
    // (above 10: behind the ray).
    const Caso casos[] = {
        {"subrecinto a 0.0005 m no cuenta", 9.9995f, 20.0f, -1, -1},
        {"subrecinto a 0.002 m cuenta", 9.998f, 20.0f, 0, 0},
        {"propia 0.005 m mas cerca no sustituye", 5.0f, 5.005f, 0, 0},
        {"propia 0.02 m mas cerca sustituye", 5.0f, 5.02f, 0, Recinto::sinSubrecinto},
        {"propia a 0.005 m no cuenta", 20.0f, 9.995f, -1, -1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Caras caras;
        Recinto sub(1), propio(1);
        sub.ponSuperficie(0, caras.anadir(suelo(c.sub)));
        propio.ponSuperficie(0, caras.anadir(suelo(c.propia)));
        propio.ponSubrecintos({&sub});
        Point3 p;
        int indice = -1, subrecinto = -1;
        EXPECT_EQ(propio.interseccionConSubrecintos(haciaAbajo, p, indice, subrecinto), c.indice >= 0);
        EXPECT_EQ(indice, c.indice);
        EXPECT_EQ(subrecinto, c.subrecinto);
    }
}

// Two parallel 1 m2 squares 2 m apart facing each other: cos*cos*A/(pi*b^2).
TEST(FactoresForma, CuadradosEnfrentados) {
    Caras caras;
    Recinto r(3);
    r.ponSuperficie(0, caras.anadir({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}));      // faces +z
    r.ponSuperficie(1, caras.anadir({{0, 0, 2}, {0, 1, 2}, {1, 1, 2}, {1, 0, 2}}));      // faces -z
    r.ponSuperficie(2, caras.anadir({{2, 0, 0}, {3, 0, 0}, {3, 1, 0}, {2, 1, 0}}));      // coplanar with 0
    FactoresForma f;
    f.ponRecinto(r);
    f.calcular();
    EXPECT_NEAR(f.dameFactor(0, 1), 1.0 / (3.1416 * 4.0), 1e-6);
    EXPECT_NEAR(f.dameFactor(1, 0), 0.0796, 5e-5);
    EXPECT_FLOAT_EQ(f.dameFactor(0, 2), 0.0f);
    EXPECT_FLOAT_EQ(f.dameFactor(2, 0), 0.0f);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(f.dameFactor(i, i), 0.0f);
}

// Reciprocity A_i F_ij = A_j F_ji for every pair of faces of a closed box with faces of
// different sizes, all facing inwards.
TEST(FactoresForma, ReciprocidadEnUnaCaja) {
    const float X = 4, Y = 3, Z = 2.5f;
    Caras caras;
    Recinto r(6);
    std::vector<PoliArea*> p = {
        caras.anadir({{0, 0, 0}, {X, 0, 0}, {X, Y, 0}, {0, Y, 0}}),   // floor
        caras.anadir({{0, 0, Z}, {0, Y, Z}, {X, Y, Z}, {X, 0, Z}}),   // ceiling
        caras.anadir({{0, 0, 0}, {0, 0, Z}, {X, 0, Z}, {X, 0, 0}}),   // y = 0
        caras.anadir({{0, Y, 0}, {X, Y, 0}, {X, Y, Z}, {0, Y, Z}}),   // y = Y
        caras.anadir({{0, 0, 0}, {0, Y, 0}, {0, Y, Z}, {0, 0, Z}}),   // x = 0
        caras.anadir({{X, 0, 0}, {X, 0, Z}, {X, Y, Z}, {X, Y, 0}}),   // x = X
    };
    const Point3 centro(X / 2, Y / 2, Z / 2);
    for (int i = 0; i < 6; ++i) {
        r.ponSuperficie(i, p[size_t(i)]);
        // Each face must see the box's centre in front of it.
        auto c = p[size_t(i)]->dameCentro();
        Vector3 haciaDentro(centro.x - c->x, centro.y - c->y, centro.z - c->z);
        ASSERT_GT(p[size_t(i)]->dameNormal()->productoEscalar(haciaDentro), 0.0) << i;
    }
    FactoresForma f;
    f.ponRecinto(r);
    f.calcular();
    int positivos = 0;
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            SCOPED_TRACE(testing::Message() << i << "->" << j);
            const double ai = p[size_t(i)]->dameArea(), aj = p[size_t(j)]->dameArea();
            EXPECT_NEAR(ai * f.dameFactor(i, j), aj * f.dameFactor(j, i), 1e-5 * ai);
            EXPECT_GE(f.dameFactor(i, j), 0.0f);
            positivos += f.dameFactor(i, j) > 0.0f;
        }
    EXPECT_EQ(positivos, 30);   // every face sees every other one
}

}  // namespace holva
