// The sun positions of "Posicion.dat" and what the 3D editor's sun tools draw of them.
#include "editor3d/nucleo/PosicionesSol.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

namespace {

std::string fichero(const std::string& nombre, const std::string& texto) {
    const std::string ruta = std::string(ZENDA_TEST_TMP) + "/" + nombre;
    std::ofstream(ruta) << texto;
    return ruta;
}

// Three days of 24 sun directions: the sun up from 6 h to 18 h (z = sin of the hour
// angle), below the horizon otherwise.
std::string tresDias(int posiciones = 72) {
    std::string t = "40.4 -3.7 " + std::to_string(posiciones) + "\n";
    for (int i = 0; i < posiciones; ++i) {
        const double h = (i % 24 - 6) * M_PI / 12;
        t += std::to_string(std::cos(h)) + " 0.5 " + std::to_string(std::sin(h)) + "\n";
    }
    return t;
}

TEST(PosicionesSol, LecturaDelFichero) {
    struct Caso {
        const char* nombre;
        std::string texto;
        int maximo;
        std::optional<std::size_t> leidas;
    };
    const Caso casos[] = {
        {"tres dias", tresDias(), 72, 72},
        {"mas de las que lee la malla", tresDias(80), kPosicionesMallaSol, 72},
        {"la cuenta manda", "0 0 2\n1 2 3\n4 5 6\n7 8 9\n", 72, 2},
        {"cortado", "0 0 5\n1 2 3\n4 5\n", 72, 1},
        {"una linea que no es numero", "0 0 3\n1 2 3\nsol\n4 5 6\n", 72, 1},
        {"sin cabecera", "", 72, std::nullopt},
        {"cabecera rota", "0 0 x\n1 2 3\n", 72, std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto p = leerPosicionesSol(fichero("Posicion.dat", c.texto), c.maximo);
        ASSERT_EQ(p.has_value(), c.leidas.has_value());
        if (p) {
            EXPECT_EQ(p->size(), *c.leidas);
        }
    }
    EXPECT_FALSE(leerPosicionesSol(std::string(ZENDA_TEST_TMP) + "/no_existe.dat", 72));
}

// The sun stands opposite its light: its place, seen from the building, lies against the
// ray's direction, and its height is 0.7 of the work plane's width times the direction.
TEST(PosicionesSol, LugarYRayo) {
    const PosicionSol casos[] = {{0, 0, 1}, {0.6f, 0, 0.8f}, {-0.36f, 0.48f, 0.8f}, {0.28f, -0.96f, 0}};
    for (const PosicionSol& p : casos) {
        SCOPED_TRACE(std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.z));
        const Point3 lugar = lugarDelSol(p, 100);
        EXPECT_NEAR(std::sqrt(lugar.x * lugar.x + lugar.y * lugar.y + lugar.z * lugar.z), 70, 1e-3);
        const Rayo r = rayoDelSol(p);
        EXPECT_NEAR(r.direccion.x * r.direccion.x + r.direccion.y * r.direccion.y + r.direccion.z * r.direccion.z, 1, 1e-6);
        EXPECT_FLOAT_EQ(r.origen.z, 200);
        // From the sun's place towards the origin is the light's way.
        EXPECT_NEAR(-lugar.x / 70, r.direccion.x, 1e-5);
        EXPECT_NEAR(-lugar.y / 70, r.direccion.y, 1e-5);
        EXPECT_NEAR(-lugar.z / 70, r.direccion.z, 1e-5);
    }
    EXPECT_TRUE(sobreHorizonte({0, 1, -0.09f}));
    EXPECT_FALSE(sobreHorizonte({0, 1, -0.1f}));
}

// A sun sphere probed in the view gives back the light of the position it was drawn for;
// one too near the origin (or a work plane of no width) gives none.
TEST(PosicionesSol, RayoDeUnaEsferaSondeada) {
    struct Caso {
        const char* nombre;
        Point3 centro;
        float ancho;
        std::optional<Vector3> direccion;
    };
    const Caso casos[] = {
        {"cenit", lugarDelSol({0, 0, 1}, 100), 100, Vector3(0, 0, -1)},
        {"sol del este", lugarDelSol({0.6f, 0, 0.8f}, 100), 100, Vector3(0.6f, 0, -0.8f)},
        {"sol del noroeste", lugarDelSol({-0.36f, 0.48f, 0.8f}, 40), 40, Vector3(-0.36f, 0.48f, -0.8f)},
        {"lejos del plano", Point3(-140, 0, 0), 100, Vector3(1, 0, 0)},
        // (0.4, 0, 0) and (0.45, 0, 0) of the width: squares 0.16 and 0.2025.
        {"muy cerca del origen", Point3(-28, 0, 0), 100, std::nullopt},
        {"justo por encima", Point3(-31.5f, 0, 0), 100, Vector3(1, 0, 0)},
        {"plano sin anchura", Point3(10, 0, 50), 0, std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::optional<Rayo> r = rayoDeEsferaSol(c.centro, c.ancho);
        ASSERT_EQ(r.has_value(), c.direccion.has_value());
        if (!r) continue;
        EXPECT_FLOAT_EQ(r->origen.x, 0);
        EXPECT_FLOAT_EQ(r->origen.z, 200);
        EXPECT_NEAR(r->direccion.x, c.direccion->x, 1e-5);
        EXPECT_NEAR(r->direccion.y, c.direccion->y, 1e-5);
        EXPECT_NEAR(r->direccion.z, c.direccion->z, 1e-5);
        // The light leaves the sphere towards the building: against the sphere's place.
        EXPECT_LT(r->direccion.x * c.centro.x + r->direccion.y * c.centro.y + r->direccion.z * c.centro.z, 0);
    }
    // The sweep and the probe agree on the light of every position.
    for (const PosicionSol& p : {PosicionSol{0.28f, -0.96f, 0.05f}, PosicionSol{-0.8f, 0, 0.6f}}) {
        const Rayo barrido = rayoDelSol(p);
        const std::optional<Rayo> sonda = rayoDeEsferaSol(lugarDelSol(p, 25), 25);
        ASSERT_TRUE(sonda);
        EXPECT_NEAR(sonda->direccion.x, barrido.direccion.x, 1e-5);
        EXPECT_NEAR(sonda->direccion.y, barrido.direccion.y, 1e-5);
        EXPECT_NEAR(sonda->direccion.z, barrido.direccion.z, 1e-5);
    }
}

// Every hour of three days present: 3 × 23 lines along the days and 2 × 23 across them.
// Night hours drop their points and every line that touches them.
TEST(PosicionesSol, Malla) {
    std::vector<PosicionSol> todas(72, PosicionSol{0, 0, 1});
    MallaSol llena = construirMallaSol(todas, 10);
    EXPECT_EQ(llena.puntos.size(), 72u);
    EXPECT_EQ(llena.lineas.size(), 115u);

    const auto dias = leerPosicionesSol(fichero("Posicion.dat", tresDias()), kPosicionesMallaSol);
    ASSERT_TRUE(dias);
    const MallaSol malla = construirMallaSol(*dias, 10);
    int presentes = 0;
    for (const auto& p : malla.puntos) presentes += p.has_value();
    EXPECT_EQ(presentes, 3 * 13);   // 6 h to 18 h each day
    // Up hours 6..18: 12 lines along each day, 13 across each pair of days.
    EXPECT_EQ(malla.lineas.size(), 3u * 12 + 2u * 13);
    for (auto [a, b] : malla.lineas) {
        EXPECT_TRUE(malla.puntos[a] && malla.puntos[b]);
        EXPECT_TRUE(b == a + 1 || b == a + 24);
        EXPECT_LE(a % 24, 22);
    }
}

}  // namespace
