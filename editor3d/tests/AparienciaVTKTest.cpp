// Colours, offsets, opacity, selection and the normal arrow as the scene draws them.
#include "EntornoEscena.h"

#include "editor3d/nucleo/AparienciaEscena.h"

#include <vtkMatrix4x4.h>

#include <cmath>
#include <string>

using prueba::EntornoEscena;

TEST_F(EntornoEscena, ColorYDesplazamientoPorCodigo) {
    anadir(1, 1, rectanguloHorizontal(0, 0, 10, 10, 0), "P", "P", "P");
    struct Caso {
        int codigo;
        std::vector<PuntoEscena> puntos;
        double dz;
    };
    const std::vector<PuntoEscena> vertical = {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}};
    const std::vector<PuntoEscena> techo = rectanguloHorizontal(0, 0, 4, 4, 3);
    const std::vector<PuntoEscena> forjado = rectanguloHorizontal(0, 0, 4, 4, 0);
    const Caso casos[] = {
        {2, forjado, 0.004},  {3, vertical, 0.001}, {5, forjado, 0.006}, {6, techo, -0.006},
        {7, techo, 0},        {8, techo, 0},        {39, techo, 0},      {40, techo, 0},
        {41, vertical, 0},    {54, techo, 0},       {55, techo, 0},      {61, techo, 0},
    };
    int numero = 10;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.codigo));
        poligono& n = anadir(++numero, c.codigo, c.puntos, "P", "E", "X");
        ColorRGB esperado;
        ASSERT_TRUE(colorCara(c.codigo, esperado));
        EXPECT_EQ(n.colorCara, esperado);
        EXPECT_EQ(n.colorContorno, colorContornoInicial(c.codigo));
        EXPECT_NEAR(n.desplazamiento[2], c.dz, 1e-12);
        EXPECT_NEAR(n.desplazamientoContorno[2], c.dz, 1e-12);
        EXPECT_DOUBLE_EQ(escena->dameActorCaras(n)->GetProperty()->GetAmbient(), 0.7);
        EXPECT_DOUBLE_EQ(escena->dameActorCaras(n)->GetProperty()->GetDiffuse(), 0.3);
    }
    EXPECT_NEAR(escena->buscarPoligono(1)->desplazamiento[2], -0.004, 1e-12);
    // A closure of a floor without a node takes the mixed class.
    EXPECT_NEAR(anadir(99, 5, forjado, "OTRA", "E", "X").desplazamiento[2], 0.001, 1e-12);
    // A thermal-bridge line is a tube.
    poligono& puente = anadir(98, 45, {{0, 0, 0}, {4, 0, 0}}, "P", "E", "PT");
    EXPECT_GT(celdasCara(puente), 6);
}

TEST_F(EntornoEscena, VentanaDelanteYDetrasDeSuMuro) {
    // Faces +y by its vertex order.
    poligono& v = anadir(1, 4, {{2, 0, 1}, {1, 0, 1}, {1, 0, 2}, {2, 0, 2}}, "P", "E", "V");
    EXPECT_NEAR(v.desplazamiento[1], 0.003, 1e-7);
    EXPECT_NEAR(v.desplazamientoContorno[1], 0.003, 1e-7);
    EXPECT_NEAR(v.desplazamientoTrasero[1], -0.003, 1e-7);
    EXPECT_EQ(celdasCara(v), 2);   // the face and the back face
    ColorRGB c;
    colorCara(4, c);
    EXPECT_EQ(v.colorCara, c);
}

TEST_F(EntornoEscena, OpacidadDeEspaciosYModoTransparente) {
    poligono& e = anadir(1, 2, rectanguloHorizontal(0, 0, 4, 4, 0), "P", "E", "E");
    poligono& m = anadir(2, 3, {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}}, "P", "E", "M");
    EXPECT_DOUBLE_EQ(e.opacidad, 0.5);
    EXPECT_DOUBLE_EQ(m.opacidad, 1.0);
    escena->ponerOpaco();
    EXPECT_DOUBLE_EQ(e.opacidad, 1.0);
    escena->ponerTransparente();
    EXPECT_DOUBLE_EQ(m.opacidad, 0.5);
    EXPECT_DOUBLE_EQ(m.opacidadContorno, 0.5);
    escena->ponModoTransparente(true);
    EXPECT_DOUBLE_EQ(anadir(3, 3, {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}}, "P", "E", "M3").opacidad,
                     0.5);
}

