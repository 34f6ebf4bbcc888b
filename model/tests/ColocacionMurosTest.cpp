// A space's generated walls stand on the space's placed contour, whatever moves the
// space: its own origin and azimuth, a floor vertex it is referred to, the floor's
// origin and rotation, and the building's angle and offsets.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "EntornoSuperficies.h"

namespace {

using namespace prueba;

// Distance in plan from p to the segment a-b.
double distanciaASegmento(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// The plan points of a space's contour, then those of each of its surfaces.
EntornoSuperficies::Puntos puntosEnPlanta(Espacio* e) {
    EntornoSuperficies::Puntos r = EntornoSuperficies::contorno(e);
    for (int h = 0; h < e->dameNumeroHijos(); ++h)
        if (auto* m = dynamic_cast<Muro*>(e->dameHijo(h)))
            for (int k = 0; k < m->dameNumeroVertices(); ++k) {
                float x, y, z;
                m->dameVertice(k, x, y, z);
                r.push_back({x, y});
            }
    return r;
}

struct Caso {
    const char* nombre;
    float plantaX, plantaY, plantaAzimut, plantaZ;
    float edificioAngulo, xRef, yRef;
    const char* origen;                          // the space's "Origen"
    const char* x; const char* y; const char* azimut;   // the space's, nullptr when not given
    float espacioZ;
};

const Caso kCasos[] = {
    {"sin desplazamientos", 0, 0, 0, 0, 0, 0, 0, "Ninguno", nullptr, nullptr, nullptr, 0},
    {"planta desplazada, sin origen", 20, 12, 0, 0, 0, 0, 0, "Ninguno", nullptr, nullptr, nullptr, 0},
    {"planta girada, sin origen", 0, 0, 30, 0, 0, 0, 0, "Ninguno", nullptr, nullptr, nullptr, 0},
    {"planta desplazada y girada, sin origen", 20, 12, 30, 3, 0, 0, 0, "Ninguno", "3", "4", "15", 0.5f},
    {"origen vacio", 20, 12, 30, 0, 0, 0, 0, "", "1", nullptr, nullptr, 0},
    {"vertice 2 de la planta", 20, 12, 30, 3, 0, 0, 0, "PLNTA-V2", nullptr, nullptr, nullptr, 0},
    {"vertice 2 con azimut y X propios", 20, 12, 30, 0, 0, 0, 0, "PLNTA-V2", "1", nullptr, "10", 0},
    {"ultimo vertice de la planta", 20, 12, 30, 0, 0, 0, 0, "PLNTA-V4", nullptr, nullptr, nullptr, 0},
    {"origen de planta", 20, 12, 30, 0, 0, 0, 0, "PLNTA-SPACE", nullptr, nullptr, nullptr, 0},
    {"origen de planta escrito", 20, 12, 30, 0, 0, 0, 0, "FLOOR-SPACE", "2", "2", nullptr, 0},
    {"vertice 0", 20, 12, 30, 0, 0, 0, 0, "PLNTA-V0", "2", "1", "20", 0},
    {"edificio girado, sin origen", 20, 12, 30, 0, 25, 5, -3, "Ninguno", "3", "4", "15", 0},
    {"edificio girado, vertice 3", 20, 12, 30, 6, 25, 5, -3, "PLNTA-V3", nullptr, nullptr, nullptr, 1},
    {"edificio girado, planta sin giro", 7, 0, 0, 0, 40, 0, 0, "PLNTA-V1", nullptr, "1", nullptr, 0},
};

class ColocacionMurosTest : public EntornoSuperficies {
protected:
    // The case's building and floor, and on the floor an L-shaped space (six edges in four
    // directions) placed as the case says.
    std::pair<Planta*, Espacio*> espacioDelCaso(const Caso& c, const std::string& sufijo) {
        colocarEdificio(c.edificioAngulo, c.xRef, c.yRef);
        Planta* p = nuevaPlanta("P" + sufijo, {{1, -2}, {20, 0}, {22, 15}, {-3, 12}}, c.plantaZ);
        p->ponTexto("X", std::to_string(c.plantaX));
        p->ponTexto("Y", std::to_string(c.plantaY));
        p->ponTexto("Azimuth", std::to_string(c.plantaAzimut));
        p->calcularContorno();
        pol("E" + sufijo + "_Pol", {{0, 0}, {6, 0}, {6, 3}, {3, 3}, {3, 5}, {0, 5}});
        Espacio* e = espacio(p, "E" + sufijo, "E" + sufijo + "_Pol");
        e->ponTexto("Altura", "3");
        e->ponTexto("Origen", c.origen);
        if (c.x) e->ponTexto("X", c.x);
        if (c.y) e->ponTexto("Y", c.y);
        if (c.azimut) e->ponTexto("Azimuth", c.azimut);
        if (c.espacioZ != 0) e->ponTexto("Z", std::to_string(c.espacioZ));
        e->calcularPosicion();
        return {p, e};
    }
};

TEST_F(ColocacionMurosTest, MurosSobreElContornoDelEspacio) {
    int i = 0;
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nombre);
        const std::string sufijo = std::to_string(i++);
        auto [p, e] = espacioDelCaso(c, sufijo);
        e->generarMurosYParticiones(true);
        ASSERT_NE(e->crearSuelo(), nullptr);

        const Coordenadas& contorno = e->dameContorno();
        const int n = contorno.dameNumeroPuntos();
        ASSERT_EQ(n, 6);
        const float cota = contorno.dameZ(0);
        EXPECT_NEAR(cota, c.plantaZ + c.espacioZ, 1e-4);

        int muros = 0, suelos = 0;
        for (int h = 0; h < e->dameNumeroHijos(); ++h) {
            auto* m = dynamic_cast<Muro*>(e->dameHijo(h));
            ASSERT_NE(m, nullptr);
            const std::string origen = txt(m, "Origen");
            SCOPED_TRACE(m->dameNombre() + " " + origen);
            if (origen == "SUELO") {
                // The floor slab is the contour itself, vertex for vertex.
                ++suelos;
                ASSERT_EQ(m->dameNumeroVertices(), n);
                for (int k = 0; k < n; ++k) {
                    float x, y, z;
                    m->dameVertice(k, x, y, z);
                    const int j = k == 0 ? 0 : n - k;
                    EXPECT_NEAR(x, contorno.dameX(j), 1e-4);
                    EXPECT_NEAR(y, contorno.dameY(j), 1e-4);
                    EXPECT_NEAR(z, cota, 1e-4);
                }
                continue;
            }
            ASSERT_EQ(origen.rfind("ESPCO-V", 0), 0u);
            ++muros;
            const int lado = std::stoi(origen.substr(7));
            ASSERT_GE(lado, 1);
            ASSERT_LE(lado, n);
            ASSERT_EQ(m->dameNumeroVertices(), 4);
            const int a = lado - 1, b = lado % n;
            float x0, y0, z0, x1, y1, z1, x2, y2, z2;
            m->dameVertice(0, x0, y0, z0);
            m->dameVertice(1, x1, y1, z1);
            m->dameVertice(2, x2, y2, z2);
            // The bottom edge is the contour's edge, end for end.
            EXPECT_NEAR(x0, contorno.dameX(a), 1e-4);
            EXPECT_NEAR(y0, contorno.dameY(a), 1e-4);
            EXPECT_NEAR(x1, contorno.dameX(b), 1e-4);
            EXPECT_NEAR(y1, contorno.dameY(b), 1e-4);
            EXPECT_NEAR(z0, cota, 1e-4);
            EXPECT_NEAR(z1, cota, 1e-4);
            EXPECT_LE(distanciaASegmento(x0, y0, contorno.dameX(a), contorno.dameY(a), contorno.dameX(b),
                                         contorno.dameY(b)), 1e-4);
            // A vertical wall: its top stands right above its bottom, one space height up.
            EXPECT_NEAR(x2, x1, 1e-4);
            EXPECT_NEAR(y2, y1, 1e-4);
            EXPECT_NEAR(z2, cota + 3, 1e-4);
        }
        EXPECT_EQ(muros, n);
        EXPECT_EQ(suelos, 1);

        // The building's reference point shifts every point of the contour and the walls
        // by itself, once: placed again at the origin, all move back by exactly that much.
        const Puntos colocados = puntosEnPlanta(e);
        colocarEdificio(c.edificioAngulo, 0, 0);
        p->recalcularGeometria();
        Puntos enOrigen = puntosEnPlanta(e);
        for (auto& [x, y] : enOrigen) x += c.xRef, y += c.yRef;
        mismosPuntos(colocados, enOrigen);
    }
}

