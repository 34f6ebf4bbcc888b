// The building's shadows as polygons: own shade, ground shadows, shadows on receivers and
// the cut at the extent, checked against hand-made geometry.
#include <gtest/gtest.h>

#include "editor3d/nucleo/AparienciaEscena.h"
#include "editor3d/nucleo/SombrasEdificio.h"

#include "common/AreaBooleana.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

const Vector3 kSol(-0.4f, -0.3f, -0.866f);

// A box of walls (outward normals) and a flat roof: x 0..a, y 0..b, height h.
std::vector<NodoSombra> caja(float a, float b, float h, float x0 = 0, float y0 = 0) {
    const float x1 = x0 + a, y1 = y0 + b;
    using codigoEscena::paredExterior;
    return {
        {1, paredExterior, {{x0, y0, 0}, {x1, y0, 0}, {x1, y0, h}, {x0, y0, h}}},   // faces -y
        {2, paredExterior, {{x1, y0, 0}, {x1, y1, 0}, {x1, y1, h}, {x1, y0, h}}},   // faces +x
        {3, paredExterior, {{x1, y1, 0}, {x0, y1, 0}, {x0, y1, h}, {x1, y1, h}}},   // faces +y
        {4, paredExterior, {{x0, y1, 0}, {x0, y0, 0}, {x0, y0, h}, {x0, y1, h}}},   // faces -x
        {5, codigoEscena::cubierta, {{x0, y0, h}, {x1, y0, h}, {x1, y1, h}, {x0, y1, h}}},
    };
}

std::unique_ptr<AreaBooleana> enPlanta(const PoligonoSombra& p) {
    AreaBooleana::Contorno c;
    for (const Point3& q : p) {
        AreaBooleana::PuntoEntero e;
        AreaBooleana::aRejilla(q.x, e.x);
        AreaBooleana::aRejilla(q.y, e.y);
        c.push_back(e);
    }
    return AreaBooleana::desdeContorno(c);
}

std::unique_ptr<AreaBooleana> union_(const std::vector<PoligonoSombra>& ps) {
    auto u = std::make_unique<AreaBooleana>();
    for (const PoligonoSombra& p : ps) u = AreaBooleana::operar(*u, *enPlanta(p), AreaBooleana::Operacion::unir);
    return u;
}

}  // namespace

