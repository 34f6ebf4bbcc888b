#include "engine/exterior/Mattrix.h"
#include "engine/exterior/SombrasRecinto.h"
#include "GeometriaPrueba.h"

#include "engine/nucleo/FinCalculo.h"
#include "engine/numerico/Recinto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace holva;
using prueba::Poligonos;

namespace {

// A 1 m x 1 m horizontal square facing up (its first edge along +x).
PoliArea* suelo(Poligonos& p) { return p.anadir({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}); }

// A vertical screen 2 km wide and 1 km high whose face looks back toward the origin,
// centred `distancia` m away in the plan direction of angle `angulo` (degrees from +x).
void pantalla(Poligonos& p, double angulo, double distancia) {
    const double a = angulo * 3.14159265358979 / 180.0;
    const double ux = std::cos(a), uy = std::sin(a);   // toward the screen
    const double cx = ux * distancia + 0.5, cy = uy * distancia + 0.5;
    const double tx = -uy * 1000.0, ty = ux * 1000.0;  // along the screen
    p.anadir({{float(cx - tx), float(cy - ty), -10.0f},
              {float(cx - tx), float(cy - ty), 1000.0f},
              {float(cx + tx), float(cy + ty), 1000.0f},
              {float(cx + tx), float(cy + ty), -10.0f}});
}

// The enclosure's tables of 7 altitudes by 11 azimuths, to cast rays of their directions.
Mattrix tablasDe(const IndiceRecinto& recinto) {
    Mattrix m;
    m.ponRecinto(recinto);
    m.calcular(7, 11, 0);
    return m;
}

// The directions of surface s's table.
std::vector<Vector3> direccionesDe(const Mattrix& m, int s) {
    std::vector<Vector3> d;
    for (int i = 0; i < m.dameNumeroAlturas(); ++i)
        for (int j = 0; j < m.dameNumeroAzimuts(); ++j) d.push_back(m.direccion(i, j, s));
    return d;
}

}  // namespace

// With nothing else in the enclosure every node is sunlit; the lookup gives 1 for suns in
// front of the surface and 0 for suns behind it.
TEST(Mattrix, SinObstaculos) {
    Poligonos p;
    p.anadir({{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}});   // a wall facing south
    const IndiceRecinto recinto(p.todasConstantes());
    Mattrix m;
    m.ponRecinto(recinto);
    m.calcularConPuntos(7, 11, 0, 5);
    for (float v : m.dameTabla()) EXPECT_EQ(v, 1.0f);
    for (float az = -170.0f; az <= 180.0f; az += 10.0f)
        for (float alt = 1.0f; alt <= 89.0f; alt += 11.0f) {
            SCOPED_TRACE(testing::Message() << "az=" << az << " alt=" << alt);
            const bool delante = std::cos(az * 3.14159265 / 180.0) > 1e-3;   // the sun's south side
            const bool detras = std::cos(az * 3.14159265 / 180.0) < -1e-3;
            if (delante) {
                EXPECT_FLOAT_EQ(m.interpolar(az, alt, 0), 1.0f);
            }
            if (detras) {
                EXPECT_FLOAT_EQ(m.interpolar(az, alt, 0), 0.0f);
            }
        }
}

// A surface with no grid centre on it: 0 from the 9 x 9 grid, 1 from an n x n grid.
TEST(Mattrix, SinPuntos) {
    Poligonos p;
    // The grid is laid from the first vertex over the extent of the outline: with the
    // outline lying behind its short first edge, every cell centre falls beside it.
    p.anadir({{9, 0, 0}, {9.01f, 0, 0}, {9.01f, 1, 0}, {0, 1, 0}, {0, 0.5f, 0}});
    const IndiceRecinto recinto(p.todasConstantes());
    Mattrix m;
    m.ponRecinto(recinto);
    m.calcular(7, 11, 0);
    for (float v : m.dameTabla()) EXPECT_EQ(v, 0.0f);
    m.calcularConPuntos(7, 11, 0, 4);
    for (float v : m.dameTabla()) EXPECT_EQ(v, 1.0f);
}

