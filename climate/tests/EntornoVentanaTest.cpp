// What the window solar view shows around the window: the building's shading elements in
// the chart, the horizon of an inclined window and the marker of the building's Y axis.
#include "climate/Obstaculos.h"
#include "climate/VentanaSolar.h"

#include "common/prueba/DatosPrueba.h"
#include "common/prueba/Ficheros.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

const double gr = std::acos(-1.0) / 180.0;

using V3 = std::array<double, 3>;

VectorSol sol(double azimut, double altura) {
    return {float(std::sin(azimut * gr) * std::cos(altura * gr)), float(std::cos(azimut * gr) * std::cos(altura * gr)),
            float(std::sin(altura * gr))};
}

// A window of 1.2 x 1.0 m without devices, its glass 20 cm into the wall, facing `normal`.
VentanaSolar ventana(std::array<float, 3> normal = {0, 1, 0}) {
    std::array<float, 16> p = {120, 100, 0, 0, 0, 1.5707963f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20};
    VentanaSolar v;
    v.cargarVentana(p.data(), normal);
    v.construirModelo();
    v.situarObservador();
    return v;
}

// A vector of the sun frame (x west, y south, z up) in the window frame, as the view turns
// the sun's vectors.
V3 enVentana(const VentanaSolar& v, const VectorSol& w) {
    std::array<float, 3> luz{};
    v.direccionLuz(w, luz);
    return {-luz[0], -luz[1], -luz[2]};
}

double punto(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

V3 unitario(V3 a) {
    const double l = std::sqrt(punto(a, a));
    for (double& c : a) c /= l;
    return a;
}

V3 aplicar(const std::array<double, 16>& m, const V3& p) {
    V3 r{};
    for (size_t i = 0; i < 3; ++i) r[i] = m[4 * i] * p[0] + m[4 * i + 1] * p[1] + m[4 * i + 2] * p[2] + m[4 * i + 3];
    return r;
}

bool dentro(const std::vector<PuntoCarta>& poligono, const PuntoCarta& q) {
    bool d = false;
    for (size_t i = 0, j = poligono.size() - 1; i < poligono.size(); j = i++) {
        const PuntoCarta& a = poligono[i];
        const PuntoCarta& b = poligono[j];
        if ((a.v > q.v) != (b.v > q.v) && q.u < (b.u - a.u) * (q.v - a.v) / (b.v - a.v) + a.u) d = !d;
    }
    return d;
}

double distanciaALinea(const std::vector<PuntoCarta>& linea, const PuntoCarta& q) {
    double mejor = 1e30;
    for (size_t i = 0; i + 1 < linea.size(); ++i) {
        const double ux = linea[i + 1].u - linea[i].u, uy = linea[i + 1].v - linea[i].v;
        double t = ((q.u - linea[i].u) * ux + (q.v - linea[i].v) * uy) / (ux * ux + uy * uy);
        t = std::clamp(t, 0.0, 1.0);
        mejor = std::min(mejor, std::hypot(q.u - linea[i].u - t * ux, q.v - linea[i].v - t * uy));
    }
    return mejor;
}

// The window of the fixtures in building coordinates (x east, y north): 1.2 x 1.0 m in a
// south wall at y = 5; a neighbour's wall 3 m in front, from 2 m left of the window to 2 m
// right of it and up to 2.5 m above the sill; a triangle; a panel inside the room.
const std::array<Point3, 4> rectangulo = {Point3(10, 5, 3), Point3(11.2f, 5, 3), Point3(11.2f, 5, 4), Point3(10, 5, 4)};
const std::vector<std::vector<Point3>> elementos = {
    {Point3(8, 2, 2), Point3(13.2f, 2, 2), Point3(13.2f, 2, 5.5f), Point3(8, 2, 5.5f)},
    {Point3(10, 4, 3), Point3(11, 4, 3), Point3(10.5f, 4, 4)},
    {Point3(10, 8, 3), Point3(11, 8, 3), Point3(11, 8, 4), Point3(10, 8, 4)},
};

}  // namespace

TEST(Obstaculos, FicheroEnElMarcoDeLaVentana) {
    const std::string ruta = prueba::temporal("Objetos.dat");
    ASSERT_TRUE(escribirObstaculos(ruta, rectangulo, elementos));
    EXPECT_EQ(prueba::leerBytes(ruta), prueba::leerBytes(prueba::datos("objetos/Objetos.dat")));
    const std::vector<Obstaculo> leidos = leerObstaculos(ruta);
    ASSERT_EQ(leidos.size(), 3u);
    EXPECT_EQ(leidos[0][2], (std::array<float, 3>{3.2f, -3, 2.5f}));
}

