// The window solar view's computations: sun paths, the stereographic chart and the
// shading of the glass by its overhang, fins and reveals.
#include "climate/TrayectoriasSolares.h"
#include "climate/VentanaSolar.h"

#include "common/ErrorLectura.h"
#include "common/prueba/CarpetaPruebas.h"
#include "engine/elementos/FraccionSoleada.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace {

const double gr = std::acos(-1.0) / 180.0;

std::string rutaTemporal(const std::string& nombre) { return std::string(ZENDA_TEST_TMP) + "/" + nombre; }

// Sun vector (x west, y south, z up) of an azimuth from the south (west positive) and an
// altitude, degrees.
VectorSol sol(double azimut, double altura) {
    return {float(std::sin(azimut * gr) * std::cos(altura * gr)), float(std::cos(azimut * gr) * std::cos(altura * gr)),
            float(std::sin(altura * gr))};
}

// A window of W x H cm facing `normal`, with the given devices (cm, angle in radians).
VentanaSolar ventana(std::array<float, 16> p, std::array<float, 3> normal = {0, 1, 0}) {
    VentanaSolar v;
    v.cargarVentana(p.data(), normal);
    v.construirModelo();
    v.situarObservador();
    return v;
}

const std::array<float, 16> sinDispositivos = {120, 100, 0, 0, 0, 1.5707963f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

}  // namespace

// Projection of the sun against the stereographic formula (u, v) = R (-s_x, s_z) / (1 + s_n),
// with s the unit vector towards the sun in the window frame and s_n its outward part.
TEST(VentanaSolar, ProyeccionEstereograficaDelSol) {
    struct Caso { const char* fachada; std::array<float, 3> normal; double azimut, altura; };
    const Caso casos[] = {
        {"sur", {0, 1, 0}, 0, 30},    {"sur", {0, 1, 0}, 40, 20},   {"sur", {0, 1, 0}, -70, 10},
        {"sur", {0, 1, 0}, 15, 75},   {"este", {-1, 0, 0}, -80, 25}, {"este", {-1, 0, 0}, -120, 50},
        {"oeste", {1, 0, 0}, 60, 5},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.fachada) + " " + std::to_string(c.azimut) + " " + std::to_string(c.altura));
        std::array<float, 16> p = sinDispositivos;
        p[15] = 20;   // the observer sits on the glass, 20 cm into the wall
        VentanaSolar v = ventana(p, c.normal);
        std::array<float, 3> luz{};
        ASSERT_TRUE(v.direccionLuz(sol(c.azimut, c.altura), luz));
        const PuntoCarta q = v.proyectarSol(luz);
        // Towards the sun in the window frame by hand: x to the right seen from outside.
        const double oeste = std::sin(c.azimut * gr) * std::cos(c.altura * gr);
        const double sur = std::cos(c.azimut * gr) * std::cos(c.altura * gr);
        const double arriba = std::sin(c.altura * gr);
        const double n = c.normal[0] * oeste + c.normal[1] * sur;          // outward part
        const double x = -c.normal[1] * oeste + c.normal[0] * sur;         // along the width
        EXPECT_NEAR(q.u, -1000 * x / (1 + n), 0.5);
        EXPECT_NEAR(q.v, 1000 * arriba / (1 + n), 0.5);
    }
}

TEST(VentanaSolar, ProyeccionDePuntosSingulares) {
    VentanaSolar v = ventana(sinDispositivos);   // observer (60, 0.01, 50)
    struct Caso { const char* que; std::array<double, 3> punto; int modo; double r; };
    const Caso casos[] = {
        {"delante, en la normal", {60, -500, 50}, 0, 0},
        {"en el plano del vidrio", {300, 0.01, 50}, 0, 1000},
        {"detras, modo 0", {60, 400, 90}, 0, -1},
        {"detras, modo 1", {60, 400, 90}, 1, 1000},
        {"a 90 grados de la normal", {60, 0.01, 400}, 1, 1000},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const PuntoCarta q = v.proyectarEstereografica(c.punto, c.modo);
        const double r = std::hypot(q.u, q.v);
        if (c.r >= 0) EXPECT_NEAR(r, c.r, 1e-3);
        else EXPECT_LT(r, 1000);
    }
}

