#include "SalaPrueba.h"

#include "engine/exterior/RadiacionCalculada.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

using namespace holva;
using prueba::Sala;

namespace {

const TrayectoriaSolar& trayectoria40() {
    static const TrayectoriaSolar t(40.0f, 7, 49);
    return t;
}

double suma(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }

// Index of the floor tile, ceiling, ... in Sala::caja with `tiles` floor tiles.
struct Indices {
    int tiles;
    int techo() const { return tiles; }
    int ventana() const { return tiles + 8; }
};

}  // namespace

// What the zone's surfaces absorb plus what leaves again through its windows is what came in
// through them, hour by hour, for rooms of several shapes and sun positions of the whole year.
TEST(RadiacionCalculada, ConservaLaEnergia) {
    struct Caso {
        const char* nombre;
        float a, b, h, x0, z0, w, v, tau;
        std::vector<float> cortes;
        bool pantalla;
    };
    const Caso casos[] = {
        {"caja 4 x 5 x 3", 4, 5, 3, 1, 1, 2, 1, 0.8f, {}, false},
        {"suelo partido", 4, 5, 3, 1, 1, 2, 1, 0.8f, {1.5f, 3.0f}, false},
        {"sala alta y estrecha", 2, 8, 6, 0.5f, 0.5f, 1, 4, 0.6f, {}, false},
        {"ventana casi de pared", 6, 3, 2.5f, 0.1f, 0.1f, 5.8f, 2.3f, 0.9f, {2.0f}, false},
        {"con pantalla delante", 4, 5, 3, 1, 1, 2, 1, 0.8f, {}, true},
    };
    const TrayectoriaSolar& t = trayectoria40();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Sala sala;
        sala.caja(c.a, c.b, c.h, c.x0, c.z0, c.w, c.v, c.tau, c.cortes);
        if (c.pantalla) sala.obstaculo({{c.x0 + c.w, -2, 0}, {-c.w - 2, 0, 0}, {0, 0, 1.6f}, 0.3f, 0.2f});
        RadiacionCalculada r(t, 13, sala.recinto);
        r.trazarRecinto();
        int conSol = 0;
        for (int i = 0; i < t.dameNumeroPosiciones(); ++i) {
            SCOPED_TRACE(i);
            const RadiacionCalculada::Balance b = r.balanceHora({{i, 1.0}}, 800.0f, 120.0f);
            EXPECT_GT(b.entrante, 0.0);
            EXPECT_NEAR(suma(b.absorbida) + b.saliente, b.entrante, 1e-6 * b.entrante);
            for (double x : b.absorbida) EXPECT_GE(x, 0.0);
            conSol += r.dameHazEntrante(i) > 0.0;
        }
        EXPECT_GT(conSol, 10);
        for (const auto& [mes, dia, hora] : {std::tuple{1, 15, 10.5f}, {4, 3, 13.5f}, {7, 20, 8.5f}, {11, 2, 15.5f}}) {
            SCOPED_TRACE(testing::Message() << dia << "/" << mes << " " << hora);
            const RadiacionCalculada::Balance b = r.balanceHora(t.pesosHora(mes, dia, hora), 650.0f, 90.0f);
            EXPECT_NEAR(suma(b.absorbida) + b.saliente, b.entrante, 1e-6 * b.entrante);
        }
    }
}

// The beam entering through an unobstructed window is tau A (n . u) / u_z per unit of
// horizontal beam; at solar noon it falls on the floor where the window's outline projected
// along the sun lands, and only there.
TEST(RadiacionCalculada, HazDelMediodiaEnElSuelo) {
    const TrayectoriaSolar& t = trayectoria40();
    const float z0 = 1.0f, v = 1.0f, tau = 0.8f;
    for (int d = 0; d < t.dameNumeroDias(); ++d) {
        SCOPED_TRACE(testing::Message() << "dia " << t.dameDia(d));
        const int i = d * t.damePosicionesPorDia() + t.damePosicionesPorDia() / 2;
        const Vector3& u = t.dameVectorSol(i);
        ASSERT_NEAR(u.x, 0.0, 1e-3);   // due south at noon
        ASSERT_LT(u.y, 0.0f);
        // Where the sill and the head of the window land on the floor.
        const float y1 = z0 * -u.y / u.z, y2 = (z0 + v) * -u.y / u.z, ym = 0.5f * (y1 + y2);
        const float fondo = 12.0f;
        ASSERT_LT(y2, fondo);
        Sala sala;
        sala.caja(4, fondo, 3, 1, z0, 2, v, tau, {y1 - 0.01f, ym, y2 + 0.01f}, 64);
        RadiacionCalculada r(t, 13, sala.recinto);
        r.trazarRecinto();
        const Indices k{4};
        const double entra = tau * 2.0 * -u.y / u.z;
        EXPECT_NEAR(r.dameHazEntrante(i), entra, 1e-5 * entra);
        const RadiacionCalculada::Balance b = r.balanceHora({{i, 1.0}}, 1.0f, 0.0f);
        const auto& res = [&](int s) { return *sala.recinto.zona[size_t(s)].propiedades->dameResultados(); };
        // Beam that first lands on each surface, per unit horizontal beam.
        auto directo = [&](int s) { return res(s).directaPorSol[size_t(i)] * r.dameArea(s); };
        EXPECT_NEAR(directo(0), 0.0, 1e-9);
        EXPECT_NEAR(directo(1), entra / 2, 1e-5 * entra);   // sill half of the patch
        EXPECT_NEAR(directo(2), entra / 2, 1e-5 * entra);   // head half
        EXPECT_NEAR(directo(3), 0.0, 1e-9);
        for (int s = k.techo(); s < int(sala.recinto.zona.size()); ++s) EXPECT_NEAR(directo(s), 0.0, 1e-9);
        EXPECT_NEAR(suma(b.absorbida) + b.saliente, b.entrante, 1e-6 * b.entrante);
    }
}

