// Extent, ground reference, camera presets, interactor factors and the normal arrow's turn.
#include <gtest/gtest.h>

#include "editor3d/nucleo/CamaraEscena.h"
#include "editor3d/nucleo/FlechaNormal.h"
#include "editor3d/nucleo/GeometriaEspacioTrabajo.h"

#include <array>
#include <cmath>
#include <string>

namespace {
// Compares coordinate by coordinate with a tolerance of 1e-5, a few float steps at the sizes used
// here. It does not name the case, so callers in a loop set a trace first.
void esperaPunto(const Point3& p, float x, float y, float z) {
    EXPECT_NEAR(p.x, x, 1e-5);
    EXPECT_NEAR(p.y, y, 1e-5);
    EXPECT_NEAR(p.z, z, 1e-5);
}
}  // namespace

// The axes run a tenth beyond the extent: 33 is 1.1 × 30, and once x has grown to 40 they end at
// 44. Labels stand half a unit past the end of the axis and half a unit to its side.
TEST(ExtensionEscena, EjesTrasLaConstruccionYAlCrecer) {
    ExtensionEscena e;
    e.hacerSimetrica();
    ReferenciaSuelo r = calcularReferenciaSuelo(e);
    esperaPunto(r.ejes[0], -33, 0, 0.001f);
    esperaPunto(r.ejes[1], 33, 0, 0.001f);
    esperaPunto(r.ejes[2], 0, -33, 0.001f);
    esperaPunto(r.ejes[3], 0, 33, 0.001f);
    EXPECT_EQ(r.etiquetas[0].texto, "Y");
    esperaPunto(r.etiquetas[0].posicion, -0.5f, 33.5f, -0.1f);
    esperaPunto(r.etiquetas[1].posicion, 33.5f, -0.5f, -0.1f);
    esperaPunto(r.etiquetas[2].posicion, -33.5f, -0.5f, -0.1f);
    esperaPunto(r.etiquetas[3].posicion, -0.5f, -33.5f, -0.1f);

    // The result tells whether the extent grew. (29, -29) already lies inside; in (-12, -45) the x
    // is inside too, but the y alone is enough for true.
    EXPECT_FALSE(e.ampliar(29, -29));
    EXPECT_TRUE(e.ampliar(40, 0));
    EXPECT_TRUE(e.ampliar(-12, -45));
    // Growing moves single limits, and this call mirrors the larger side of each axis: 40 in x and
    // 45 in y become -40 to 40 and -45 to 45.
    e.hacerSimetrica();
    EXPECT_FLOAT_EQ(e.xMin, -40);
    EXPECT_FLOAT_EQ(e.xMax, 40);
    EXPECT_FLOAT_EQ(e.yMin, -45);
    EXPECT_FLOAT_EQ(e.yMax, 45);
    // The reference is computed from the extent at the time of the call, so it has to be asked for
    // again after a change.
    r = calcularReferenciaSuelo(e);
    esperaPunto(r.ejes[0], -44, 0, 0.001f);
    esperaPunto(r.ejes[1], 44, 0, 0.001f);
}