// The sun paths of the file against a declination (Cooper), an equation of time and the
// spherical triangle of our own.
TEST(TrayectoriasSolares, PosicionDatContraDeclinacionIndependiente) {
    struct Caso { float latitud, longitud, longitudRef; };
    const Caso casos[] = {{40.4f, -3.7f, 15.0f}, {28.1f, -15.4f, 0.0f}, {-33.45f, -70.66f, -60.0f}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.latitud);
        const std::string ruta = rutaTemporal("Posicion.dat");
        ASSERT_TRUE(escribirPosiciones(ruta, calcularTrayectorias(c.latitud, c.longitud, c.longitudRef)));
        EXPECT_EQ(leerBytesFichero(ruta).substr(0, 21), "0.000000 1.000000 72\n");
        const std::vector<VectorSol> soles = leerPosiciones(ruta);
        ASSERT_EQ(soles.size(), 72u);
        const int dias[] = {355, 264, 172};
        int comparadas = 0;
        for (int i = 0; i < 72; ++i) {
            SCOPED_TRACE(i);
            const int n = dias[i / 24];
            const double verano = (n >= 91 && n <= 304) ? 1 : 0;
            const double b = 360.0 * (n - 81) / 364 * gr;
            const double ecuacion = 9.87 * std::sin(2 * b) - 7.53 * std::cos(b) - 1.5 * std::sin(b);   // min
            const double t = (i % 24) - verano + (c.longitud - c.longitudRef) / 15 + ecuacion / 60;
            const double w = 15 * (t - 12) * gr, d = 23.45 * std::sin(360.0 * (284 + n) / 365 * gr) * gr;
            const double f = c.latitud * gr;
            const double z = std::sin(f) * std::sin(d) + std::cos(f) * std::cos(d) * std::cos(w);
            const double oeste = std::cos(d) * std::sin(w);
            const double sur = std::sin(f) * std::cos(d) * std::cos(w) - std::cos(f) * std::sin(d);
            const VectorSol& s = soles[size_t(i)];
            if (z > std::sin(3 * gr)) {
                ++comparadas;
                // The routine takes the azimuth as due west or east once its sine is
                // within 0.001 of 1, up to 0.045 off in the other component.
                EXPECT_NEAR(s.x, oeste, 0.05);
                EXPECT_NEAR(s.y, sur, 0.05);
                EXPECT_NEAR(s.z, z, 0.02);
            } else if (z < -std::sin(3 * gr)) {
                EXPECT_EQ(s.x, 0.0f);
                EXPECT_EQ(s.y, 1.0f);
                EXPECT_FLOAT_EQ(s.z, -0.2f);
            }
        }
        EXPECT_GT(comparadas, 25);
    }
}