// The diffuse exchange between the zone's surfaces is reciprocal (A_i F_ij = A_j F_ji) and
// closed (what leaves a surface of a closed room reaches the others).
TEST(RadiacionCalculada, IntercambioReciprocoYCerrado) {
    struct Caso { const char* nombre; float a, b, h; std::vector<float> cortes; int puntos; };
    const Caso casos[] = {
        {"caja", 4, 5, 3, {}, 16},
        {"suelo en tres", 4, 5, 3, {1, 2.5f}, 9},
        {"pasillo", 1.5f, 12, 2.7f, {4, 8}, 25},
        {"un punto por superficie", 3, 3, 3, {}, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Sala sala;
        sala.caja(c.a, c.b, c.h, c.a * 0.25f, 0.8f, c.a * 0.5f, 1.2f, 0.7f, c.cortes, c.puntos);
        RadiacionCalculada r(trayectoria40(), 13, sala.recinto);
        r.trazarRecinto();
        const int n = r.dameNumSuperficies();
        for (int i = 0; i < n; ++i) {
            double fila = r.dameEscape(i);
            for (int j = 0; j < n; ++j) {
                fila += r.dameFactor(i, j);
                const double ij = r.dameArea(i) * r.dameFactor(i, j), ji = r.dameArea(j) * r.dameFactor(j, i);
                EXPECT_NEAR(ij, ji, 1e-9 * std::max(1.0, ij)) << i << " " << j;
                EXPECT_GE(r.dameFactor(i, j), 0.0);
            }
            EXPECT_NEAR(fila, 1.0, 1e-12) << i;
            EXPECT_NEAR(r.dameEscape(i), 0.0, 1e-9) << i;
        }
        // Coplanar surfaces never see each other.
        for (int i = 0; i <= int(c.cortes.size()); ++i)
            for (int j = 0; j <= int(c.cortes.size()); ++j) EXPECT_EQ(r.dameFactor(i, j), 0.0);
    }
}

// What stands outside the window takes its share of the beam: an opaque screen covering the
// window's view of the sun lets none in, a half-transparent one half.
TEST(RadiacionCalculada, ObstaculosExteriores) {
    struct Caso { const char* nombre; float tau; double fraccion; };
    const Caso casos[] = {{"sin pantalla", -1, 1.0}, {"pantalla opaca", 0.0f, 0.0}, {"pantalla al 50 %", 0.5f, 0.5}};
    const TrayectoriaSolar& t = trayectoria40();
    const int i = 3 * t.damePosicionesPorDia() + t.damePosicionesPorDia() / 2;   // equinox noon
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Sala sala;
        sala.caja(4, 5, 3, 1, 1, 2, 1, 0.8f);
        // A wide, tall screen 1 m in front of the window.
        if (c.tau >= 0.0f) sala.obstaculo({{-20, -1, -1}, {0, 0, 40}, {44, 0, 0}, c.tau, 0.0f});
        RadiacionCalculada r(t, 13, sala.recinto);
        r.trazarRecinto();
        const Vector3& u = t.dameVectorSol(i);
        EXPECT_NEAR(r.dameHazEntrante(i), c.fraccion * 0.8 * 2.0 * -u.y / u.z, 1e-5);
    }
}

// A glass screen standing inside the room is no way in for the sun: what enters is what
// the window lets in, and the balance still closes.
TEST(RadiacionCalculada, VidrioInteriorNoEsEntrada) {
    const TrayectoriaSolar& t = trayectoria40();
    Sala sala;
    sala.caja(4, 5, 3, 1, 1, 2, 1, 0.8f);
    sala.zona({{0.5f, 2.5f, 0.2f}, {0, 0, 2.5f}, {3, 0, 0}, 0.5f, 0.1f});   // facing the window
    RadiacionCalculada r(t, 13, sala.recinto);
    r.trazarRecinto();
    for (int d = 0; d < t.dameNumeroDias(); ++d) {
        const int i = d * t.damePosicionesPorDia() + 3;
        SCOPED_TRACE(i);
        const Vector3& u = t.dameVectorSol(i);
        EXPECT_NEAR(r.dameHazEntrante(i), 0.8 * 2.0 * -u.y / u.z, 1e-5);
        const RadiacionCalculada::Balance b = r.balanceHora({{i, 1.0}}, 700.0f, 100.0f);
        EXPECT_NEAR(suma(b.absorbida) + b.saliente, b.entrante, 1e-6 * b.entrante);
    }
}

