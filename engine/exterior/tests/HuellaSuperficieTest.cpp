#include "engine/exterior/HuellaSuperficie.h"
#include "engine/exterior/IndiceRecinto.h"
#include "engine/exterior/Mattrix.h"
#include "GeometriaPrueba.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace holva;

namespace {

// A polygon of the given vertices under a criterion, its plane computed.
struct Poligono {
    PLinea linea;
    PoliArea area;

    Poligono(const std::vector<Space3>& vertices, const CriterioGeometria& criterio)
        : linea(int(vertices.size())), area(1, criterio) {
        for (int i = 0; i < int(vertices.size()); ++i) linea.ponPunto(i, vertices[size_t(i)]);
        area.ponContorno(0, &linea);
        area.calcularPlano();
    }
};

}  // namespace

// Wherever the footprint rules a point out, the polygon's own test puts it outside: on a
// grid of points in the plane around walls, roofs and an L, under the engine's and the
// editor's criteria, with a vertex off the plane and with the points lifted off it.
TEST(HuellaSuperficie, DescartaSoloLoQueElPoligonoDejaFuera) {
    struct Caso {
        const char* nombre;
        std::vector<Space3> vertices;
        CriterioGeometria criterio;
    };
    const Caso casos[] = {
        {"muro motor", {{0, 0, 0}, {4, 0, 0}, {4, 0, 2.7f}, {0, 0, 2.7f}}, CriterioGeometria::motor()},
        {"cubierta inclinada motor", {{0, 0, 3}, {6, 0, 3}, {6, 4, 5}, {0, 4, 5}}, CriterioGeometria::motor()},
        {"L editor", {{0, 0, 0}, {5, 0, 0}, {5, 2, 0}, {2, 2, 0}, {2, 6, 0}, {0, 6, 0}}, CriterioGeometria::editor()},
        {"vertice fuera del plano", {{0, 0, 0}, {4, 0, 0}, {4, 3, 0.008f}, {0, 3, 0}}, CriterioGeometria::motor()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const Poligono p(c.vertices, c.criterio);
        const HuellaSuperficie huella(p.area);
        const Vector3d o(p.area.dameOrigen()), u(p.area.dameEjeX()), v(p.area.dameEjeY());
        const Vector3 normal = *p.area.dameNormal();
        int descartados = 0, dentro = 0;
        for (int a = -40; a <= 120; ++a)
            for (int b = -40; b <= 120; ++b)
                for (double altura : {0.0, 1e-5, -0.004}) {
                    const Vector3d q = o + u * (a * 0.0625 - 0.013) + v * (b * 0.0625 + 0.007) +
                                       Vector3d(normal) * altura;
                    const Point3 punto(float(q.x), float(q.y), float(q.z));
                    const bool contiene = p.area.contienePunto(punto);
                    dentro += contiene;
                    if (!huella.descarta(punto)) continue;
                    ++descartados;
                    ASSERT_FALSE(contiene) << a << " " << b << " " << altura;
                }
        EXPECT_GT(descartados, 500);
        EXPECT_GT(dentro, 1000);
    }
}

// Points the footprint must leave to the polygon: inside, on an edge, just off an edge,
// within the reach of the editor's edge tolerance (which the polygon counts as its own)
// and near a polygon whose vertex lies off its plane; the same points farther out are
// ruled out.
TEST(HuellaSuperficie, DejaAlPoligonoLosPuntosCercanos) {
    const Poligono motor({{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}}, CriterioGeometria::motor());
    const Poligono editor({{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}}, CriterioGeometria::editor());
    const Poligono torcido({{0, 0, 0}, {4, 0, 0}, {4, 3, 0.01f}, {0, 3, 0}}, CriterioGeometria::motor());
    struct Caso {
        const char* nombre;
        const Poligono& poligono;
        Point3 punto;
        bool descarta;
    };
    const Caso casos[] = {
        {"dentro", motor, {2, 0, 1.5f}, false},
        {"en la arista", motor, {2, 0, 0}, false},
        {"junto a la arista", motor, {2, 0, -1e-7f}, false},
        {"lejos de la arista", motor, {2, 0, -0.01f}, true},
        {"al alcance de la tolerancia", editor, {2, 0, -0.1f}, false},
        {"fuera de su alcance", editor, {2, 0, -1.3f}, true},
        {"cerca del torcido", torcido, {2, -1, 0}, false},
        {"lejos del torcido", torcido, {2, -5, 0}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(HuellaSuperficie(c.poligono.area).descarta(c.punto), c.descarta);
    }
    // The editor counts the point within its tolerance as its own.
    EXPECT_TRUE(editor.area.contienePunto(Point3(2, 0, -0.1f)));
    // A footprint of no polygon rules nothing out.
    EXPECT_FALSE(HuellaSuperficie().descarta(Point3(1e6f, 0, 0)));
}

// A direction whose rays from a box all skip a polygon: none of them hits it, on a plot
// of boxes and shades for every direction of the sunlit tables of some of its surfaces.
TEST(HuellaSuperficie, HazDescartadoNoToca) {
    prueba::Poligonos p;
    prueba::anadirBarrio(p, 8, 10, 7);
    const IndiceRecinto recinto(p.todasConstantes());
    Mattrix m;
    m.ponRecinto(recinto);
    int descartados = 0, tocados = 0;
    for (int s : {0, 2, 4, 17, 41, 44}) {
        const PoliArea& sup = *p.todas()[size_t(s)];
        std::vector<Point3> origenes;
        for (int a = 0; a < 6; ++a)
            for (int c = 0; c < 6; ++c) origenes.push_back(*sup.damePuntoMalla(c, 6, a, 6));
        const IndiceRecinto::Caja caja = IndiceRecinto::cajaDe(origenes);
        for (const PoliArea* f : p.todasConstantes()) {
            if (f == &sup) continue;
            const HuellaSuperficie huella(*f);
            for (int i = 0; i < 7; ++i)
                for (int j = 0; j < 11; ++j) {
                    const Vector3 d = m.direccion(i, j, s);
                    const bool descartado = huella.descartaHaz(caja.min, caja.max, d);
                    descartados += descartado;
                    for (const Point3& o : origenes) {
                        Point3 punto;
                        double distancia;
                        const bool toca = f->intersectarRayo({o, d}, punto, distancia);
                        tocados += toca;
                        ASSERT_FALSE(descartado && toca) << s << " " << i << " " << j;
                    }
                }
        }
    }
    EXPECT_GT(descartados, 10000);
    EXPECT_GT(tocados, 100);
}

// Rays the footprint must leave to the polygon, an engine slab 3 m up over y 0 .. 5 m,
// facing down: some of them hit it, their direction is of no unit length (the plane test
// stops the run), they run along its normal, or they meet the plane just off its edge;
// the same rays farther off the edge skip it.
TEST(HuellaSuperficie, HazQueDebePreguntarse) {
    const Poligono losa({{0, 5, 3}, {4, 5, 3}, {4, 0, 3}, {0, 0, 3}}, CriterioGeometria::motor());
    const HuellaSuperficie huella(losa.area);
    const double inclinado = 1.0 / std::sqrt(1.0 + 0.002 * 0.002);
    const Vector3 subida(0, float(-0.002 * inclinado), float(inclinado));
    struct Caso {
        const char* nombre;
        Point3 desde, hasta;
        Vector3 direccion;
        bool descarta;
    };
    const Caso casos[] = {
        {"la tocan", {1, -1, 1}, {2, -1, 2}, Vector3(0, 0.6f, 0.8f), false},
        {"no unitaria", {1, -3, 1}, {2, -3, 2}, Vector3(0, 0, 2), false},
        {"por la normal", {1, -3, 1}, {2, -3, 2}, Vector3(0, 0, 1), false},
        {"junto a la arista", {1, 0.0039998f, 1}, {1, 0.0039998f, 1}, subida, false},
        {"lejos de la arista", {1, -0.001f, 1}, {1, -0.001f, 1}, subida, true},
        {"de espaldas", {1, 1, 1}, {2, 2, 2}, Vector3(0, 0.6f, -0.8f), true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const float min[3] = {c.desde.x, c.desde.y, c.desde.z}, max[3] = {c.hasta.x, c.hasta.y, c.hasta.z};
        EXPECT_EQ(huella.descartaHaz(min, max, c.direccion), c.descarta);
    }
    Point3 punto;
    double distancia;
    EXPECT_TRUE(losa.area.intersectarRayo({Point3(1.5f, -1, 1.5f), Vector3(0, 0.6f, 0.8f)}, punto, distancia));
    EXPECT_FALSE(losa.area.intersectarRayo({Point3(1, 0.0039998f, 1), subida}, punto, distancia));
}

// Rays that graze an edge, near the origin and 180 m out: a slab facing down, a wall
// across a facade and a slanted roof, each met at a low angle at points on an edge and
// just either side of it. No ray the polygon takes is ever ruled out, and 1 cm off the
// edge of a plane square to an axis the rays are ruled out as far out as near.
TEST(HuellaSuperficie, HazRozandoLaAristaLejosDelOrigen) {
    const double bajo = 2.0 * 3.14159265358979 / 180.0;   // rad
    const Vector3d alzado = Vector3d(0, -std::cos(bajo), std::sin(bajo));
    const Vector3d rasante = Vector3d(std::cos(bajo) * 0.6, -std::cos(bajo) * 0.8, std::sin(bajo));
    struct Caso {
        const char* nombre;
        std::vector<Vector3d> vertices;   // from the shift
        int desde, hasta;                 // the edge on y = shift, of the facade
        Vector3d direccion;               // unit
        bool enEje;                       // plane square to an axis
    };
    const Caso casos[] = {
        {"losa hacia abajo", {{0, 5, 3}, {4, 5, 3}, {4, 0, 3}, {0, 0, 3}}, 2, 3, alzado, true},
        {"muro de espaldas a la fachada", {{2, 0, 0}, {2, 0, 3}, {2, 5, 3}, {2, 5, 0}}, 0, 1, rasante, true},
        {"cubierta inclinada", {{0, 0, 3}, {0, 5, 5}, {4, 5, 5}, {4, 0, 3}}, 3, 0, alzado, false},
    };
    for (const Caso& c : casos)
        for (double desplazamiento : {0.0, 180.0}) {
            SCOPED_TRACE(std::string(c.nombre) + " a " + std::to_string(desplazamiento) + " m");
            const Vector3d corrido(desplazamiento, desplazamiento, desplazamiento);
            std::vector<Space3> vertices;
            for (const Vector3d& v : c.vertices) {
                const Vector3d w = v + corrido;
                vertices.emplace_back(float(w.x), float(w.y), float(w.z));
            }
            const Poligono p(vertices, CriterioGeometria::motor());
            const HuellaSuperficie huella(p.area);
            const Vector3 d(float(c.direccion.x), float(c.direccion.y), float(c.direccion.z));
            // Points along the edge, and off it out of the polygon.
            const Vector3d a = c.vertices[size_t(c.desde)] + corrido, b = c.vertices[size_t(c.hasta)] + corrido;
            const Vector3d fuera = Vector3d(0, -1, 0);
            int tocan = 0;
            for (double t : {0.1, 0.5, 0.9})
                for (double margen : {-1e-6, 0.0, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2}) {
                    const Vector3d q = a + (b - a) * t + fuera * margen;
                    for (double distancia : {0.5, 4.0, 30.0}) {
                        const Vector3d o = q - Vector3d(d) * distancia;
                        const Point3 origen(float(o.x), float(o.y), float(o.z));
                        const float caja[3] = {origen.x, origen.y, origen.z};
                        Point3 punto;
                        double recorrido;
                        const bool toca = p.area.intersectarRayo({origen, d}, punto, recorrido);
                        const bool descarta = huella.descartaHaz(caja, caja, d);
                        tocan += toca;
                        ASSERT_FALSE(toca && descarta) << t << " " << margen << " " << distancia;
                        if (c.enEje && margen == 1e-2) {
                            EXPECT_TRUE(descarta) << t << " " << distancia;
                        }
                    }
                }
            EXPECT_GE(tocan, 9);
        }
}