TEST(TrayectoriasSolares, FicheroRotoEsErrorDeLectura) {
    struct Caso { const char* que; const char* texto; };
    const Caso casos[] = {{"vacio", ""}, {"cabecera rota", "0.0 1.0 x\n"},
                          {"truncado", "0.0 1.0 3\n0 1 0.5\n0 1 0.5\n0 1\n"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const std::string ruta = rutaTemporal("roto.dat");
        std::ofstream(ruta, std::ios::binary) << c.texto;
        EXPECT_THROW(leerPosiciones(ruta), ErrorLectura);
    }
    EXPECT_THROW(leerPosiciones(rutaTemporal("no-existe.dat")), ErrorLectura);
}

// One physics, three views of it: the sampled shaded fraction of a window under a wide
// overhang and two tall fins, the engine's sunlit fraction and the d tan(profile) rule.
TEST(VentanaSolar, FraccionEnSombraContraMotorYReglaAnalitica) {
    const float W = 120, H = 100, OA = 200, OB = 10, OD = 60, LA = 10, LD = 40, LH = 400;
    const std::array<float, 16> p = {W, H, OA, OB, OD, 1.5707963f, W + 2 * OA, LA, -OB, LD, LH,
                                     LA, -OB, LD, LH, 0};
    VentanaSolar v = ventana(p);
    holva::GeometriaVentana g = {W / 100, H / 100, 0, OD / 100, 0, OB / 100, OA / 100, OA / 100, 90,
                                 LD / 100, LA / 100, OB / 100, (LH - OB - H) / 100, 90,
                                 LD / 100, LA / 100, OB / 100, (LH - OB - H) / 100, 90};
    const double soles[][2] = {{0, 30}, {30, 45}, {-45, 20}, {60, 35}, {-20, 50}};
    for (const auto& s : soles) {
        SCOPED_TRACE(std::to_string(s[0]) + " " + std::to_string(s[1]));
        std::array<float, 3> luz{};
        ASSERT_TRUE(v.direccionLuz(sol(s[0], s[1]), luz));
        const float muestreo = v.calcularFraccionSombra(luz);
        // Engine frame: x along the width, y up, z outward; (sx, sy, sz) towards the sun.
        const float motor = 1 - holva::calcularFraccionSoleada(-luz[0], -luz[2], luz[1], g);
        const double perfil = -luz[2] / luz[1], lateral = -luz[0] / luz[1];
        const double alto = std::clamp(OD * perfil - OB, 0.0, double(H));
        const double ancho = std::clamp(LD * std::abs(lateral) - LA, 0.0, double(W));
        const double regla = 1 - (W - ancho) * (H - alto) / (W * H);
        EXPECT_NEAR(muestreo, motor, 0.02);
        EXPECT_NEAR(muestreo, regla, 0.02);
        EXPECT_NEAR(motor, regla, 0.005);
    }
}

TEST(VentanaSolar, SinDispositivosNoHaySombra) {
    VentanaSolar v = ventana(sinDispositivos);
    EXPECT_FALSE(v.hayAlero || v.hayAletaIzquierda || v.hayAletaDerecha || v.hayRetranqueo);
    EXPECT_FLOAT_EQ(v.dameParametros()[VentanaSolar::RETRANQUEO], 0.01f);
    EXPECT_DOUBLE_EQ(v.dameMargen(), 30);
    EXPECT_DOUBLE_EQ(v.dameCotaSuelo(), -25);
    for (const auto& s : {sol(0, 30), sol(50, 10), sol(-80, 60)}) {
        std::array<float, 3> luz{};
        ASSERT_TRUE(v.direccionLuz(s, luz));
        EXPECT_EQ(v.calcularFraccionSombra(luz), 0.0f);
    }
}

// The setback alone: the top reveal shades S tan(profile) of the glass, a side reveal
// S tan(lateral) of its width.
TEST(VentanaSolar, RetranqueoSombreaSuFranja) {
    std::array<float, 16> p = sinDispositivos;
    p[15] = 25;
    VentanaSolar v = ventana(p);
    std::array<float, 3> luz{};
    ASSERT_TRUE(v.direccionLuz(sol(45, 40), luz));
    const double perfil = -luz[2] / luz[1], lateral = std::abs(luz[0] / luz[1]);
    const double regla = 1 - (120 - 25 * lateral) * (100 - 25 * perfil) / 12000;
    EXPECT_NEAR(v.calcularFraccionSombra(luz), regla, 0.02);
}

TEST(VentanaSolar, AnimacionRecorreElFichero) {
    const std::array<float, 16> p = {120, 100, 10, 10, 60, 1.5707963f, 140, 0, 0, 0, 0, 0, 0, 0, 0, 15};
    VentanaSolar v = ventana(p);
    const std::string ruta = rutaTemporal("Posicion.dat");
    ASSERT_TRUE(escribirPosiciones(ruta, calcularTrayectorias(40.4f, -3.7f, 15.0f)));
    const std::vector<PasoAnimacion> pasos = v.recorrerTrayectorias(leerPosiciones(ruta));
    ASSERT_EQ(pasos.size(), 72u);
    for (size_t i = 0; i < pasos.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pasos[i].serie, int(i / 24));
        EXPECT_EQ(pasos[i].hora, int(i % 24));
        if (!pasos[i].delante) EXPECT_EQ(pasos[i].fraccion, 1.0f);
        else EXPECT_GE(pasos[i].fraccion, 0.0f);
    }
    EXPECT_FALSE(pasos[2].delante);   // 2 h in December: night
    // Solar noon of June (14 h clock): the overhang shades more than in December.
    ASSERT_TRUE(pasos[48 + 14].delante && pasos[13].delante);
    EXPECT_GT(pasos[48 + 14].fraccion, pasos[13].fraccion);
}

