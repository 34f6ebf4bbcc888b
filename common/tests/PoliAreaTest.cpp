// Plane contours and polygon areas: classification of points, plane frame, areas with
// holes, rays, sampling grids and degenerate outlines.
#include "common/PLinea.h"
#include "common/PoliArea.h"
#include "common/Vector3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace {

using Puntos = std::vector<Point3>;

std::unique_ptr<PLinea> contorno(const Puntos& p) {
    auto c = std::make_unique<PLinea>(static_cast<int>(p.size()));
    for (size_t i = 0; i < p.size(); ++i) c->ponPunto(int(i), p[i]);
    return c;
}

// A polygon that keeps its contours alive: outer first, then holes.
struct Poligono {
    std::vector<std::unique_ptr<PLinea>> contornos;
    std::unique_ptr<PoliArea> area;
    explicit Poligono(const std::vector<Puntos>& c) {
        area = std::make_unique<PoliArea>(static_cast<int>(c.size()));
        for (size_t i = 0; i < c.size(); ++i) {
            contornos.push_back(contorno(c[i]));
            area->ponContorno(int(i), contornos.back().get());
        }
    }
};

const Puntos cuadrado2 = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
const Puntos cuadrado4 = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
const Vector3 arriba(0, 0, 1);

TEST(PLinea, ClasificaPuntos) {
    auto c = contorno(cuadrado2);
    struct Caso { const char* nombre; Point3 p; int interior, sinAristas, arista; };
    const Caso casos[] = {
        {"vertice", {2, 2, 0}, 2, 2, -7},
        {"centro", {1, 1, 0}, 1, 1, -7},
        {"mitad de la arista 0", {1, 0, 0}, 3, 1, 0},
        {"mitad de la arista 3", {0, 1, 0}, 3, 1, 3},
        {"fuera junto a la arista 1, dentro del cono", {2.05f, 1, 0}, 3, 0, 1},
        {"fuera", {5, 5, 0}, 0, 0, -7},
        {"fuera cerca de un vertice", {-0.5f, -0.5f, 0}, 0, 0, -7},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        int arista = -7;
        EXPECT_EQ(c->puntoInterior(k.p, arriba), k.interior);
        EXPECT_EQ(c->puntoInteriorArista(k.p, arriba, arista), k.interior);
        EXPECT_EQ(arista, k.arista);
        EXPECT_EQ(c->puntoInteriorSinAristas(k.p, arriba), k.sinAristas);
    }
}

// The classification by the sum of the angles the edges subtend, as a reference.
int porSumaDeAngulos(const Puntos& v, const Space3& p, const Space3& normal, double tolerancia, int& arista) {
    for (const Point3& q : v)
        if (coincidenPuntos(q.x, q.y, q.z, p.x, p.y, p.z)) return 2;
    const Vector3d P(p), N(normal);
    double suma = 0.0;
    for (size_t j = 0; j < v.size(); ++j) {
        Vector3d u = Vector3d(v[j]) - P, w = Vector3d(v[(j + 1) % v.size()]) - P;
        if (!(u.modulo() >= 1e-10) || !(w.modulo() >= 1e-10)) return 0;
        u = u * (1.0 / u.modulo());
        w = w * (1.0 / w.modulo());
        const Vector3d cr = u.cruz(w);
        if (cr.modulo() < tolerancia && u.punto(w) < 0.0) {
            arista = int(j);
            return 3;
        }
        const double o = cr.punto(N);
        suma += std::acos(std::clamp(u.punto(w), -1.0, 1.0)) * (o > 0.0 ? 1.0 : (o < 0.0 ? -1.0 : 0.0));
    }
    return (suma <= -0.1 || suma >= 0.1) ? 1 : 0;
}