// A skylight under the open sky lets in tau A of the horizontal beam at every sun position
// and tau A of the horizontal diffuse: the whole sky is above it.
TEST(RadiacionCalculada, LucernarioACieloAbierto) {
    const TrayectoriaSolar& t = trayectoria40();
    const float tau = 0.7f;
    Sala sala;
    sala.zona({{0, 0, 0}, {4, 0, 0}, {0, 5, 0}, 0.0f, 0.3f});   // floor
    sala.zona({{0, 0, 0}, {0, 0, 3}, {4, 0, 0}});                // south
    sala.zona({{0, 5, 0}, {4, 0, 0}, {0, 0, 3}});                // north
    sala.zona({{0, 0, 0}, {0, 5, 0}, {0, 0, 3}});                // west
    sala.zona({{4, 0, 0}, {0, 0, 3}, {0, 5, 0}});                // east
    sala.zona({{0, 0, 3}, {0, 2, 0}, {4, 0, 0}, 0.0f, 0.7f});    // ceiling around the skylight
    sala.zona({{0, 3, 3}, {0, 2, 0}, {4, 0, 0}, 0.0f, 0.7f});
    sala.zona({{0, 2, 3}, {0, 1, 0}, {1, 0, 0}, 0.0f, 0.7f});
    sala.zona({{3, 2, 3}, {0, 1, 0}, {1, 0, 0}, 0.0f, 0.7f});
    sala.zona({{1, 2, 3}, {0, 1, 0}, {2, 0, 0}, tau, 0.1f});     // the skylight, 2 m2
    RadiacionCalculada r(t, 13, sala.recinto);
    r.trazarRecinto();
    EXPECT_NEAR(r.dameDifusaEntrante(), tau * 2.0, 1e-6);
    for (int i = 0; i < t.dameNumeroPosiciones(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(r.dameHazEntrante(i), tau * 2.0, 1e-5);
        const RadiacionCalculada::Balance b = r.balanceHora({{i, 1.0}}, 900.0f, 150.0f);
        EXPECT_NEAR(suma(b.absorbida) + b.saliente, b.entrante, 1e-6 * b.entrante);
    }
}

namespace {

const double kPi = std::acos(-1.0);

// View factor between two equal parallel rectangles a x b facing each other at distance c.
double factorParalelos(double a, double b, double c) {
    const double X = a / c, Y = b / c;
    return 2.0 / (kPi * X * Y) *
           (0.5 * std::log((1 + X * X) * (1 + Y * Y) / (1 + X * X + Y * Y)) +
            X * std::sqrt(1 + Y * Y) * std::atan(X / std::sqrt(1 + Y * Y)) +
            Y * std::sqrt(1 + X * X) * std::atan(Y / std::sqrt(1 + X * X)) - X * std::atan(X) - Y * std::atan(Y));
}

// View factor from a rectangle w wide to a perpendicular one h high sharing an edge of
// length l.
double factorPerpendiculares(double l, double w, double h) {
    const double W = w / l, H = h / l, W2 = W * W, H2 = H * H, S = std::sqrt(W2 + H2);
    const double termino = std::log((1 + W2) * (1 + H2) / (1 + W2 + H2)) +
                           W2 * std::log(W2 * (1 + W2 + H2) / ((1 + W2) * (W2 + H2))) +
                           H2 * std::log(H2 * (1 + H2 + W2) / ((1 + H2) * (H2 + W2)));
    return 1.0 / (kPi * W) * (W * std::atan(1 / W) + H * std::atan(1 / H) - S * std::atan(1 / S) + 0.25 * termino);
}

}  // namespace

// The diffuse exchange of a box agrees with the analytic view factors between its faces.
TEST(RadiacionCalculada, FactoresDeUnaCaja) {
    struct Caso { float a, b, h; };
    for (const Caso& c : {Caso{3, 3, 3}, Caso{4, 5, 3}, Caso{6, 3, 2.5f}}) {
        SCOPED_TRACE(testing::Message() << c.a << " x " << c.b << " x " << c.h);
        Sala sala;
        sala.caja(c.a, c.b, c.h, c.a / 3, 1, c.a / 3, 1, 0.8f, {}, 64);
        RadiacionCalculada r(trayectoria40(), 13, sala.recinto);
        r.trazarRecinto();
        // Floor 0, ceiling 1, north 2, west 3, east 4.
        EXPECT_NEAR(r.dameFactor(0, 1), factorParalelos(c.a, c.b, c.h), 0.01);
        EXPECT_NEAR(r.dameFactor(0, 2), factorPerpendiculares(c.a, c.b, c.h), 0.01);
        EXPECT_NEAR(r.dameFactor(0, 3), factorPerpendiculares(c.b, c.a, c.h), 0.01);
        EXPECT_NEAR(r.dameFactor(2, 1), factorPerpendiculares(c.a, c.h, c.b), 0.01);
    }
}