TEST(VentanaSolar, VentanaDatAusenteOIncompleta) {
    VentanaSolar v;
    EXPECT_THROW(v.leerVentana(rutaTemporal("no-existe.DAT")), ErrorLectura);
    const std::string ruta = rutaTemporal("VENTANA.DAT");
    std::ofstream(ruta, std::ios::binary) << "0 1 0\n1.2 1.0 0 0 0.5\n";
    EXPECT_THROW(v.leerVentana(ruta), ErrorLectura);
    std::ofstream(ruta, std::ios::binary) << "0 1 0 1.2 1.0 0.1 0.1 0.5 1.5707963 1.4 0 0 0.3 0 0 0 0 0.3 0.2\n";
    v.leerVentana(ruta);
    EXPECT_FLOAT_EQ(v.dameParametros()[VentanaSolar::ANCHO], 120);
    EXPECT_FLOAT_EQ(v.dameParametros()[VentanaSolar::ALERO_ANGULO], 1.5707963f);
    EXPECT_TRUE(v.hayAlero);
    EXPECT_FALSE(v.hayAletaIzquierda);   // a depth without height
    EXPECT_FALSE(v.hayAletaDerecha);     // a height without depth
}

// A copy of the view shades as the original does (its polygons are its own).
TEST(VentanaSolar, CopiaIndependiente) {
    const std::array<float, 16> p = {120, 100, 10, 10, 60, 1.5707963f, 140, 0, 0, 0, 0, 0, 0, 0, 0, 15};
    VentanaSolar original = ventana(p);
    std::array<float, 3> luz{};
    ASSERT_TRUE(original.direccionLuz(sol(10, 40), luz));
    const float f = original.calcularFraccionSombra(luz);
    VentanaSolar copia = original;
    original = ventana(sinDispositivos);
    EXPECT_EQ(copia.calcularFraccionSombra(luz), f);
    EXPECT_EQ(original.calcularFraccionSombra(luz), 0.0f);
}

namespace {

bool dentro(const PuntoCarta& q, const std::vector<PuntoCarta>& poligono) {
    bool r = false;
    for (size_t i = 0, j = poligono.size() - 1; i < poligono.size(); j = i++) {
        const PuntoCarta& a = poligono[i];
        const PuntoCarta& b = poligono[j];
        if ((a.v > q.v) != (b.v > q.v) && q.u < (b.u - a.u) * (q.v - a.v) / (b.v - a.v) + a.u) r = !r;
    }
    return r;
}

using V3 = std::array<double, 3>;

}  // namespace