// A large screen blocks exactly the nodes whose direction runs toward it.
TEST(Mattrix, PantallaBloqueaSusNodos) {
    for (double angulo : {90.0, 0.0, 45.0, 200.0, 300.0}) {
        SCOPED_TRACE(angulo);
        Poligonos p;
        suelo(p);
        pantalla(p, angulo, 5.0);
        const IndiceRecinto recinto(p.todasConstantes());
        Mattrix m;
        m.ponRecinto(recinto);
        m.calcularConPuntos(7, 11, 0, 4);
        const double ux = std::cos(angulo * 3.14159265358979 / 180.0);
        const double uy = std::sin(angulo * 3.14159265358979 / 180.0);
        int bloqueados = 0;
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 11; ++j) {
                const Vector3 d = m.direccion(i, j, 0);
                const double hacia = d.x * ux + d.y * uy;
                if (std::fabs(hacia) < 0.01) continue;   // grazing: may pass beside the screen
                SCOPED_TRACE(testing::Message() << "nodo " << i << "," << j);
                const float esperado = hacia > 0.0 ? 0.0f : 1.0f;
                EXPECT_EQ(m.dameTabla()[size_t(i * 11 + j)], esperado);
                bloqueados += hacia > 0.0;
            }
        EXPECT_GT(bloqueados, 10);
    }
}

// Node directions: altitude steps of 90/(nAlt-1) above the plane (the first at 0.01 of a
// step), azimuth steps of 360/(nAz-1) from the first edge; the last azimuth is the first.
TEST(Mattrix, Direcciones) {
    Poligonos p;
    suelo(p);
    const IndiceRecinto recinto(p.todasConstantes());
    Mattrix m;
    m.ponRecinto(recinto);
    m.calcularConPuntos(7, 11, 0, 2);
    const Vector3 primera = m.direccion(0, 0, 0), ultima = m.direccion(0, 10, 0);
    EXPECT_NEAR(primera.x, ultima.x, 1e-6);
    EXPECT_NEAR(primera.y, ultima.y, 1e-6);
    EXPECT_NEAR(std::asin(primera.z) * 180.0 / 3.14159265358979, 0.15, 1e-4);
    const Vector3 d = m.direccion(2, 1, 0);
    EXPECT_NEAR(std::asin(d.z) * 180.0 / 3.14159265358979, 30.0, 1e-4);
    EXPECT_NEAR(std::atan2(d.y, d.x) * 180.0 / 3.14159265358979, 36.0, 1e-4);
}

// tabular(11, 7) reads the table at azimuths 0, 36, ..., 360 and altitudes 0, 15, ..., 90;
// the first and last azimuth rows coincide.
TEST(Mattrix, Tabular) {
    Poligonos p;
    suelo(p);
    pantalla(p, 90.0, 5.0);   // north of the surface: blocks suns from the north
    const IndiceRecinto recinto(p.todasConstantes());
    Mattrix m;
    m.ponRecinto(recinto);
    m.calcularConPuntos(7, 11, 0, 4);
    TablaSoleamiento t;
    m.tabular(t.datos(), 11, 7, 0);
    for (int a = 0; a < 11; ++a)
        for (int b = 0; b < 7; ++b) {
            SCOPED_TRACE(testing::Message() << a << "," << b);
            EXPECT_FLOAT_EQ(t[b + 7 * a], m.interpolar(36.0f * a, 15.0f * b, 0));
        }
    for (int b = 0; b < 7; ++b) EXPECT_FLOAT_EQ(t[b], t[b + 70]);
    // A sun in the south is free, one in the north low over the screen is not.
    EXPECT_FLOAT_EQ(t[2 + 7 * 0], 1.0f);
    EXPECT_FLOAT_EQ(t[2 + 7 * 5], 0.0f);
    float* componentes[3];
    TablaSoleamiento x, y, z;
    componentes[0] = x.datos();
    componentes[1] = y.datos();
    componentes[2] = z.datos();
    m.tabularComponentes(componentes, 11, 7, 0);
    for (int k = 0; k < TablaSoleamiento::kValores; ++k) {
        EXPECT_FLOAT_EQ(x[k], 0.0f);
        EXPECT_FLOAT_EQ(y[k], 0.0f);
        EXPECT_FLOAT_EQ(z[k], t[k]);
    }
}