// Outlines in tilted planes (a square, an L, a star that winds twice round its centre,
// a face whose vertices stand a centimetre off its plane) against points inside, outside,
// on and near the edges and on the vertices: the classification and the edge found are
// those of the angle sum, for each edge tolerance (the engine's is 1e-10).
TEST(PLinea, ClasificaComoLaSumaDeAngulos) {
    const Puntos estrella = {{0, 3, 0}, {1.76f, -2.43f, 0}, {-2.85f, 0.93f, 0}, {2.85f, 0.93f, 0}, {-1.76f, -2.43f, 0}};
    const Puntos ele = {{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}};
    const Puntos alabeado = {{0, 0, 0.01f}, {3, 0, -0.01f}, {3, 2, 0.01f}, {0, 2, -0.01f}};
    const Puntos formas[] = {cuadrado4, ele, estrella, alabeado};
    std::mt19937 azar(7);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    int decididos[4] = {};
    for (int giro = 0; giro < 6; ++giro) {
        // A plane frame: x, y in the plane, n its normal; the first frame is the plan.
        Vector3d x(1, 0, 0), y(0, 1, 0);
        if (giro > 0) {
            x = Vector3d(u(azar), u(azar), u(azar));
            x = x * (1.0 / x.modulo());
            Vector3d t(u(azar), u(azar), u(azar));
            y = t - x * t.punto(x);
            y = y * (1.0 / y.modulo());
        }
        const Vector3d n = x.cruz(y), origen(20 * u(azar), 20 * u(azar), 20 * u(azar));
        auto enPlano = [&](double a, double b, double c) {
            const Vector3d q = origen + x * a + y * b + n * c;
            return Point3(float(q.x), float(q.y), float(q.z));
        };
        for (const Puntos& forma : formas) {
            Puntos v;
            for (const Point3& q : forma) v.push_back(enPlano(q.x, q.y, q.z));
            const auto c = contorno(v);
            std::vector<Point3> puntos;
            for (int k = 0; k < 300; ++k) puntos.push_back(enPlano(5 * u(azar), 5 * u(azar), 0));
            for (size_t j = 0; j < forma.size(); ++j) {
                const Point3 &a = forma[j], &b = forma[(j + 1) % forma.size()];
                puntos.push_back(v[j]);
                for (double t : {0.0, 0.5, 0.97})
                    for (double d : {0.0, 1e-7, -1e-4, 0.03, -0.2, 0.5}) {
                        const double ex = b.x - a.x, ey = b.y - a.y, l = std::hypot(ex, ey);
                        puntos.push_back(enPlano(a.x + t * ex - d * ey / l, a.y + t * ey + d * ex / l, 0));
                    }
            }
            const Vector3 normal(float(n.x), float(n.y), float(n.z));
            for (const Point3& p : puntos)
                for (double tolerancia : {0.3, 0.0, 0.05, 1e-10}) {
                    int esperada = -1, hallada = -1;
                    const int r = porSumaDeAngulos(v, p, normal, tolerancia, esperada);
                    ASSERT_EQ(c->puntoInterior(p, normal, tolerancia), r)
                        << "giro " << giro << " punto " << p.x << " " << p.y << " " << p.z << " tolerancia " << tolerancia;
                    if (tolerancia == 0.3) {
                        EXPECT_EQ(c->puntoInteriorArista(p, normal, hallada), r);
                        if (r == 3) {
                            EXPECT_EQ(hallada, esperada);
                        }
                    }
                    ++decididos[r];
                }
        }
    }
    // Every answer occurs.
    for (int r = 0; r < 4; ++r) EXPECT_GT(decididos[r], 0) << r;
}

TEST(PLinea, VerticeFaltanteEsFuera) {
    PLinea c(3);
    c.ponPunto(0, 0, 0, 0);
    c.ponPunto(1, 2, 0, 0);
    EXPECT_EQ(c.puntoInterior(Point3(1, 0.5f, 0), arriba), 0);
    EXPECT_EQ(c.calcularAreaConSigno(arriba), 0.0);
    EXPECT_FALSE(c.tieneAristasCruzadas());
    EXPECT_EQ(c.damePunto(2), nullptr);
    EXPECT_THROW(c.damePunto(3), std::out_of_range);
    EXPECT_THROW(c.ponPunto(-1, 0, 0, 0), std::out_of_range);
}