// Elements made from absolute vertices (a roof or slab drawn by picking, a floor made from
// an overlap, a copy of another space's surface) stand on those vertices whatever places
// their space: flat over the L at the space's top, upright on its first edge, and leaning
// over its first three edges. Their placement values are the space's own: an origin, turn
// or level moves a roof with its space.
TEST_F(ColocacionMurosTest, ElementosLibresSobreSusVertices) {
    int i = 0;
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nombre);
        const std::string sufijo = std::to_string(i++);
        auto [p, e] = espacioDelCaso(c, sufijo);
        const Coordenadas& k = e->dameContorno();
        ASSERT_EQ(k.dameNumeroPuntos(), 6);
        const float cota = k.dameZ(0);
        const auto en = [&](int v, float alto) { return std::array<float, 3>{k.dameX(v), k.dameY(v), cota + alto}; };
        const struct {
            const char* nombre;
            std::vector<std::array<float, 3>> vertices;
        } formas[] = {
            {"plana", {en(0, 3), en(1, 3), en(2, 3), en(3, 3), en(4, 3), en(5, 3)}},
            {"vertical", {en(0, 0), en(1, 0), en(1, 3), en(0, 3)}},
            {"inclinada", {en(0, 3), en(1, 3), en(2, 4.5f), en(3, 4.5f)}},
        };
        guion.vaciar();
        for (const auto& f : formas) {
            SCOPED_TRACE(f.nombre);
            auto* m = dynamic_cast<Muro*>(e->buscarPorNombre(e->crearHijoNombreUnico(e->dameNombre() + "C", 8)));
            ASSERT_NE(m, nullptr);
            m->ponGenerador(p, e->dameNombre());
            Coordenadas v;
            v.reservar(static_cast<int>(f.vertices.size()));
            for (std::size_t j = 0; j < f.vertices.size(); ++j)
                v.ponPunto(static_cast<int>(j), f.vertices[j][0], f.vertices[j][1], f.vertices[j][2]);
            m->ponVertices3D(v);
            m->calcularCoordenadas();
            const Coordenadas& colocado = m->dameCoordenadas();
            ASSERT_EQ(colocado.dameNumeroPuntos(), static_cast<int>(f.vertices.size()));
            for (int j = 0; j < colocado.dameNumeroPuntos(); ++j) {
                SCOPED_TRACE(j);
                EXPECT_NEAR(colocado.dameX(j), f.vertices[j][0], 1e-3);
                EXPECT_NEAR(colocado.dameY(j), f.vertices[j][1], 1e-3);
                EXPECT_NEAR(colocado.dameZ(j), f.vertices[j][2], 1e-3);
            }
            // In the space's own frame the roof starts at the outline's first vertex.
            if (std::string(f.nombre) != "vertical") {
                EXPECT_NEAR(realDe(m, "X"), 0, 1e-3);
                EXPECT_NEAR(realDe(m, "Y"), 0, 1e-3);
                EXPECT_NEAR(realDe(m, "Z"), 3, 1e-3);
            }
        }
        // Only the space's own azimuth is warned of, once per element.
        EXPECT_EQ(guion.numeroMensajes(), c.azimut ? 3u : 0u);
    }
}