// The window's own shading replaces only the nodes the enclosure leaves fully sunlit, and
// receives a horizontal component positive toward the window's right seen from outside.
TEST(Mattrix, SombreadoPropio) {
    Poligonos p;
    p.anadir({{0, 0, 0}, {2, 0, 0}, {2, 0, 1.5f}, {0, 0, 1.5f}});   // window facing south
    p.anadir({{-1, -3, 0}, {-1, 3, 0}, {-1, 3, 3}, {-1, -3, 3}});   // wall to its west, facing east
    const IndiceRecinto recinto(p.todasConstantes());
    Mattrix m;
    m.ponRecinto(recinto);
    m.calcularConPuntos(7, 11, 0, 4);
    const std::vector<float> antes = m.dameTabla();
    float ventana[16] = {2, 1.5f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.1f};
    const auto sombreado = [](float ch, float cv, float cn, const float* r) {
        EXPECT_FLOAT_EQ(r[0], 2.0f);
        EXPECT_FLOAT_EQ(r[2], 0.1f);
        EXPECT_NEAR(ch * ch + cv * cv + cn * cn, 1.0f, 1e-4);
        return 0.5f;
    };
    m.aplicarSombreadoPropio(0, ventana, sombreado);
    for (size_t k = 0; k < antes.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(m.dameTabla()[k], antes[k] == 1.0f ? 0.5f : antes[k]);
    }
    // Seen from the south, the window's right is east: an eastern sun gives ch > 0 and a
    // western one ch < 0.
    const auto horizontal = [](float ch, float, float, const float*) { return ch; };
    for (int j = 0; j < 11; ++j) {
        SCOPED_TRACE(j);
        const float x = m.direccion(3, j, 0).x;
        const float ch = m.fraccionSoleadaVentana(ventana, 3, j, 0, horizontal);
        if (x > 0.1f) {
            EXPECT_GT(ch, 0.0f);
        }
        if (x < -0.1f) {
            EXPECT_LT(ch, 0.0f);
        }
    }
}

// Spatial index and plain search give the same tables on a building of boxes and shades.
TEST(SombrasRecinto, IndiceIgualQueBusquedaLineal) {
    Poligonos p;
    prueba::anadirBarrio(p, 8, 10, 7);
    const SombrasRecinto::Malla malla{11, 7, 6, 6};
    SombrasRecinto conIndice(p.todas(), malla, {}, true);
    SombrasRecinto lineal(p.todas(), malla, {}, false);
    int parciales = 0;
    for (int s = 0; s < 40; ++s) {
        SCOPED_TRACE(s);
        const SombraSuperficie& a = conIndice.dameSombra(s);
        const SombraSuperficie& b = lineal.dameSombra(s);
        for (int k = 0; k < TablaSoleamiento::kValores; ++k) {
            ASSERT_EQ(a.tabla[k], b.tabla[k]);
            parciales += a.tabla[k] > 0.0f && a.tabla[k] < 1.0f;
        }
        EXPECT_EQ(a.factorCielo, b.factorCielo);
    }
    EXPECT_GT(parciales, 50);   // the building does shade itself
}

// Each surface's table is cast once per run; a bad grid or an invalid surface ends the run.
TEST(SombrasRecinto, UnaVezPorRecintoYErrores) {
    Poligonos p;
    suelo(p);
    SombrasRecinto sombras(p.todas(), {11, 7, 3, 3}, {});
    EXPECT_EQ(&sombras.dameSombra(0), &sombras.dameSombra(0));
    EXPECT_NEAR(sombras.dameSombra(0).factorCielo, 0.99428, 1e-5);

    struct Caso { int fi, te; };
    for (const Caso c : {Caso{12, 7}, Caso{11, 6}, Caso{7, 11}}) {
        SCOPED_TRACE(testing::Message() << c.fi << "x" << c.te);
        try {
            SombrasRecinto mal(p.todas(), {c.fi, c.te, 3, 3}, {});
            FAIL() << "se esperaba FinCalculo";
        } catch (const FinCalculo& e) {
            EXPECT_EQ(e.dameCodigo(), 3);
            EXPECT_NE(std::string(e.what()).find("DISCR-FI"), std::string::npos);
        }
    }
    Poligonos malos;
    malos.anadir({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});   // every vertex on one line
    try {
        SombrasRecinto mal(malos.todas(), {11, 7, 3, 3}, {});
        FAIL() << "se esperaba FinCalculo";
    } catch (const FinCalculo& e) {
        EXPECT_EQ(e.dameCodigo(), 3);
        EXPECT_EQ(std::string(e.what()), "Error en recinto Sistema Local");
    }
}