TEST(PLinea, AristaCercana) {
    auto c = contorno(cuadrado4);
    struct Caso { const char* nombre; Point3 p; int resultado, arista; };
    const Caso casos[] = {
        {"sobre la arista 0", {2, 0, 0}, 3, 0},
        {"sobre la arista 1 (casi vertical)", {4, 2, 0}, 3, 1},
        {"sobre la arista 2", {2, 4, 0}, 3, 2},
        {"sobre la arista 3", {0, 2, 0}, 3, 3},
        // Within 0.75 m of the line of edge 0: the earlier edge wins near a corner.
        {"arista 1 junto a la esquina", {4, 0.5f, 0}, 3, 0},
        {"dentro: arista sin tocar", {2, 2, 0}, 1, -9},
        {"en un vertice", {4, 4, 0}, 2, -9},
        {"fuera", {9, 9, 0}, 0, -9},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        int arista = -9;
        EXPECT_EQ(c->buscarAristaCercana(k.p, arriba, arista), k.resultado);
        EXPECT_EQ(arista, k.arista);
    }
}

TEST(PLinea, AristasCruzadas) {
    struct Caso { const char* nombre; Puntos p; bool cruzadas; };
    const Caso casos[] = {
        {"cuadrado", cuadrado4, false},
        {"L", {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 2, 0}, {2, 4, 0}, {0, 4, 0}}, false},
        {"pajarita de aristas oblicuas", {{0, 0, 0}, {4, 4, 0}, {5, 0, 0}, {-1, 4, 0}}, true},
        {"pajarita de aristas horizontales", {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {2, 2, 0}}, true},
        {"arista vertical posterior sobre una horizontal",
         {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 2, 0}, {2, -2, 0}}, true},
        {"dos puntos", {{0, 0, 0}, {1, 1, 0}}, false},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        EXPECT_EQ(contorno(k.p)->tieneAristasCruzadas(), k.cruzadas);
    }
}

TEST(PoliArea, PlanoDeContornosEnAmbosSentidos) {
    struct Caso {
        const char* nombre;
        Puntos p;
        Vector3 normal;
        double area;
    };
    const Caso casos[] = {
        {"cuadrado antihorario", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {0, 0, 1}, 1.0},
        {"cuadrado horario", {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, {0, 0, -1}, 1.0},
        // First vertex reflex: the first cross product points the wrong way.
        {"L desde la esquina interior",
         {{2, 2, 0}, {2, 4, 0}, {0, 4, 0}, {0, 0, 0}, {4, 0, 0}, {4, 2, 0}}, {0, 0, 1}, 12.0},
        {"muro vertical", {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}}, {0, -1, 0}, 12.0},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        Poligono pol({k.p});
        ASSERT_TRUE(pol.area->calcularPlano());
        auto n = pol.area->dameNormal();
        EXPECT_NEAR(n->x, k.normal.x, 1e-6);
        EXPECT_NEAR(n->y, k.normal.y, 1e-6);
        EXPECT_NEAR(n->z, k.normal.z, 1e-6);
        EXPECT_NEAR(pol.area->dameArea(), k.area, 1e-6);
        EXPECT_GT(pol.area->calcularAreaConSigno(), 0.0);
        // Right-handed orthonormal frame, limits around the origin.
        const Vector3& ex = pol.area->dameEjeX();
        const Vector3& ey = pol.area->dameEjeY();
        EXPECT_NEAR(ex.modulo(), 1.0, 1e-6);
        EXPECT_NEAR(ey.modulo(), 1.0, 1e-6);
        EXPECT_NEAR(ex.productoEscalar(ey), 0.0, 1e-6);
        const Vector3 z = ex.productoVectorial(ey);
        EXPECT_NEAR(z.productoEscalar(*n), 1.0, 1e-6);
        const float* l = pol.area->dameLimites();
        EXPECT_LE(l[0], 0.0f);
        EXPECT_LE(l[1], 0.0f);
        EXPECT_GE(l[2], 0.0f);
        EXPECT_GE(l[3], 0.0f);
        // The robust plane agrees on proper outlines.
        Poligono otro({k.p});
        ASSERT_TRUE(otro.area->calcularPlanoRobusto());
        EXPECT_NEAR(otro.area->dameArea(), k.area, 1e-6);
    }
}