TEST(SombrasEdificio, CarasDeEspaldasAlSol) {
    struct Caso {
        const char* que;
        Vector3 normal;
        bool enSombra;
    };
    const Caso casos[] = {
        {"muro hacia +y", {0, 1, 0}, false},  {"muro hacia -y", {0, -1, 0}, true},
        {"muro hacia +x", {1, 0, 0}, false},  {"muro hacia -x", {-1, 0, 0}, true},
        {"cubierta plana", {0, 0, 1}, false}, {"suelo visto desde abajo", {0, 0, -1}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        EXPECT_EQ(estaEnSombra(c.normal, kSol), c.enSombra);
    }
    const auto nodos = caja(2, 2, 3);
    const Vector3 nMenosY = calcularNormal(nodos[0].puntos), nMasY = calcularNormal(nodos[2].puntos);
    EXPECT_NEAR(nMenosY.y, -1, 1e-6);
    EXPECT_NEAR(nMasY.y, 1, 1e-6);
    EXPECT_NEAR(kSol.productoEscalar(nMasY), -0.3, 1e-6);
    EXPECT_NEAR(kSol.productoEscalar(nMenosY), 0.3, 1e-6);
    const ResultadoSombras r = calcularSombras(nodos, kSol, ExtensionEscena());
    EXPECT_EQ(r.enSombra, (std::vector<int>{1, 4}));   // the -y and -x walls; +y, +x and the roof are lit
}

// The ground shadow of a 2 × 2 × 3 m box is the hull of its base and of its roof moved
// along the sun by 3 / 0.866 of it: a hexagon of area 4 + 2·(a + b).
TEST(SombrasEdificio, SombraDeUnaCajaSobreElSuelo) {
    const ResultadoSombras r = calcularSombras(caja(2, 2, 3), kSol, ExtensionEscena());
    ASSERT_EQ(r.suelo.size(), 3u);   // +x wall, +y wall and roof
    const double k = 3 / 0.866, a = 0.4 * k, b = 0.3 * k;
    const PoligonoSombra hexagono = {{2, 0, 0},
                                     {2, 2, 0},
                                     {0, 2, 0},
                                     {float(-a), float(2 - b), 0},
                                     {float(-a), float(-b), 0},
                                     {float(2 - a), float(-b), 0}};
    const auto sombra = union_(r.suelo);
    const auto esperada = enPlanta(hexagono);
    EXPECT_NEAR(sombra->dameArea(), 4 + 2 * (a + b), 0.02);   // the millimetre grid truncates
    EXPECT_NEAR(esperada->dameArea(), 4 + 2 * (a + b), 0.02);   // the millimetre grid truncates
    const auto diferencia = AreaBooleana::operar(*sombra, *esperada, AreaBooleana::Operacion::oExclusivo);
    EXPECT_LT(diferencia->dameArea(), 0.02);
    for (const PoligonoSombra& p : r.suelo)
        for (const Point3& q : p) EXPECT_NEAR(q.z, -0.000001, 1e-6);
}

// A lit window is tested for own shade but casts no ground shadow; a greyed one is listed.
TEST(SombrasEdificio, LasVentanasNoProyectanAlSuelo) {
    auto nodos = caja(2, 2, 3);
    nodos.push_back({6, codigoEscena::ventana, {{2, 0.5f, 1}, {2, 1.5f, 1}, {2, 1.5f, 2}, {2, 0.5f, 2}}});   // +x, lit
    nodos.push_back({7, codigoEscena::ventana, {{1.5f, 0, 1}, {0.5f, 0, 1}, {0.5f, 0, 2}, {1.5f, 0, 2}}});   // +y order, lit
    nodos.push_back({8, codigoEscena::ventana, {{0.5f, 0, 1}, {1.5f, 0, 1}, {1.5f, 0, 2}, {0.5f, 0, 2}}});   // -y, greyed
    const ResultadoSombras r = calcularSombras(nodos, kSol, ExtensionEscena());
    EXPECT_EQ(r.suelo.size(), 3u);
    EXPECT_EQ(r.enSombra, (std::vector<int>{1, 4, 8}));
}

TEST(SombrasEdificio, SinSombraDeSuelo) {
    const std::vector<Point3> muro = {{0, 0, 0}, {2, 0, 0}, {2, 0, 3}, {0, 0, 3}};
    struct Caso {
        const char* que;
        Vector3 d;
    };
    const Caso casos[] = {
        {"sol rasante", {-1, 0, 0}},
        {"sol desde abajo", {0, 0.3f, 0.9f}},
        {"sol casi en el horizonte", {0, 1, -0.00002f}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        PoligonoSombra s;
        EXPECT_FALSE(sombraSobreSuelo(muro, c.d, s));
    }
    PoligonoSombra s;
    ASSERT_TRUE(sombraSobreSuelo(muro, {0, 1, -1}, s));
    EXPECT_NEAR(s[2].y, 3, 1e-4);
}

TEST(SombrasEdificio, CortadasEnLaExtension) {
    ExtensionEscena e;   // ±30 m
    const ResultadoSombras r = calcularSombras(caja(4, 4, 20, -28, -28), kSol, e);
    ASSERT_FALSE(r.suelo.empty());
    bool tocaBorde = false;
    for (const PoligonoSombra& p : r.suelo)
        for (const Point3& q : p) {
            EXPECT_GE(q.x, -30.0001f);
            EXPECT_GE(q.y, -30.0001f);
            tocaBorde = tocaBorde || q.x < -29.999f || q.y < -29.999f;
        }
    EXPECT_TRUE(tocaBorde);   // without the cut the roof's shadow reaches x = -37.2
}

TEST(SombrasEdificio, ProyeccionSobreElPlanoDeUnReceptor) {
    // A lit wall facing +y at y = 0 and a horizontal slab 1 m in front of it, 2 m high.
    const std::vector<Point3> muro = {{0, 0, 0}, {-6, 0, 0}, {-6, 0, 4}, {0, 0, 4}};
    ASSERT_NEAR(calcularNormal(muro).y, 1, 1e-6);
    const Vector3 d(0, -1, -1);
    struct Caso {
        const char* que;
        std::vector<Point3> emisor;
        bool sombra;
        float yMax;   // the shadow's greatest z on the wall
    };
    const Caso casos[] = {
        {"voladizo delante", {{-4, 0, 3}, {-2, 0, 3}, {-2, 1, 3}, {-4, 1, 3}}, true, 3},
        {"todo detras del muro", {{-4, -2, 3}, {-2, -2, 3}, {-2, -1, 3}, {-4, -1, 3}}, false, 0},
        {"cruza el muro", {{-4, -1, 3}, {-2, -1, 3}, {-2, 1, 3}, {-4, 1, 3}}, true, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        PoligonoSombra s;
        ASSERT_EQ(proyectarSombra(muro, c.emisor, d, s), c.sombra);
        if (!c.sombra) continue;
        float zMin = 99, zMax = -99;
        for (const Point3& q : s) {
            EXPECT_NEAR(q.y, 0.01, 1e-5);   // on the wall, lifted 1 cm
            zMin = std::min(zMin, q.z);
            zMax = std::max(zMax, q.z);
        }
        EXPECT_NEAR(zMax, c.yMax, 1e-5);
        EXPECT_NEAR(zMin, 2, 1e-5);   // the slab's front edge, 1 m out, falls 1 m lower
    }
    PoligonoSombra s;
    EXPECT_FALSE(proyectarSombra(muro, casos[0].emisor, {1, 0, 0}, s));   // light along the wall
}

TEST(SombrasEdificio, RecorteAlReceptor) {
    const std::vector<Point3> muro = {{0, 0, 0}, {-6, 0, 0}, {-6, 0, 4}, {0, 0, 4}};
    const PoligonoSombra dentro = {{-4, 0.01f, 2}, {-2, 0.01f, 2}, {-2, 0.01f, 3}, {-4, 0.01f, 3}};
    const PoligonoSombra asomada = {{-1, 0.01f, 3}, {1, 0.01f, 3}, {1, 0.01f, 5}, {-1, 0.01f, 5}};
    const PoligonoSombra fuera = {{1, 0.01f, 1}, {2, 0.01f, 1}, {2, 0.01f, 2}};
    const auto r = recortarSombras(muro, {dentro, asomada, fuera});
    ASSERT_EQ(r.size(), 2u);
    auto area = [](const PoligonoSombra& p) {
        double a = 0;
        for (size_t i = 0; i < p.size(); ++i) {
            const Point3& u = p[i];
            const Point3& v = p[(i + 1) % p.size()];
            a += double(u.x) * v.z - double(v.x) * u.z;
        }
        return std::fabs(a) / 2;
    };
    EXPECT_NEAR(area(r[0]), 2, 1e-3);
    EXPECT_NEAR(area(r[1]), 1, 1e-3);   // the 1 × 1 m of it on the wall
    for (const auto& p : r)
        for (const Point3& q : p) {
            EXPECT_NEAR(q.y, 0.01, 1e-5);
            EXPECT_LE(q.x, 0.0001f);
            EXPECT_LE(q.z, 4.0001f);
        }
}

// A wall casting onto the lit +y face of a wall in front of it: the shadow lands on it
// and nowhere beyond it.
TEST(SombrasEdificio, SombraDeUnMuroSobreOtro) {
    using codigoEscena::paredExterior;
    const std::vector<NodoSombra> nodos = {
        {1, paredExterior, {{10, 0, 0}, {0, 0, 0}, {0, 0, 3}, {10, 0, 3}}},       // faces +y, receives
        {2, paredExterior, {{3, 4, 0}, {4, 4, 0}, {4, 4, 10}, {3, 4, 10}}},       // faces -y ... in own shade
        {3, paredExterior, {{4, 3, 0}, {4, 4, 0}, {4, 4, 10}, {4, 3, 10}}},       // faces +x, lit, 10 m high
    };
    const ResultadoSombras r = calcularSombras(nodos, kSol, ExtensionEscena());
    EXPECT_EQ(r.enSombra, (std::vector<int>{2}));
    ASSERT_FALSE(r.elementos.empty());
    for (const PoligonoSombra& p : r.elementos)
        for (const Point3& q : p) {
            EXPECT_NEAR(q.y, 0.01, 1e-4);
            EXPECT_GE(q.x, -0.001f);
            EXPECT_LE(q.x, 10.001f);
            EXPECT_GE(q.z, -0.001f);
            EXPECT_LE(q.z, 3.001f);
        }
}