// A wall 20 m long whose top is 5 m above the glass centre and 10 m in front of it, seen
// from a vertical south window and from a horizontal skylight (wall to the north): the
// file carries it into the window's frame, the chart draws its top where the sky meets it.
// A sun a few degrees below the top's elevation atan(5 cos(az) / 10) is inside the
// obstacle, a few degrees above it is outside.
TEST(VentanaSolar, ObstaculoDeAlturaAngularConocida) {
    struct Caso {
        const char* ventana;
        std::array<V3, 4> rectangulo;      // m, building frame: x east, y north, z up
        std::vector<V3> muro;
        std::array<float, 3> normal;       // sun frame: x west, y south, z up
        int signoNorte;                    // the wall is north (+1) or south (-1) of the glass
    };
    const Caso casos[] = {
        {"vertical al sur", {{{0, 0, 0}, {1.2, 0, 0}, {1.2, 0, 1}, {0, 0, 1}}},
         {{-9.4, -10, 0}, {10.6, -10, 0}, {10.6, -10, 5.5}, {-9.4, -10, 5.5}}, {0, 1, 0}, -1},
        {"horizontal", {{{0, 0, 0}, {1.2, 0, 0}, {1.2, 1, 0}, {0, 1, 0}}},
         {{-9.4, 10.5, 0}, {10.6, 10.5, 0}, {10.6, 10.5, 5}, {-9.4, 10.5, 5}}, {0, 0, 1}, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ventana);
        const std::string ruta = rutaTemporal("Objetos.dat");
        ASSERT_TRUE(ObstaculosVentana::escribir(ruta, c.rectangulo, {c.muro}));
        const auto leidos = ObstaculosVentana::leer(ruta);
        ASSERT_EQ(leidos.size(), 1u);
        VentanaSolar v = ventana(sinDispositivos, c.normal);
        const std::vector<PuntoCarta> contorno = v.proyectarObstaculo(leidos[0]);
        ASSERT_EQ(contorno.size(), 80u);
        // The middle of the top edge, straight ahead of the glass: r = R tan(theta / 2).
        const double elevacion = std::atan(0.5);
        const double theta = c.normal[2] == 1 ? std::acos(-1.0) / 2 - elevacion : elevacion;
        EXPECT_NEAR(std::hypot(contorno[50].u, contorno[50].v), 1000 * std::tan(theta / 2), 2.0);
        for (double az : {0.0, 25.0, -40.0}) {
            const double cima = std::atan(5 * std::cos(az * gr) / 10) / gr;
            for (double d : {-4.0, 4.0}) {
                SCOPED_TRACE(std::to_string(az) + " " + std::to_string(d));
                const double b = (cima + d) * gr, a = az * gr;
                // Towards the sun in the building frame, then in the window's.
                const V3 s = {std::sin(a) * std::cos(b), c.signoNorte * std::cos(a) * std::cos(b), std::sin(b)};
                const V3 f = c.normal[2] == 1 ? V3{s[0], -s[2], s[1]} : V3{s[0], s[1], s[2]};
                const auto& o = v.dameObservador();
                const PuntoCarta q = v.proyectarEstereografica({o[0] + 1000 * f[0], o[1] + 1000 * f[1], o[2] + 1000 * f[2]}, 0);
                EXPECT_EQ(dentro(q, contorno), d < 0);
            }
        }
    }
}

// The same suns through the sun paths' chain (sun vector -> light -> chart) for the
// south window: the chart places them on the same side of the wall's top.
TEST(VentanaSolar, SolesDetrasDeUnObstaculo) {
    const std::string ruta = rutaTemporal("Objetos.dat");
    ASSERT_TRUE(ObstaculosVentana::escribir(ruta, {{{0, 0, 0}, {1.2, 0, 0}, {1.2, 0, 1}, {0, 0, 1}}},
                                            {{{-9.4, -10, 0}, {10.6, -10, 0}, {10.6, -10, 5.5}, {-9.4, -10, 5.5}}}));
    VentanaSolar v = ventana(sinDispositivos);
    const std::vector<PuntoCarta> contorno = v.proyectarObstaculo(ObstaculosVentana::leer(ruta).at(0));
    for (double az : {0.0, 30.0, -30.0})
        for (double d : {-4.0, 4.0}) {
            SCOPED_TRACE(std::to_string(az) + " " + std::to_string(d));
            // The sun frame's azimuth is west-positive; the wall's top seen at atan(5 cos az / 10).
            std::array<float, 3> luz{};
            ASSERT_TRUE(v.direccionLuz(sol(az, std::atan(0.5 * std::cos(az * gr)) / gr + d), luz));
            EXPECT_EQ(dentro(v.proyectarSol(luz), contorno), d < 0);
        }
}