TEST(PoliArea, AreasConHuecos) {
    const Puntos unidad = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    const Puntos hueco1 = {{0.1f, 0.1f, 0}, {0.6f, 0.1f, 0}, {0.6f, 0.6f, 0}, {0.1f, 0.6f, 0}};
    // Holes are subtracted whatever their direction.
    const Puntos hueco2 = {{0.7f, 0.7f, 0}, {0.7f, 0.9f, 0}, {0.9f, 0.9f, 0}, {0.9f, 0.7f, 0}};
    struct Caso { const char* nombre; std::vector<Puntos> c; double area; };
    const Caso casos[] = {
        {"sin hueco", {unidad}, 1.0},
        {"un hueco de 0.25", {unidad, hueco1}, 0.75},
        {"dos huecos", {unidad, hueco1, hueco2}, 0.71},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        Poligono pol(k.c);
        ASSERT_TRUE(pol.area->calcularPlano());
        EXPECT_NEAR(pol.area->dameArea(), k.area, 1e-6);
    }
    // A hole not given makes the area 0 and contains nothing.
    PoliArea sinHueco(2);
    auto ext = contorno(unidad);
    sinHueco.ponContorno(0, ext.get());
    ASSERT_TRUE(sinHueco.calcularPlano());
    EXPECT_EQ(sinHueco.dameArea(), 0.0);
    EXPECT_FALSE(sinHueco.contienePunto(Point3(0.5f, 0.5f, 0)));
}

TEST(PoliArea, ContencionEstrictaYNo) {
    const Puntos hueco = {{1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {1, 3, 0}};
    Poligono pol({cuadrado4, hueco});
    ASSERT_TRUE(pol.area->calcularPlano());
    struct Caso { const char* nombre; Point3 p; bool contiene, estricto; };
    const Caso casos[] = {
        {"en el anillo", {0.5f, 2, 0}, true, true},
        {"en el hueco", {2, 2, 0}, false, false},
        {"en la arista del hueco", {2, 1, 0}, true, true},
        {"en un vertice del hueco", {1, 1, 0}, true, true},
        {"en la arista exterior", {4, 2, 0}, true, false},
        {"en un vertice exterior", {0, 0, 0}, true, false},
        {"fuera", {5, 2, 0}, false, false},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        EXPECT_EQ(pol.area->contienePunto(k.p), k.contiene);
        EXPECT_EQ(pol.area->contienePuntoEstricto(k.p, false), k.contiene);
        EXPECT_EQ(pol.area->contienePuntoEstricto(k.p, true), k.estricto);
    }
}

TEST(PoliArea, ContornosDegeneradosSeRechazan) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Caso { const char* nombre; Puntos p; bool plano, robusto; };
    const Caso casos[] = {
        {"vacio", {}, false, false},
        {"dos puntos", {{0, 0, 0}, {1, 0, 0}}, false, false},
        {"colineales", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, false, false},
        {"todos iguales", {{1, 1, 0}, {1, 1, 0}, {1, 1, 0}}, false, false},
        {"ultimo en la recta de la primera arista",
         {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {-1, 0, 0}}, false, true},
        // Only vertex 2 leaves the first edge's line: it still gives the plane.
        {"solo el vertice 2 fuera de la recta",
         {{0, 0, 0}, {2, 0, 0}, {1, 2, 0}, {-1, 0, 0}}, false, true},
        {"primer vertice repetido", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, false, false},
        {"infinitos", {{0, 0, 0}, {inf, 0, 0}, {inf, inf, 0}}, false, false},
        {"no numeros", {{nan, 0, 0}, {1, nan, 0}, {1, 1, nan}}, false, false},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        Poligono a({k.p});
        EXPECT_EQ(a.area->calcularPlano(), k.plano);
        Poligono b({k.p});
        EXPECT_EQ(b.area->calcularPlanoRobusto(), k.robusto);
        if (k.robusto) {
            auto n = b.area->dameNormal();
            EXPECT_NEAR(n->z, 1.0, 1e-6);
            EXPECT_GT(b.area->dameArea(), 0.0);
        }
        // Queries on a refused outline answer without crashing.
        b.area->contienePunto(Point3(0.5f, 0.5f, 0));
        int nU = -1, nV = -1;
        b.area->calcularMalla(10.0, nU, nV);
        EXPECT_GE(nU, 0);
        EXPECT_GE(nV, 0);
        b.area->dameCentro();
    }
    PoliArea sinContorno(1);
    EXPECT_FALSE(sinContorno.calcularPlano());
    EXPECT_FALSE(sinContorno.calcularPlanoRobusto());
    EXPECT_EQ(sinContorno.dameArea(), 0.0);
    int arista = 0;
    EXPECT_EQ(sinContorno.puntoInteriorArista(Point3(), arista), 0);
    EXPECT_FALSE(sinContorno.contienePunto(Point3()));
}

