// What the window solar view shows around the window: the obstacle file in its own format
// and the horizon of an inclined window in the chart.
#include "climate/ObstaculosVentana.h"
#include "climate/VentanaSolar.h"

#include "common/prueba/DatosPrueba.h"
#include "common/prueba/Ficheros.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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
const std::array<V3, 4> rectangulo = {{{10, 5, 3}, {11.2, 5, 3}, {11.2, 5, 4}, {10, 5, 4}}};
const std::vector<std::vector<V3>> elementos = {
    {{8, 2, 2}, {13.2, 2, 2}, {13.2, 2, 5.5}, {8, 2, 5.5}},
    {{10, 4, 3}, {11, 4, 3}, {10.5, 4, 4}},
    {{10, 8, 3}, {11, 8, 3}, {11, 8, 4}, {10, 8, 4}},
};

}  // namespace

TEST(ObstaculosVentana, FicheroEnElMarcoDeLaVentana) {
    const std::string ruta = prueba::temporal("Objetos.dat");
    ASSERT_TRUE(ObstaculosVentana::escribir(ruta, rectangulo, elementos));
    EXPECT_EQ(prueba::leerBytes(ruta), prueba::leerBytes(prueba::datos("objetos/Objetos.dat")));
}

// Fixture files: a whole file, one cut inside a number, one whose first object has 201
// points, an empty one and a missing one.
TEST(ObstaculosVentana, FicherosDePrueba) {
    struct Caso { const char* fichero; std::vector<size_t> puntos; };
    const Caso casos[] = {
        {"objetos/Objetos.dat", {4, 3, 4}},
        {"objetos/truncado.dat", {4, 3}},
        {"objetos/grande.dat", {4}},
        {"objetos/vacio.dat", {}},
        {"objetos/no-existe.dat", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fichero);
        const std::vector<ObstaculoVentana> o = ObstaculosVentana::leer(prueba::datos(c.fichero));
        ASSERT_EQ(o.size(), c.puntos.size());
        for (size_t i = 0; i < o.size(); ++i) EXPECT_EQ(o[i].size(), c.puntos[i]);
    }
    const auto o = ObstaculosVentana::leer(prueba::datos("objetos/Objetos.dat"));
    EXPECT_EQ(o[0][2], (PuntoObstaculo{3.2f, -3, 2.5f}));
    const VentanaSolar v = ventana();
    EXPECT_EQ(v.proyectarObstaculo(o[0]).size(), 80u);   // in front
    EXPECT_TRUE(v.proyectarObstaculo(o[1]).empty());     // three points
    EXPECT_TRUE(v.proyectarObstaculo(o[2]).empty());     // inside the room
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


// The obstacles a window takes from the scene: the polygons of shades (7), far obstacles
// (39) and building shades (61), in list order, whatever their number of points; never the
// building's own surfaces, windows or the windows' overhangs and fins (54).
TEST(ObstaculosVentana, ReunirSoloLosSombreadores) {
    struct Caso { int tipo; bool obstaculo; };
    const Caso casos[] = {{1, false},  {2, false},  {3, false},  {4, false}, {5, false},
                          {6, false},  {7, true},   {8, false},  {39, true}, {40, false},
                          {41, false}, {42, false}, {54, false}, {55, false}, {61, true}};
    const std::vector<PuntoEscena> rect = {{10, 5, 3}, {11.2f, 5, 3}, {11.2f, 5, 4}, {10, 5, 4}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        // The polygon between two building shades, with as many points as its kind.
        const std::vector<PuntoEscena> puntos(size_t(3 + c.tipo % 3), PuntoEscena{float(c.tipo), -2, 1});
        const std::vector<PoligonoEscena> escena = {{61, {{1, 1, 1}, {2, 1, 1}, {2, 1, 2}}},
                                                    {c.tipo, puntos},
                                                    {61, {{3, 1, 1}, {4, 1, 1}, {4, 1, 2}, {3, 1, 2}}}};
        const ObstaculosEdificio r = ObstaculosVentana::reunir(rect, escena);
        EXPECT_EQ(r.rectangulo[1], (V3{11.2f, 5, 3}));
        EXPECT_EQ(r.rectangulo[3], (V3{10, 5, 4}));
        ASSERT_EQ(r.poligonos.size(), c.obstaculo ? 3u : 2u);
        EXPECT_EQ(r.poligonos.front().size(), 3u);
        EXPECT_EQ(r.poligonos.back().front(), (V3{3, 1, 1}));
        if (c.obstaculo) {
            ASSERT_EQ(r.poligonos[1].size(), puntos.size());
            EXPECT_EQ(r.poligonos[1][0], (V3{double(c.tipo), -2, 1}));
        }
    }
}

// A window whose rectangle is not yet placed gives no obstacle file, so the chart shows
// none, whatever the scene holds.
TEST(ObstaculosVentana, VentanaSinRectanguloNoEscribeObstaculos) {
    const std::vector<PoligonoEscena> escena = {{7, {{0, -5, 0}, {2, -5, 0}, {2, -5, 3}, {0, -5, 3}}}};
    for (size_t n : {0u, 2u, 3u}) {
        SCOPED_TRACE(n);
        const std::vector<PuntoEscena> rect(n, PuntoEscena{1, 0, 1});
        const ObstaculosEdificio r = ObstaculosVentana::reunir(rect, escena);
        EXPECT_EQ(r.poligonos.size(), 1u);
        const std::string ruta = prueba::temporal("ObjetosSinVentana.dat");
        EXPECT_FALSE(ObstaculosVentana::escribir(ruta, r.rectangulo, r.poligonos));
        EXPECT_TRUE(ObstaculosVentana::leer(ruta).empty());
    }
}