TEST(CamaraEscena, Presets) {
    struct Caso {
        VistaCamara vista;
        const char* nombre;
        Point3 posicion, arriba;
        bool planta;
    };
    ExtensionEscena e;
    e.ponLimites(-10, 14, -3, 9);   // centre (2, 3)
    // The plan view looks along z, so its up vector has to be y; the elevations keep z up.
    const Caso casos[] = {
        {VistaCamara::planta, "planta", {2, 3, 5}, {0, 1, 0}, true},
        {VistaCamara::alzadoY, "Y", {0, 4, 0}, {0, 0, 1}, false},
        {VistaCamara::alzadoMenosY, "-Y", {0, -4, 0}, {0, 0, 1}, false},
        {VistaCamara::alzadoX, "X", {3, 0, 0}, {0, 0, 1}, false},
        {VistaCamara::alzadoMenosX, "-X", {-3, 0, 0}, {0, 0, 1}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const PosicionCamara p = posicionCamara(c.vista, e);
        esperaPunto(p.foco, 2, 3, 0);
        esperaPunto(p.posicion, c.posicion.x, c.posicion.y, c.posicion.z);
        esperaPunto(p.arriba, c.arriba.x, c.arriba.y, c.arriba.z);
        EXPECT_EQ(p.planta, c.planta);
    }
    e.ponLimites(-10.5f, 11.9f, -1, 0);   // centre (0.7, -0.5) truncates to (0, 0)
    // These values tell truncation from its neighbours: rounding would turn 0.7 into 1, and
    // rounding down would turn -0.5 into -1.
    esperaPunto(posicionCamara(VistaCamara::planta, e).foco, 0, 0, 0);
}

TEST(CamaraEscena, FactoresDelInteractor) {
    struct Caso {
        double pixeles, tamano, factor, grados;
    };
    // A drag over the whole size turns 200 degrees at factor 10, against the sign of the drag: 30
    // of 300 pixels gives -20, and a tenth of the factor gives -2.
    const Caso giros[] = {{30, 300, 10, -20}, {-15, 600, 10, 5}, {0, 300, 10, 0}, {30, 300, 1, -2}};
    for (const Caso& c : giros) {
        SCOPED_TRACE(std::to_string(c.pixeles) + "/" + std::to_string(c.tamano));
        EXPECT_NEAR(anguloRotacion(c.pixeles, c.tamano, c.factor), -200 * c.pixeles / c.tamano * c.factor / 10, 1e-12);
        EXPECT_NEAR(anguloRotacion(c.pixeles, c.tamano, c.factor), c.grados, 1e-12);
    }
    // The zoom is 1.1 raised to factor × pixels / size: 10 × 15 / 150 = 1 gives 1.1, and -30
    // pixels gives the power -2, or 1 / 1.21. Equal drags back and forth therefore cancel out.
    EXPECT_NEAR(factorAcercamiento(15, 150, 10), 1.1, 1e-12);
    EXPECT_NEAR(factorAcercamiento(-30, 150, 10), 1 / 1.21, 1e-12);
    EXPECT_NEAR(factorAcercamiento(0, 150, 10), 1, 1e-12);
    // A quarter turn, scaled by the rounded 57.29578 degrees per radian. That is about 8e-7 away
    // from 90, more than the tolerance, so the rounded constant is part of the expected result.
    EXPECT_NEAR(anguloGiro(0, 10, 10, 0, 0, 0), 90 * 57.29578 / (180 / M_PI), 1e-9);
}

TEST(FlechaNormal, GiroDeLaCabeza) {
    struct Caso {
        const char* que;
        Vector3 n;
        double giroZ, giroY;
    };
    const double s = std::sqrt(0.5);
    // giroZ is the heading of the normal in plan and giroY its elevation with the sign changed. A
    // vertical normal has no heading, and the table fixes 90 for it. Angles are compared as plain
    // numbers, so -180 would not pass for 180.
    const Caso casos[] = {
        {"horizontal hacia arriba", {0, 0, 1}, 90, -90},
        {"horizontal hacia abajo", {0, 0, -1}, 90, 90},
        {"muro hacia +x", {1, 0, 0}, 0, 0},
        {"muro hacia -x", {-1, 0, 0}, 180, 0},
        {"muro hacia -y", {0, -1, 0}, -90, 0},
        {"cubierta a 45 grados hacia +y", {0, float(s), float(s)}, 90, -45},
        {"cubierta a 45 grados hacia -x", {float(-s), 0, float(s)}, 180, -45},
        {"cubierta inclinada hacia -x-y", {-0.4f, -0.3f, 0.866f}, -143.1301, -59.9993},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const FlechaNormal f = calcularFlechaNormal(Point3(1, 2, 3), c.n);
        EXPECT_NEAR(f.giroZ, c.giroZ, 1e-3);
        EXPECT_NEAR(f.giroY, c.giroY, 1e-3);
        // The cone, made along +x, turned about y and then about z points along n.
        const double z = f.giroZ * M_PI / 180, y = f.giroY * M_PI / 180;
        // Turning +x about y by giroY and then about z by giroZ gives this vector. For the upward
        // normal, giroY = -90 makes dz = -sin(-90°) = 1 and the heading drops out.
        const double dx = std::cos(z) * std::cos(y), dy = std::sin(z) * std::cos(y), dz = -std::sin(y);
        // The last normal is only roughly of unit length, so it is normalized before the
        // comparison.
        const double m = std::sqrt(double(c.n.x) * c.n.x + double(c.n.y) * c.n.y + double(c.n.z) * c.n.z);
        EXPECT_NEAR(dx, c.n.x / m, 1e-4);
        EXPECT_NEAR(dy, c.n.y / m, 1e-4);
        EXPECT_NEAR(dz, c.n.z / m, 1e-4);
        esperaPunto(f.inicio, 1, 2, 3);
        esperaPunto(f.fin, 1 + c.n.x, 2 + c.n.y, 3 + c.n.z);
        // The head sits past the end of the shaft, at 1.4 times the normal.
        esperaPunto(f.posicionCabeza, 1 + 1.4f * c.n.x, 2 + 1.4f * c.n.y, 3 + 1.4f * c.n.z);
    }
}

TEST(GeometriaEspacioTrabajo, CuadroFlechaYAnillo) {
    const GeometriaEspacioTrabajo g = calcularEspacioTrabajo(20, 30, 3);
    // The square lies 0.01 under the height 3 and the arrow 0.01 over it, which keeps the two from
    // being coplanar.
    esperaPunto(g.cuadro[0], -10, -15, 2.99f);
    esperaPunto(g.cuadro[2], 10, 15, 2.99f);
    esperaPunto(g.esquina, -9, 13.5f, 0);
    EXPECT_NEAR(g.radioInterior, 1.2, 1e-9);
    EXPECT_NEAR(g.radioExterior, 1.26, 1e-9);
    const float s = 1.5f;   // a twentieth of the depth
    esperaPunto(g.flecha[0], 0, s, 3.01f);
    // The arrow is a notched head: tip at y = 1.5, rear corners at about (±0.745, -1.302), and the
    // notch between them at y = -0.75.
    esperaPunto(g.flecha[1], -s * std::sin(0.52f), -s * std::cos(0.52f), 3.01f);
    esperaPunto(g.flecha[2], 0, -s / 2, 3.01f);
    esperaPunto(g.flecha[3], s * std::sin(0.52f), -s * std::cos(0.52f), 3.01f);
}

// The free view's turn: the distance to the focal point kept, the azimuth turned by what
// was asked, the elevation kept between the horizon and overhead whatever the drag, and
// the view up in the vertical plane of the line of sight (the building never turns over).
TEST(CamaraEscena, GiroEnTornoSinVolcar) {
    struct Caso {
        const char* que;
        double posicion[3], arriba[3];
        double dAzimut, dElevacion;
        double elevacion;   // expected, degrees
    };
    const double s = std::sqrt(0.5);
    // The oblique start is at about 54.7 degrees. Adding 400 must stop at 90 and subtracting 400
    // at 0, instead of wrapping round the circle.
    const Caso casos[] = {
        {"alzado -Y, a la derecha", {5, -20, 3}, {0, 0, 1}, -30, 0, 0},
        {"alzado -Y, hacia arriba", {5, -20, 3}, {0, 0, 1}, 0, 45, 45},
        {"oblicua, arrastre enorme hacia arriba", {5 - 10 * s, 3 - 10 * s, 3 + 10 * std::sqrt(2.0)}, {0, 0, 1}, 10, 400, 90},
        {"oblicua, arrastre enorme hacia abajo", {5 - 10 * s, 3 - 10 * s, 3 + 10 * std::sqrt(2.0)}, {0, 0, 1}, 0, -400, 0},
        {"en planta, girando", {5, 3, 23}, {0, 1, 0}, 90, 0, 90},
        {"en planta, bajando", {5, 3, 23}, {0, 1, 0}, 0, -30, 60},
    };
    const double foco[3] = {5, 3, 3};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const Orbita o = girarEnTorno(foco, c.posicion, c.arriba, c.dAzimut, c.dElevacion);
        double d0[3], d[3];
        for (int i = 0; i < 3; ++i) {
            d0[i] = c.posicion[i] - foco[i];
            d[i] = o.posicion[i] - foco[i];
        }
        EXPECT_NEAR(std::hypot(d[0], d[1], d[2]), std::hypot(d0[0], d0[1], d0[2]), 1e-9);
        EXPECT_NEAR(o.elevacion, c.elevacion, 1e-9);
        // The elevation is also worked out from the new position, so the reported angle and the
        // position cannot drift apart.
        EXPECT_NEAR(std::atan2(d[2], std::hypot(d[0], d[1])) * 180 / M_PI, c.elevacion, 1e-6);
        const auto& u = o.arriba;
        EXPECT_NEAR(std::hypot(u[0], u[1], u[2]), 1, 1e-9);
        EXPECT_NEAR(u[0] * d[0] + u[1] * d[1] + u[2] * d[2], 0, 1e-9);
        // Overhead, the up vector is horizontal and its z is 0 but for rounding, hence the small
        // negative allowance.
        EXPECT_GE(u[2], -1e-12);
        // The screen's horizontal (line of sight × up) stays level.
        const double derecha_z = -(d[0] * u[1] - d[1] * u[0]);
        EXPECT_NEAR(derecha_z, 0, 1e-9);
        // The turn about the vertical: from the position, or overhead from the view up.
        const double az0 = std::hypot(d0[0], d0[1]) > 1e-9 ? std::atan2(d0[1], d0[0]) : std::atan2(-c.arriba[1], -c.arriba[0]);
        // Overhead the eye has no horizontal offset, so atan2 of it would be noise. The opposite
        // of the up vector stands in: up along +y means a heading of -90 degrees, which the 90
        // degree turn takes to 0.
        const double az = c.elevacion < 90 ? std::atan2(d[1], d[0]) : std::atan2(-u[1], -u[0]);
        // The remainder folds the difference into -π to π, so headings a full turn apart count as
        // equal.
        EXPECT_NEAR(std::remainder(az - az0 - c.dAzimut * M_PI / 180, 2 * M_PI), 0, 1e-9);
    }
}