TEST(PoliArea, CoordenadasEnormesNoRompen) {
    const float g = 1e30f;
    Poligono pol({{{0, 0, 0}, {g, 0, 0}, {g, g, 0}, {0, g, 0}}});
    ASSERT_TRUE(pol.area->calcularPlano());
    EXPECT_NEAR(pol.area->dameArea() / 1e60, 1.0, 1e-5);
    int nU = -1, nV = -1;
    pol.area->calcularMalla(1.0, nU, nV);  // counts kept within int
    EXPECT_GT(nU, 0);
    EXPECT_GT(nV, 0);
    EXPECT_EQ(pol.area->contienePunto(Point3(g / 2, g / 2, 0)), true);
}

TEST(PoliArea, MallaDeUnRectangulo) {
    Poligono pol({{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}}});
    ASSERT_TRUE(pol.area->calcularPlano());
    int nU = 0, nV = 0;
    pol.area->calcularMalla(8.0, nU, nV);  // n = 16, a = 2.83
    EXPECT_EQ(nV, 2);
    EXPECT_EQ(nU, 5);
    for (int i = 0; i < nV; ++i) {
        for (int j = 0; j < nU; ++j) {
            SCOPED_TRACE(testing::Message() << i << "," << j);
            auto p = pol.area->damePuntoMalla(i, nV, j, nU);
            ASSERT_NE(p, nullptr);
            EXPECT_NEAR(p->x, (2 * j + 1) / 5.0, 1e-6);
            EXPECT_NEAR(p->y, (2 * i + 1) / 4.0, 1e-6);
            EXPECT_NEAR(p->z, 0.0, 1e-6);
        }
    }
    struct Caso { double densidad; int nU, nV; };
    const Caso casos[] = {
        {0.4, 0, 0},   // under one cell
        {1.0, 2, 1},   // n = 2, a = 1
        {0.75, 1, 1},  // n = 1, a = 0.71 < 1: one row of n
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.densidad);
        pol.area->calcularMalla(k.densidad, nU, nV);
        EXPECT_EQ(nU, k.nU);
        EXPECT_EQ(nV, k.nV);
    }
    EXPECT_EQ(pol.area->damePuntoMalla(0, 0, 0, 0), nullptr);
}