TEST_F(EntornoEscena, SeleccionarYResaltar) {
    poligono& s = anadir(1, 7, rectanguloHorizontal(0, 0, 4, 4, 3), "", "", "S");
    poligono& m = anadir(2, 3, {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}}, "P", "E", "M");
    const ColorRGB rojo{1, 0, 0};
    escena->seleccionarPoligono(1);
    EXPECT_EQ(s.colorCara, rojo);
    escena->seleccionarPoligono(-1);
    EXPECT_EQ(escena->dameSeleccionado(), -1);
    ColorRGB c;
    colorCara(7, c);
    EXPECT_EQ(s.colorCara, c);
    EXPECT_EQ(s.colorContorno, (ColorRGB{0.042, 0.069, 0.043}));   // not its creation colour

    escena->ocultarPoligono(m);
    escena->resaltarPoligono(2);
    EXPECT_EQ(celdasCara(m), 1);
    EXPECT_EQ(m.visible, 0);
    EXPECT_EQ(m.colorCara, rojo);
    escena->resaltarPoligono(1);
    EXPECT_EQ(celdasCara(m), 0);
    EXPECT_EQ(m.visible, 0);
    colorCara(3, c);
    EXPECT_EQ(m.colorCara, c);
    escena->seleccionarPoligono(77);   // nobody: the previous one restored, nothing painted
    colorCara(7, c);
    EXPECT_EQ(s.colorCara, c);
}

TEST_F(EntornoEscena, RestaurarColoresDejaLosPuentesYLosCodigosSinTabla) {
    poligono& m = anadir(1, 3, {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}}, "P", "E", "M");
    poligono& p = anadir(2, 44, {{0, 0, 0}, {4, 0, 0}}, "P", "E", "PT");
    poligono& x = anadir(3, 30, {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}}, "P", "E", "X");
    for (poligono* n : {&m, &p, &x}) escena->pintarCara(*n, {0.2, 0.9, 0.2});
    m.enSombra = 1;
    escena->restaurarColores();
    ColorRGB c;
    colorCara(3, c);
    EXPECT_EQ(m.colorCara, c);
    EXPECT_EQ(p.colorCara, (ColorRGB{0.2, 0.9, 0.2}));
    EXPECT_EQ(x.colorCara, (ColorRGB{0.2, 0.9, 0.2}));
    EXPECT_EQ(m.enSombra, 0);
}

// The arrow's head, a cone made along +x, ends up pointing along the node's normal.
TEST_F(EntornoEscena, FlechaNormal) {
    struct Caso {
        const char* que;
        std::vector<PuntoEscena> puntos;
        double n[3];
    };
    const double s = std::sqrt(0.5);
    const Caso casos[] = {
        {"horizontal (0, 0, 1)", rectanguloHorizontal(0, 0, 4, 4, 0), {0, 0, 1}},
        {"cubierta a 45 grados hacia +y", {{0, 0, 3}, {4, 0, 3}, {4, 2, 5}, {0, 2, 5}}, {0, -s, s}},
        {"cubierta a 45 grados hacia -x", {{0, 0, 5}, {2, 0, 3}, {2, 4, 3}, {0, 4, 5}}, {s, 0, s}},
    };
    int numero = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const poligono& nodo = anadir(++numero, 8, c.puntos, "P", "E", c.que);
        escena->dibujarNormal(nodo);
        ASSERT_TRUE(escena->normalVisible());
        EXPECT_TRUE(enRenderer(escena->dameActorEjeNormal()));
        EXPECT_TRUE(enRenderer(escena->dameActorCabezaNormal()));
        vtkMatrix4x4* m = escena->dameActorCabezaNormal()->GetUserMatrix();
        ASSERT_NE(m, nullptr);
        const double eje[4] = {1, 0, 0, 0};
        double d[4];
        m->MultiplyPoint(eje, d);
        const Vector3 n = nodo.calcularNormal();
        EXPECT_NEAR(d[0], n.x, 1e-5);
        EXPECT_NEAR(d[1], n.y, 1e-5);
        EXPECT_NEAR(d[2], n.z, 1e-5);
        const double p0[4] = {0, 0, 0, 1};
        double cabeza[4];
        m->MultiplyPoint(p0, cabeza);
        EXPECT_NEAR(cabeza[2], c.puntos[0].z + 1.4 * n.z, 1e-5);
    }
    escena->borrarNormal();
    EXPECT_FALSE(escena->normalVisible());
    EXPECT_FALSE(enRenderer(escena->dameActorCabezaNormal()));
}

// Floors read after closures were already placed: each closure is placed against its own
// floor's first node, whichever came first.
TEST_F(EntornoEscena, CerramientosRespectoASuPlanta) {
    anadir(1, 1, rectanguloHorizontal(0, 0, 10, 10, 0), "P1", "P1", "P1");
    anadir(2, 5, rectanguloHorizontal(0, 0, 4, 4, 0), "P1", "E", "S1");
    anadir(3, 1, rectanguloHorizontal(0, 0, 10, 10, 3), "P2", "P2", "P2");
    anadir(4, 1, rectanguloHorizontal(0, 0, 10, 10, 9), "P2", "P2", "P2b");
    struct Caso {
        const char* planta;
        double z;
        double dz;
    };
    const Caso casos[] = {{"P1", 0, 0.006}, {"P2", 3, 0.006}, {"P2", 6, -0.006}, {"P3", 3, 0.001}};
    int numero = 10;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.planta) + " z " + std::to_string(c.z));
        const int codigo = c.dz < 0 ? 6 : 5;
        poligono& n = anadir(++numero, codigo, rectanguloHorizontal(0, 0, 4, 4, c.z), c.planta, "E", "X");
        EXPECT_NEAR(n.desplazamiento[2], c.dz, 1e-12);
    }
}