// A press that moves a few pixels is still a click.
TEST(CamaraEscena, ClicOArrastre) {
    // The limit is inclusive and applies to each axis on its own: a move of kPixelesClic on both
    // axes is longer than that in a straight line and is still a click.
    const std::pair<std::pair<int, int>, bool> casos[] = {
        {{0, 0}, false}, {{kPixelesClic, -kPixelesClic}, false}, {{kPixelesClic + 1, 0}, true}, {{0, -kPixelesClic - 1}, true}};
    for (const auto& [d, arrastre] : casos) {
        SCOPED_TRACE(std::to_string(d.first) + "," + std::to_string(d.second));
        EXPECT_EQ(esArrastre(d.first, d.second), arrastre);
    }
}

// Straight down within 5 degrees: the plan view, and the free view turned up to overhead;
// an elevation, an oblique view or a view from below do not.
TEST(CamaraEscena, MiraDesdeArriba) {
    // A unit direction tilted from straight down towards +y by the given degrees.
    const auto inclinada = [](double grados) {
        const double r = grados * M_PI / 180;
        return std::array<double, 3>{0, std::sin(r), -std::cos(r)};
    };
    const double foco[3] = {5, 3, 0}, posicion[3] = {5, -17, 0}, arriba[3] = {0, 0, 1};
    // The eye starts level with the focus, 20 away, so the elevation asked for is the final one up
    // to the stop at 90: 200 ends overhead, while 80 stays 10 degrees off the vertical. The result
    // is the unit vector from eye to focus.
    const auto libre = [&](double elevacion) {
        const Orbita o = girarEnTorno(foco, posicion, arriba, 30, elevacion);
        std::array<double, 3> d;
        const double r = std::hypot(o.posicion[0] - foco[0], o.posicion[1] - foco[1], o.posicion[2] - foco[2]);
        for (int i = 0; i < 3; ++i) d[i] = (foco[i] - o.posicion[i]) / r;
        return d;
    };
    struct Caso {
        const char* que;
        std::array<double, 3> direccion;
        bool desdeArriba;
    };
    const Caso casos[] = {
        {"en planta", {0, 0, -1}, true},
        {"4 grados", inclinada(4), true},
        {"6 grados", inclinada(6), false},
        {"alzado", {0, 1, 0}, false},
        {"desde abajo", {0, 0, 1}, false},
        {"libre, desde arriba", libre(200), true},
        {"libre, a 80 grados", libre(80), false},
        {"libre, oblicua", libre(35), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        EXPECT_EQ(miraDesdeArriba(c.direccion.data()), c.desdeArriba);
    }
}

// The work plane goes down to a current floor below ground level, so the basement shows in
// the plan view; otherwise it stays where the options put it, unless carried to the floor.
TEST(EspacioTrabajo, CotaDeDibujoSegunLaPlantaActual) {
    struct Caso {
        float plano, planta;
        bool llevar;
        float esperada;
    };
    // Unless carried, the plane takes the lower of the two heights when the floor is below 0, so a
    // plane at -3 stays there for a floor at -1.5. A floor at 1.3 leaves it at 0. When carried it
    // takes the floor's height, above or below ground.
    const Caso casos[] = {{0, -1.5f, false, -1.5f}, {0, -2.5f, false, -2.5f}, {-3, -1.5f, false, -3},
                          {0, 1.3f, false, 0},       {2.5f, 0, false, 2.5f},   {0, 4.3f, true, 4.3f},
                          {0, -1.5f, true, -1.5f}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.plano) + " " + std::to_string(c.planta) + (c.llevar ? " llevado" : ""));
        EXPECT_FLOAT_EQ(cotaDibujoEspacioTrabajo(c.plano, c.planta, c.llevar), c.esperada);
    }
}
