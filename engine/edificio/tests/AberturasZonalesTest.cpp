#include "PruebasEdificio.h"

#include "engine/edificio/AberturasZonales.h"
#include "engine/flujos/Domain.h"

using namespace holva;

namespace {

Point3 mas(const Point3& p, const Point3& q, double f) {
    return Point3(float(p.x + f * (q.x - p.x)), float(p.y + f * (q.y - p.y)), float(p.z + f * (q.z - p.z)));
}

double distancia(const Point3& p, const Point3& q) {
    return std::sqrt(std::pow(double(q.x) - p.x, 2) + std::pow(double(q.y) - p.y, 2) + std::pow(double(q.z) - p.z, 2));
}

}  // namespace

// An opening `a` along and `b` up a wall lies in the wall's plane where its corners put
// it: first corner + a along the base side + b along the rising side, whatever the
// route, tilt, own polygon or turn of the building.
TEST(AberturasZonales, PuntoEnMuroEntreSusEsquinas) {
    struct Caso {
        const char* nombre;
        std::string espacio, registro;
        float azimut, xRef;
    };
    const Caso casos[] = {
        {"pared en SPACE-V2", "", "LOCATION = SPACE-V2", noDado, noDado},
        {"pared inclinada", "", "LOCATION = SPACE-V2\nTILT = 60", noDado, noDado},
        {"anchura y azimut propios", "", "X = 1\nY = 1\nWIDTH = 2\nAZIMUTH = 0", noDado, noDado},
        {"edificio girado 30", "", "LOCATION = SPACE-V3\nTILT = 80", 30, 10},
        {"espacio girado", "AZIMUTH = 60\nX = 2", "LOCATION = SPACE-V4", noDado, noDado},
        {"poligono propio", "", "POLYGON = \"PR\"\nLOCATION = SPACE-V1\nTILT = 90", noDado, noDado},
        {"poligono propio inclinado y girado", "", "POLYGON = \"PR\"\nLOCATION = SPACE-V2\nTILT = 70", 45, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EscenaPrueba e(descripcionPrueba("", c.espacio, "\"M\" = EXTERIOR-WALL\n" + c.registro + "\n ..\n"), c.azimut,
                       c.xRef);
        GeometriaCerramiento m = e.elemento("EXTERIOR-WALL", "\"M\"");
        const std::vector<Point3>& v = m.enEdificio;
        ASSERT_EQ(v.size(), 4u);
        const double a = 0.6, b = 0.7;
        const Point3 base = mas(v[0], v[1], a / distancia(v[0], v[1]));
        const Point3 esperado = mas(base, Point3(base.x + v[3].x - v[0].x, base.y + v[3].y - v[0].y,
                                                 base.z + v[3].z - v[0].z),
                                    b / distancia(v[0], v[3]));
        esperarPuntos({puntoEnMuro(m, a, b)}, {esperado});
    }
}

// The worked point of a tilted wall: 60 degrees on the east side of the 4 x 3 space, 1 m
// along from (4, 0) and 2 m up its slope leans 1 m into the room.
TEST(AberturasZonales, MuroInclinadoAMano) {
    EscenaPrueba e(descripcionPrueba("", "", "\"M\" = EXTERIOR-WALL\nLOCATION = SPACE-V2\nTILT = 60\n ..\n"));
    GeometriaCerramiento m = e.elemento("EXTERIOR-WALL", "\"M\"");
    esperarPuntos({puntoEnMuro(m, 1, 2)}, {Point3(3, 1, float(2 * std::sin(60 * 0.017453292)))});
}

// On a polygon element: along its first side, then up, or across the side in the plane of
// a horizontal (TOP or BOTTOM) element; a degenerate outline gives its first vertex.
TEST(AberturasZonales, PuntoEnPoligono) {
    struct Caso {
        const char* nombre;
        std::string lado;
        std::vector<Point3> vertices;
        Point3 esperado;
    };
    const Caso casos[] = {
        {"panel vertical", "SPACE-V2", {{4, 0, 0}, {4, 3, 0}, {4, 3, 2}, {4, 0, 2}}, {4, 1, 0.5f}},
        {"panel de techo", "TOP", {{0, 0, 2.5f}, {4, 0, 2.5f}, {4, 3, 2.5f}, {0, 3, 2.5f}}, {1, 0.5f, 2.5f}},
        {"techo girado", "TOP", {{1, 1, 2}, {1, 3, 2}, {-2, 3, 2}, {-2, 1, 2}}, {0.5f, 2, 2}},
        {"lado nulo", "TOP", {{1, 1, 2}, {1, 1, 2}, {0, 0, 2}}, {1, 1, 2}},
        {"un vertice", "none", {{1, 2, 3}}, {1, 2, 3}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        esperarPuntos({puntoEnPoligono(c.lado, c.vertices, 1, 0.5)}, {c.esperado});
    }
}

// The room's frame and size from an outline: origin at its first vertex, x along its
// first side, length and width its first two straight runs.
TEST(AberturasZonales, PlantaDeLaSala) {
    const float c = std::cos(30 * 0.017453292f), s = std::sin(30 * 0.017453292f);
    auto girado = [&](float x, float y) { return Point3(c * x - s * y + 7, s * x + c * y - 1, 3); };
    struct Caso {
        const char* nombre;
        std::vector<Point3> contorno;
        float coseno, seno, largo, ancho;
    };
    const Caso casos[] = {
        {"caja", {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}}, 1, 0, 4, 3},
        {"primer lado partido", {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}}, 1, 0, 4, 3},
        {"vertice repetido", {{0, 0, 0}, {0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}}, 1, 0, 4, 3},
        {"en L", {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 2, 0}, {2, 3, 0}, {0, 3, 0}}, 1, 0, 4, 2},
        {"girada 30", {girado(0, 0), girado(2, 0), girado(4, 0), girado(4, 3), girado(0, 3)}, c, s, 4, 3},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        Domain d;
        medirPlantaZona(d, k.contorno);
        esperarPuntos({Point3(d.origin[0], d.origin[1], d.origin[2])}, {k.contorno[0]});
        EXPECT_NEAR(d.axisCos, k.coseno, 1e-6);
        EXPECT_NEAR(d.axisSin, k.seno, 1e-6);
        EXPECT_NEAR(d.Lx, k.largo, 1e-5);
        EXPECT_NEAR(d.Ly, k.ancho, 1e-5);
    }
}

// Only the quoted name of the wall a room names, and never "none".
TEST(AberturasZonales, NombraElemento) {
    EXPECT_TRUE(nombraElemento("\"Oeste\"", "\"Oeste\""));
    EXPECT_TRUE(nombraElemento("Oeste", "\"Oeste\""));
    EXPECT_FALSE(nombraElemento("\"Oeste\"", "\"Oeste 2\""));
    EXPECT_FALSE(nombraElemento(Domain::sinMuro, "\"none\""));
}