// A window's table: the obstacles' table and sky factor are kept; its own shading lowers
// the table where the obstacles leave it sunlit.
TEST(SombrasRecinto, Ventana) {
    Poligonos p;
    p.anadir({{0, 0, 0}, {2, 0, 0}, {2, 0, 1.5f}, {0, 0, 1.5f}});
    SombrasRecinto::Ventanas v;
    v.indices = {0};
    v.datos = {{2, 1.5f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
    v.sombreado = [](float, float, float, const float*) { return 0.5f; };
    SombrasRecinto sombras(p.todas(), {11, 7, 3, 3}, std::move(v));
    const SombraSuperficie& s = sombras.dameSombra(0);
    ASSERT_TRUE(s.esVentana);
    EXPECT_EQ(sombras.posicionVentana(0), 0);
    EXPECT_NEAR(s.tablaObstaculos.fraccionSoleada(0.0f, 30.0f), 1.0f, 1e-6);
    EXPECT_NEAR(s.tabla.fraccionSoleada(0.0f, 30.0f), 0.5f, 1e-6);
    EXPECT_NEAR(s.factorCielo, 0.5f * s.factorCieloObstaculos, 1e-5);
}

// The tables of an engine enclosure: positions never filled cast no shade and have no
// table; the others are unaffected.
TEST(SombrasRecinto, DesdeRecintoConPosicionesVacias) {
    Poligonos p;
    suelo(p);
    pantalla(p, 90.0, 5.0);
    Recinto recinto(3);
    recinto.ponSuperficie(0, p.todas()[0]);
    recinto.ponSuperficie(2, p.todas()[1]);
    SombrasRecinto sombras(SombrasRecinto::superficiesDe(recinto), {11, 7, 3, 3}, {});
    ASSERT_EQ(sombras.dameNumeroSuperficies(), 3);
    EXPECT_FLOAT_EQ(sombras.dameSombra(0).tabla[2 + 7 * 5], 0.0f);   // the screen still shades
    EXPECT_THROW(sombras.dameSombra(1), FinCalculo);
    EXPECT_THROW(sombras.dameSombra(7), FinCalculo);
}

// The surfaces a surface's rays could reach: a box's own other walls and roof lie behind
// its south wall or face away from it, a shade in front stays, and a ray from the wall
// finds the same obstructions in the smaller index, and in its part facing the ray, as in
// the whole enclosure.
TEST(IndiceRecinto, AlcanzablesDesdeUnaSuperficie) {
    Poligonos p;
    prueba::anadirCaja(p, 0, 0, 4, 5, 3);                                 // 0 .. 4, 0 faces south
    p.anadir({{-1, -2, 0}, {-1, -2, 3}, {5, -2, 3}, {5, -2, 0}});          // 5: shade in front, facing north
    p.anadir({{-1, -2, 0}, {5, -2, 0}, {5, -2, 3}, {-1, -2, 3}});          // 6: its back, facing south
    p.anadir({{0, -1, 3.2f}, {4, -1, 3.2f}, {4, 0.5f, 3.2f}, {0, 0.5f, 3.2f}});   // 7: overhang top
    p.anadir({{0, -1, 3.1f}, {0, 0.5f, 3.1f}, {4, 0.5f, 3.1f}, {4, -1, 3.1f}});   // 8: overhang underside
    const IndiceRecinto recinto(p.todasConstantes());
    const PoliArea& sur = *p.todas()[0];
    std::vector<Point3> origenes;
    for (int a = 0; a < 8; ++a)
        for (int c = 0; c < 8; ++c) origenes.push_back(*sur.damePuntoMalla(c, 8, a, 8));
    const Mattrix m = tablasDe(recinto);
    const IndiceRecinto alcanzables = recinto.alcanzables(origenes, *sur.dameNormal(), direccionesDe(m, 0));
    ASSERT_EQ(alcanzables.dameNumeroSuperficies(), recinto.dameNumeroSuperficies());
    const bool esperadas[] = {false, false, false, false, false, true, false, false, true};
    for (int s = 0; s < recinto.dameNumeroSuperficies(); ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(alcanzables.dameSuperficie(s) != nullptr, esperadas[s]);
    }
    int bloqueados = 0;
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 11; ++j)
            for (const Point3& o : origenes) {
                const Rayo rayo{o, m.direccion(i, j, 0)};
                const bool b = recinto.algunImpactoLineal(rayo);
                ASSERT_EQ(alcanzables.algunImpacto(rayo), b);
                ASSERT_EQ(alcanzables.deCara(rayo.direccion).algunImpacto(rayo), b);
                bloqueados += b;
            }
    // Of the shade and the underside, a ray up and north faces only the underside, a ray
    // down and south only the shade.
    const IndiceRecinto arriba = alcanzables.deCara(Vector3(0, 0.6f, 0.8f));
    ASSERT_EQ(arriba.dameNumeroSuperficies(), 1);
    EXPECT_EQ(arriba.dameSuperficie(0), p.todas()[8]);
    const IndiceRecinto abajo = alcanzables.deCara(Vector3(0, -0.8f, -0.6f));
    ASSERT_EQ(abajo.dameNumeroSuperficies(), 1);
    EXPECT_EQ(abajo.dameSuperficie(0), p.todas()[5]);
    EXPECT_GT(bloqueados, 0);
}

namespace {

// The n x n grid points of a surface.
std::vector<Point3> mallaDe(const PoliArea& s, int n) {
    std::vector<Point3> puntos;
    for (int a = 0; a < n; ++a)
        for (int c = 0; c < n; ++c) puntos.push_back(*s.damePuntoMalla(c, n, a, n));
    return puntos;
}

}  // namespace

// Surfaces whose planes cut the box of a slanting wall's grid points: the one some point
// lies in front of is reachable, the one only a corner of the box (where no point lies) is
// in front of is not. (The wall's own points lie off its plane by their rounding.)
TEST(IndiceRecinto, AlcanzablesConPlanosQueCortanLosOrigenes) {
    Poligonos p;
    p.anadir({{0, 4, 0}, {4, 0, 0}, {4, 0, 3}, {0, 4, 3}});           // 0: wall x + y = 4, facing south-west
    p.anadir({{2, 0, 0}, {2, 2, 0}, {2, 2, 3}, {2, 0, 3}});           // 1: fin x = 2, facing east
    p.anadir({{0, 1.5f, 0}, {1.5f, 0, 0}, {1.5f, 0, 3}, {0, 1.5f, 3}});   // 2: x + y = 1.5, facing south-west
    const IndiceRecinto recinto(p.todasConstantes());
    const PoliArea& muro = *p.todas()[0];
    const std::vector<Point3> origenes = mallaDe(muro, 4);
    const IndiceRecinto::Caja caja = IndiceRecinto::cajaDe(origenes);
    ASSERT_LT(caja.min[0], 2.0f);
    ASSERT_GT(caja.max[0], 2.0f);
    ASSERT_LT(caja.min[0] + caja.min[1], 1.5f);
    for (const Point3& o : origenes) ASSERT_GT(o.x + o.y, 1.5f);
    const IndiceRecinto alcanzables = recinto.alcanzables(origenes, *muro.dameNormal(), direccionesDe(tablasDe(recinto), 0));
    ASSERT_EQ(alcanzables.dameNumeroSuperficies(), 3);
    EXPECT_NE(alcanzables.dameSuperficie(1), nullptr);
    EXPECT_EQ(alcanzables.dameSuperficie(2), nullptr);
}

// A tower's facade of panels in one plane, turned alike, with a panel a hair behind the
// plane and one tilted off it by a hair: a panel's rays all leave the plane forward, so none
// faces them and they are left out, however tall the tower; no ray from the panel meets
// them, and the fin standing out of the facade is all that is kept. A direction into the
// facade would face them: then the panel behind the plane, which the panel's points lie in
// front of, is kept.
TEST(IndiceRecinto, AlcanzablesSinLasDeSuPlano) {
    for (int plantas : {3, 12}) {
        SCOPED_TRACE(plantas);
        Poligonos p;
        for (int k = 0; k < plantas; ++k)
            for (int c = 0; c < 2; ++c) {
                const float x0 = 4.0f * float(c), z0 = 3.0f * float(k);
                p.anadir({{x0, 0, z0}, {x0 + 4, 0, z0}, {x0 + 4, 0, z0 + 3}, {x0, 0, z0 + 3}});   // facing south
            }
        const int receptora = 2;   // first floor, west panel
        const int detras = int(p.todas().size());
        p.anadir({{8, 0.004f, 3}, {12, 0.004f, 3}, {12, 0.004f, 6}, {8, 0.004f, 6}});
        p.anadir({{-4, 0, 3}, {0, 0.001f, 3}, {0, 0.001f, 6}, {-4, 0, 6}});   // tilted
        const int aleta = int(p.todas().size());
        p.anadir({{8, 0, 0}, {8, -1, 0}, {8, -1, 3.0f * float(plantas)}, {8, 0, 3.0f * float(plantas)}});
        const IndiceRecinto recinto(p.todasConstantes());
        const Mattrix m = tablasDe(recinto);
        const PoliArea& sup = *p.todas()[receptora];
        const std::vector<Point3> origenes = mallaDe(sup, 4);
        const std::vector<Vector3> direcciones = direccionesDe(m, receptora);
        const IndiceRecinto alcanzables = recinto.alcanzables(origenes, *sup.dameNormal(), direcciones);
        std::vector<const PoliArea*> tomadas, dejadas;
        for (int i = 0; i < recinto.dameNumeroSuperficies(); ++i)
            (alcanzables.dameSuperficie(i) ? tomadas : dejadas).push_back(recinto.dameSuperficie(i));
        EXPECT_EQ(tomadas, std::vector<const PoliArea*>{p.todas()[aleta]});
        const IndiceRecinto soloDejadas(dejadas);
        int bloqueados = 0;
        for (const Vector3& d : direcciones)
            for (const Point3& o : origenes) {
                const Rayo rayo{o, d};
                ASSERT_FALSE(soloDejadas.algunImpactoLineal(rayo));
                const bool b = recinto.algunImpactoLineal(rayo);
                ASSERT_EQ(alcanzables.algunImpacto(rayo), b);
                bloqueados += b;
            }
        EXPECT_GT(bloqueados, 0);   // the fin does shade the panel

        const Vector3 n = *sup.dameNormal();
        const IndiceRecinto haciaDentro = recinto.alcanzables(origenes, n, {Vector3(-n.x, -n.y, -n.z)});
        EXPECT_NE(haciaDentro.dameSuperficie(detras), nullptr);
    }
}

// The surfaces kept for a beam face its direction as deCara judges it, and are some of those
// the beam reaches out of deCara's: every ray of the beam meets in them what it meets in all
// the surfaces facing it. On a plot of boxes (few orientations) and of shades turned every
// way (one orientation each), for every direction of a table and for directions of no unit
// length, which face every surface (and hit none).
TEST(IndiceRecinto, AlAlcanceSoloLoQueEncaraElHaz) {
    Poligonos p;
    prueba::anadirBarrio(p, 10, 12, 7);
    const IndiceRecinto recinto(p.todasConstantes());
    const Mattrix m = tablasDe(recinto);
    auto superficies = [](const IndiceRecinto& r) {
        std::vector<const PoliArea*> v;
        for (int i = 0; i < r.dameNumeroSuperficies(); ++i) v.push_back(r.dameSuperficie(i));
        std::sort(v.begin(), v.end());
        return v;
    };
    for (int s : {0, 1, 4, 52, 53}) {
        SCOPED_TRACE(s);
        const PoliArea& sup = *p.todas()[size_t(s)];
        const std::vector<Point3> origenes = mallaDe(sup, 4);
        const IndiceRecinto::Caja caja = IndiceRecinto::cajaDe(origenes);
        const IndiceRecinto alcanzables = recinto.alcanzables(origenes, *sup.dameNormal(), direccionesDe(m, s));
        size_t tomadas = 0, encaradas = 0, bloqueados = 0;
        for (int i = 0; i < alcanzables.dameNumeroSuperficies(); ++i) tomadas += alcanzables.dameSuperficie(i) != nullptr;
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 11; ++j)
                for (float escala : {1.0f, 2.0f}) {
                    SCOPED_TRACE(testing::Message() << i << " " << j << " " << escala);
                    const Vector3 d = m.direccion(i, j, s);
                    const Vector3 direccion(d.x * escala, d.y * escala, d.z * escala);
                    const IndiceRecinto deCara = alcanzables.deCara(direccion);
                    const IndiceRecinto haz = alcanzables.alAlcance(caja, direccion);
                    const std::vector<const PoliArea*> enHaz = superficies(haz), deCaraEnHaz = superficies(deCara.alAlcance(caja, direccion));
                    ASSERT_TRUE(std::includes(deCaraEnHaz.begin(), deCaraEnHaz.end(), enHaz.begin(), enHaz.end()));
                    for (const Point3& o : origenes) {
                        const Rayo rayo{o, direccion};
                        const bool b = deCara.algunImpactoLineal(rayo);
                        ASSERT_EQ(haz.algunImpacto(rayo), b);
                        bloqueados += b;
                    }
                    encaradas += size_t(deCara.dameNumeroSuperficies());
                }
        EXPECT_LT(encaradas, 2 * 77 * tomadas);   // some face away from some directions
        EXPECT_GT(bloqueados, 0u);
    }
}

