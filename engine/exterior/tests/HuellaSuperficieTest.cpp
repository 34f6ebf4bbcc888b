#include "engine/exterior/HuellaSuperficie.h"

#include <gtest/gtest.h>

#include <memory>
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