// The obstacle file: what is read and what is drawn.
TEST(VentanaSolar, FicheroDeObstaculos) {
    const std::array<V3, 4> rect = {{{0, 0, 0}, {2, 0, 0}, {2, 0, 1}, {0, 0, 1}}};
    const std::string ruta = rutaTemporal("Objetos.dat");
    const std::vector<V3> cuadro = {{0, -3, 0}, {1, -3, 0}, {1, -3, 1}, {0, -3, 1}};
    const std::vector<V3> detras = {{0, 3, 0}, {1, 3, 0}, {1, 3, 1}, {0, 3, 1}};
    const std::vector<V3> tres = {{0, -3, 0}, {1, -3, 0}, {1, -3, 1}};
    std::vector<V3> cinco = cuadro;
    cinco.push_back({0.5, -3, 2});
    ASSERT_TRUE(ObstaculosVentana::escribir(ruta, rect, {cuadro, detras, tres, cinco}));
    auto leidos = ObstaculosVentana::leer(ruta);
    ASSERT_EQ(leidos.size(), 4u);
    EXPECT_NEAR(leidos[0][2][0], 1, 1e-6);    // along the width
    EXPECT_NEAR(leidos[0][2][1], -3, 1e-6);   // along the normal: in front
    EXPECT_NEAR(leidos[0][2][2], 1, 1e-6);    // along the height
    VentanaSolar v = ventana(sinDispositivos);
    const size_t dibujados[] = {80, 0, 0, 0};
    for (size_t i = 0; i < leidos.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(v.proyectarObstaculo(leidos[i]).size(), dibujados[i]);
    }
    // Truncated: only the whole objects before the cut.
    std::string texto;
    {
        std::ifstream f(ruta);
        texto.assign(std::istreambuf_iterator<char>(f), {});
    }
    std::ofstream(ruta, std::ios::binary) << texto.substr(0, texto.size() - 20);
    EXPECT_EQ(ObstaculosVentana::leer(ruta).size(), 3u);
    // Over 200 points: read past, left out; the next object still read.
    std::vector<V3> largo(201, V3{0, -1, 0});
    ASSERT_TRUE(ObstaculosVentana::escribir(ruta, rect, {largo, cuadro}));
    leidos = ObstaculosVentana::leer(ruta);
    ASSERT_EQ(leidos.size(), 1u);
    EXPECT_EQ(leidos[0].size(), 4u);
    // A rectangle with a side of zero length writes nothing; a missing file reads nothing.
    std::remove(ruta.c_str());
    EXPECT_FALSE(ObstaculosVentana::escribir(ruta, {{{0, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 0, 1}}}, {cuadro}));
    EXPECT_TRUE(ObstaculosVentana::leer(ruta).empty());
}

// The horizon of an inclined window is level (its edges square to the vertical, which in
// the window frame is (0, -nz, hz)) and lies in front of the glass; a vertical window has
// none. The Y marker turns with the window's azimuth and tilts with its slope.
TEST(VentanaSolar, HorizonteEIndicadorY) {
    struct Caso { double azimut, inclinacion; };   // of the outward normal: from the south, west +; above the horizontal
    const Caso casos[] = {{0, 0}, {90, 0}, {-90, 0}, {180, 0}, {30, 40}, {-60, -25}, {120, 70}, {0, 90}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.azimut) + " " + std::to_string(c.inclinacion));
        const double a = c.azimut * gr, i = c.inclinacion * gr;
        const std::array<float, 3> n = {float(std::sin(a) * std::cos(i)), float(std::cos(a) * std::cos(i)), float(std::sin(i))};
        VentanaSolar v = ventana(sinDispositivos, n);
        const auto h = v.horizonte();
        if (c.inclinacion == 0) {
            EXPECT_TRUE(h.empty());
        } else {
            ASSERT_EQ(h.size(), 4u);
            const double hz = std::hypot(n[0], n[1]);
            for (int k = 0; k < 4; ++k) {
                const auto& p = h[size_t(k)];
                const auto& q = h[size_t((k + 1) % 4)];
                EXPECT_NEAR((q[1] - p[1]) * -n[2] + (q[2] - p[2]) * hz, 0, 1e-3);
                EXPECT_LE(p[1], v.dameParametros()[VentanaSolar::RETRANQUEO] + 1e-3);
            }
            EXPECT_NEAR(h[0][2], n[2] > 0 ? v.dameCotaSuperior() : v.dameCotaSuelo(), 1e-4);
        }
        const auto y = v.orientacionIndicadorY();
        if (c.inclinacion == 90) {
            EXPECT_EQ(y, (std::array<double, 2>{0, 0}));
            continue;
        }
        EXPECT_NEAR(y[0], c.inclinacion, 1e-3);
        EXPECT_NEAR(std::remainder(y[1] - (180 - c.azimut), 360), 0, 1e-3);
    }
}