// The surfaces kept for a beam of rays from a box are those its rays may hit: every ray
// from a point of a surface's grid meets what it meets among all the surfaces facing it.
TEST(IndiceRecinto, AlAlcanceSoloLoQueCruzaElHaz) {
    Poligonos p;
    prueba::anadirBarrio(p, 10, 12, 7);
    const IndiceRecinto recinto(p.todasConstantes());
    const Mattrix m = tablasDe(recinto);
    for (int s : {0, 1, 4, 52, 53}) {
        SCOPED_TRACE(s);
        const PoliArea& sup = *p.todas()[size_t(s)];
        const std::vector<Point3> origenes = mallaDe(sup, 4);
        const IndiceRecinto alcanzables = recinto.alcanzables(origenes, *sup.dameNormal(), direccionesDe(m, s));
        const IndiceRecinto::Caja caja = IndiceRecinto::cajaDe(origenes);
        int bloqueados = 0;
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 11; ++j) {
                SCOPED_TRACE(testing::Message() << i << " " << j);
                const Vector3 d = m.direccion(i, j, s);
                const IndiceRecinto encaradas = alcanzables.deCara(d);
                const IndiceRecinto haz = encaradas.alAlcance(caja, d);
                for (const Point3& o : origenes) {
                    const Rayo rayo{o, d};
                    const bool b = encaradas.algunImpactoLineal(rayo);
                    ASSERT_EQ(haz.algunImpacto(rayo), b);
                    bloqueados += b;
                }
            }
        EXPECT_GT(bloqueados, 0);
    }
}