TEST(PoliArea, MallaMedidaDesdeElOrigen) {
    // The cells start at the first vertex, not at the lower limits: cells beyond the
    // outline give no point.
    Poligono pol({{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {-2, 2, 0}}});
    ASSERT_TRUE(pol.area->calcularPlano());
    const float* l = pol.area->dameLimites();
    EXPECT_FLOAT_EQ(l[0], -2.0f);
    EXPECT_FLOAT_EQ(l[1], 0.0f);
    EXPECT_FLOAT_EQ(l[2], 2.0f);
    EXPECT_FLOAT_EQ(l[3], 2.0f);
    auto dentro = pol.area->damePuntoMalla(0, 2, 0, 2);
    ASSERT_NE(dentro, nullptr);
    EXPECT_NEAR(dentro->x, 1.0, 1e-6);
    EXPECT_NEAR(dentro->y, 0.5, 1e-6);
    EXPECT_EQ(pol.area->damePuntoMalla(0, 2, 1, 2), nullptr);  // (3, 0.5) lies outside
}

TEST(PoliArea, Rayos) {
    Poligono pol({cuadrado2});
    ASSERT_TRUE(pol.area->calcularPlano());
    struct Caso {
        const char* nombre;
        Rayo r;
        bool choca;
        bool cortaPlano;
        double distancia;
    };
    const Caso casos[] = {
        {"de frente", {{1, 1, 5}, {0, 0, -1}}, true, true, 5.0},
        {"oblicuo", {{-1, 1, 3}, {0.6f, 0, -0.8f}}, true, true, 3.75},
        {"fuera del poligono", {{5, 5, 5}, {0, 0, -1}}, false, true, 5.0},
        {"direccion de longitud 0.9999", {{1, 1, 5}, {0, 0, -0.9999f}}, false, true, 5.0005},
        {"alejandose", {{1, 1, 5}, {0, 0, 1}}, false, false, 0.0},
        {"por detras", {{1, 1, -5}, {0, 0, 1}}, false, false, 0.0},
        {"paralelo", {{1, 1, 5}, {1, 0, 0}}, false, false, 0.0},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        Point3 p(-1, -1, -1);
        double d = -1;
        EXPECT_EQ(pol.area->intersectarRayo(k.r, p, d), k.choca);
        if (k.choca) {
            EXPECT_NEAR(d, k.distancia, 1e-5);
            EXPECT_NEAR(p.z, 0.0, 1e-5);
        }
        double d2 = -1;
        auto h = pol.area->intersectarPlano(k.r, d2);
        EXPECT_EQ(h != nullptr, k.cortaPlano);
        if (h) {
            EXPECT_NEAR(d2, k.distancia, 1e-4);
        }
    }
}

TEST(PoliArea, CoordenadasLocalesYCentro) {
    Poligono pol({{{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}}});
    ASSERT_TRUE(pol.area->calcularPlano());
    auto v = pol.area->aCoordenadasLocales(Vector3(1, 2, 3));
    EXPECT_NEAR(v->x, 1.0, 1e-6);   // along the first edge
    EXPECT_NEAR(v->y, 3.0, 1e-6);   // up the wall
    EXPECT_NEAR(v->z, -2.0, 1e-6);  // along the normal (0, -1, 0)
    auto c = pol.area->dameCentro();
    EXPECT_NEAR(c->x, 2.0, 1e-6);
    EXPECT_NEAR(c->y, 0.0, 1e-6);
    EXPECT_NEAR(c->z, 1.5, 1e-6);
    Poligono tri({{{0, 0, 0}, {3, 0, 0}, {0, 3, 0}}});
    auto ct = tri.area->dameCentro();
    EXPECT_NEAR(ct->x, 1.0, 1e-6);
    EXPECT_NEAR(ct->y, 1.0, 1e-6);
}

TEST(PoliArea, CoincidenPuntos) {
    EXPECT_TRUE(coincidenPuntos(1, 2, 3, 1, 2, 3));
    EXPECT_FALSE(coincidenPuntos(1, 2, 3, 1, 2, 3.0001f));
    double m, b;
    PLinea::calcularRecta(0, 1, 2, 5, m, b);
    EXPECT_DOUBLE_EQ(m, 2.0);
    EXPECT_DOUBLE_EQ(b, 1.0);
}

}  // namespace