// The placement follows a later move of the floor: a referred space's walls go with it,
// those of a space in building coordinates stay where their contour stays.
TEST_F(ColocacionMurosTest, MoverLaPlanta) {
    Planta* p = nuevaPlanta("P1", {{0, 0}, {20, 0}, {20, 15}, {0, 15}});
    Espacio* libre = nuevoEspacio(p, "L", {{2, 2}, {6, 2}, {6, 5}, {2, 5}});
    Espacio* referido = nuevoEspacio(p, "R", {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    referido->ponTexto("Origen", "PLNTA-V2");
    referido->calcularPosicion();
    libre->generarMurosYParticiones(true);
    referido->generarMurosYParticiones(true);

    p->ponTexto("X", "30");
    p->ponTexto("Y", "10");
    p->ponTexto("Azimuth", "45");
    p->recalcularGeometria();

    struct Esperado { Espacio* espacio; float x0, y0; } esperados[] = {
        {libre, 2, 2},   // untouched by the floor
        // (20, 0) turned clockwise by 45 degrees, then shifted by (30, 10)
        {referido, static_cast<float>(30 + 20 * std::cos(std::acos(-1.0) / 4)),
         static_cast<float>(10 - 20 * std::sin(std::acos(-1.0) / 4))},
    };
    for (const Esperado& c : esperados) {
        SCOPED_TRACE(c.espacio->dameNombre());
        const Coordenadas& contorno = c.espacio->dameContorno();
        EXPECT_NEAR(contorno.dameX(0), c.x0, 1e-4);
        EXPECT_NEAR(contorno.dameY(0), c.y0, 1e-4);
        ObjetoBase* primero = conOrigen(c.espacio, "ESPCO-V1").at(0);
        auto* m = dynamic_cast<Muro*>(primero);
        ASSERT_NE(m, nullptr);
        float x, y, z;
        m->dameVertice(0, x, y, z);
        EXPECT_NEAR(x, c.x0, 1e-4);
        EXPECT_NEAR(y, c.y0, 1e-4);
        m->dameVertice(1, x, y, z);
        EXPECT_NEAR(x, contorno.dameX(1), 1e-4);
        EXPECT_NEAR(y, contorno.dameY(1), 1e-4);
    }
}

}  // namespace