// The surfaces a surface's rays could reach, taken out of an enclosure with empty
// positions: the same surfaces as out of an enclosure of the filled ones alone, each at its
// own position, and every ray from the surface's grid meets in them by the tree what a
// plain pass over them meets.
TEST(IndiceRecinto, AlcanzablesEnSusPosiciones) {
    Poligonos p;
    prueba::anadirBarrio(p, 10, 12, 7);
    std::vector<const PoliArea*> conHuecos = p.todasConstantes(), llenas;
    for (size_t i = 2; i < conHuecos.size(); i += 3) conHuecos[i] = nullptr;
    for (const PoliArea* s : conHuecos)
        if (s) llenas.push_back(s);
    const IndiceRecinto recinto(conHuecos), compacto(llenas);
    const Mattrix m = tablasDe(recinto);
    auto tomadas = [](const IndiceRecinto& r) {
        std::vector<const PoliArea*> v;
        for (int i = 0; i < r.dameNumeroSuperficies(); ++i)
            if (r.dameSuperficie(i)) v.push_back(r.dameSuperficie(i));
        return v;
    };
    for (int s : {0, 1, 4, 51, 52}) {
        SCOPED_TRACE(s);
        const PoliArea& sup = *conHuecos[size_t(s)];
        const std::vector<Point3> origenes = mallaDe(sup, 4);
        const std::vector<Vector3> direcciones = direccionesDe(m, s);
        const IndiceRecinto alcanzables = recinto.alcanzables(origenes, *sup.dameNormal(), direcciones);
        ASSERT_EQ(alcanzables.dameNumeroSuperficies(), recinto.dameNumeroSuperficies());
        for (int i = 0; i < recinto.dameNumeroSuperficies(); ++i)
            if (const PoliArea* a = alcanzables.dameSuperficie(i)) {
                EXPECT_EQ(a, recinto.dameSuperficie(i)) << i;
            }
        const std::vector<const PoliArea*> elegidas = tomadas(alcanzables);
        EXPECT_EQ(elegidas, tomadas(compacto.alcanzables(origenes, *sup.dameNormal(), direcciones)));
        EXPECT_GT(elegidas.size(), 0u);
        EXPECT_LT(elegidas.size(), llenas.size() / 2);
        int bloqueados = 0;
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 11; ++j)
                for (const Point3& o : origenes) {
                    const Rayo rayo{o, m.direccion(i, j, s)};
                    const bool b = alcanzables.algunImpactoLineal(rayo);
                    ASSERT_EQ(alcanzables.algunImpacto(rayo), b) << i << " " << j;
                    bloqueados += b;
                }
        EXPECT_GT(bloqueados, 0);
    }
}