TEST(Obstaculos, RectanguloSinLadoNoEscribeNada) {
    const std::string ruta = prueba::temporal("SinLado.dat");
    std::filesystem::remove(ruta);
    struct Caso { const char* que; std::array<Point3, 4> r; };
    const Caso casos[] = {
        {"sin anchura", {Point3(10, 5, 3), Point3(10, 5, 3), Point3(10, 5, 4), Point3(10, 5, 4)}},
        {"sin altura", {Point3(10, 5, 3), Point3(11, 5, 3), Point3(11, 5, 3), Point3(10, 5, 3)}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        EXPECT_FALSE(escribirObstaculos(ruta, c.r, elementos));
        EXPECT_FALSE(std::filesystem::exists(ruta));
    }
}

// A broken file keeps the complete objects before the break and never stops the view.
TEST(Obstaculos, FicherosRotos) {
    struct Caso { const char* fichero; std::vector<size_t> puntos; };
    const Caso casos[] = {
        {"objetos/Objetos.dat", {4, 3, 4}},
        {"objetos/truncado.dat", {4, 3}},
        {"objetos/grande.dat", {4}},   // 201 points are read past
        {"objetos/vacio.dat", {}},
        {"objetos/no-existe.dat", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fichero);
        const std::vector<Obstaculo> o = leerObstaculos(prueba::datos(c.fichero));
        ASSERT_EQ(o.size(), c.puntos.size());
        for (size_t i = 0; i < o.size(); ++i) EXPECT_EQ(o[i].size(), c.puntos[i]);
    }
    const std::vector<Obstaculo> grande = leerObstaculos(prueba::datos("objetos/grande.dat"));
    EXPECT_EQ(grande[0][1], (std::array<float, 3>{3.2f, -3, -1}));
}

// Only quadrilaterals with a point in front of the glass are drawn.
TEST(Obstaculos, SoloCuadrilaterosDelante) {
    const VentanaSolar v = ventana();
    const auto dibujados = v.proyectarObstaculos(leerObstaculos(prueba::datos("objetos/Objetos.dat")));
    ASSERT_EQ(dibujados.size(), 1u);
    EXPECT_EQ(dibujados[0].size(), 80u);
}

// The neighbour's wall hides the sun exactly while the sun is lower than the wall's top
// seen from the glass in the sun's azimuth: atan(200 cos(azimuth) / 320), 200 cm from the
// centre of the glass to the top and 320 cm from the glass to the wall.
TEST(Obstaculos, TapaAlSolPorDebajoDeSuAlturaAngular) {
    const VentanaSolar v = ventana();
    const auto dibujados = v.proyectarObstaculos(leerObstaculos(prueba::datos("objetos/Objetos.dat")));
    ASSERT_EQ(dibujados.size(), 1u);
    for (double azimut : {0.0, 25.0, -30.0}) {
        const double altura = std::atan(200 * std::cos(azimut * gr) / 320) / gr;
        for (double margen : {-1.0, 1.0}) {
            SCOPED_TRACE(std::to_string(azimut) + " " + std::to_string(altura + margen));
            std::array<float, 3> luz{};
            ASSERT_TRUE(v.direccionLuz(sol(azimut, altura + margen), luz));
            EXPECT_EQ(dentro(dibujados[0], v.proyectarSol(luz)), margen < 0);
        }
    }
}

// The edge of the ground in the chart is the horizon: a sun on the horizon lands on it,
// and where the horizon meets the plane of the glass (incidence 90 degrees) it reaches the
// rim of the chart.
TEST(HorizonteVentanaInclinada, EnLaCarta) {
    struct Caso { const char* que; std::array<float, 3> normal; };
    const Caso casos[] = {
        {"sur, 30 hacia arriba", {0, 0.866025f, 0.5f}},
        {"sur, 60 hacia arriba", {0, 0.5f, 0.866025f}},
        {"este, 20 hacia abajo", {-0.939693f, 0, -0.34202f}},
        {"suroeste, 45 hacia arriba", {0.5f, 0.5f, 0.707107f}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const VentanaSolar v = ventana(c.normal);
        const std::vector<PuntoCarta> suelo = v.proyectarSuelo();
        const std::vector<PuntoCarta> arco(suelo.begin() + 40, suelo.begin() + 60);
        const double azimutNormal = std::atan2(c.normal[0], c.normal[1]) / gr;
        for (double a = -75; a <= 75; a += 15) {
            SCOPED_TRACE(a);
            const VectorSol s = sol(azimutNormal + a, 0);
            const V3 t = enVentana(v, s);
            std::array<float, 3> luz = {float(-t[0]), float(-t[1]), float(-t[2])};
            EXPECT_LT(distanciaALinea(arco, v.proyectarSol(luz)), 4.0);
        }
        for (double a : {-90.0, 90.0}) {
            const V3 t = enVentana(v, sol(azimutNormal + a, 0));
            EXPECT_NEAR(t[1], 0, 1e-3);   // in the plane of the glass
            const PuntoCarta q = v.proyectarSol({float(-t[0]), float(-t[1]), float(-t[2])});
            EXPECT_NEAR(std::hypot(q.u, q.v), 1000, 1.0);
        }
        EXPECT_NEAR(std::hypot(arco.back().u, arco.back().v), 1000, 1.0);
    }
}

// In the 3D view the horizon is a level plane through the top edge of the wall patch of a
// window facing up, and through its bottom edge for one facing down.
TEST(HorizonteVentanaInclinada, PlanoHorizontalEnLaVista) {
    struct Caso { const char* que; std::array<float, 3> normal; bool arriba; };
    const Caso casos[] = {
        {"sur, 30 hacia arriba", {0, 0.866025f, 0.5f}, true},
        {"oeste, 60 hacia arriba", {0.5f, 0, 0.866025f}, true},
        {"sur, 20 hacia abajo", {0, 0.939693f, -0.34202f}, false},
        {"noreste, 45 hacia abajo", {-0.5f, -0.5f, -0.707107f}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const VentanaSolar v = ventana(c.normal);
        const auto h = v.dameHorizonte();
        ASSERT_EQ(h.size(), 4u);
        const V3 vertical = enVentana(v, {0, 0, 1});
        const float z = float(c.arriba ? v.dameCotaSuperior() : v.dameCotaSuelo());
        EXPECT_FLOAT_EQ(h[0][2], z);
        EXPECT_FLOAT_EQ(h[1][2], z);
        EXPECT_NEAR(h[1][0] - h[0][0], 120 + 2 * v.dameMargen(), 1e-3);
        for (int k : {2, 3}) {
            const V3 lado = unitario({h[size_t(k)][0] - h[size_t(3 - k)][0], h[size_t(k)][1] - h[size_t(3 - k)][1],
                                      h[size_t(k)][2] - h[size_t(3 - k)][2]});
            EXPECT_NEAR(punto(lado, vertical), 0, 1e-3);
        }
    }
    EXPECT_TRUE(ventana({0, 1, 0}).dameHorizonte().empty());
}

// The arrow of the Y marker lies level and points along the building's Y axis (north for a
// building not turned), whatever way the window faces; the cross lies in the arrow's plane.
TEST(IndicadorY, FlechaHaciaElNorte) {
    struct Caso { const char* que; std::array<float, 3> normal; };
    const Caso casos[] = {
        {"sur", {0, 1, 0}},
        {"este", {-1, 0, 0}},
        {"oeste", {1, 0, 0}},
        {"norte", {0, -1, 0}},
        {"suroeste", {0.707107f, 0.707107f, 0}},
        {"sur, 30 hacia arriba", {0, 0.866025f, 0.5f}},
        {"este, 45 hacia arriba", {-0.707107f, 0, 0.707107f}},
        {"sur, 20 hacia abajo", {0, 0.939693f, -0.34202f}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const VentanaSolar v = ventana(c.normal);
        const auto flecha = v.dameFlechaY();
        const auto m = v.matrizIndicadorY(VentanaSolar::FLECHA);
        const V3 a = aplicar(m, flecha[0]), b = aplicar(m, flecha[1]), punta = aplicar(m, flecha[4]);
        const V3 base = {(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2};   // middle of the tail
        const V3 direccion = unitario({punta[0] - base[0], punta[1] - base[1], punta[2] - base[2]});
        const V3 norte = unitario(enVentana(v, {0, -1, 0}));
        for (size_t j = 0; j < 3; ++j) EXPECT_NEAR(direccion[j], norte[j], 2e-3) << j;
        const auto cruz = v.dameCruzY();
        const auto mc = v.matrizIndicadorY(VentanaSolar::CRUZ);
        const V3 vertical = enVentana(v, {0, 0, 1});
        for (size_t i = 0; i < 2; ++i) {
            const V3 a = aplicar(mc, cruz[2 * i]), b = aplicar(mc, cruz[2 * i + 1]);
            EXPECT_NEAR(punto(unitario({b[0] - a[0], b[1] - a[1], b[2] - a[2]}), vertical), 0, 2e-3);
        }
    }
}
