// Spheres of the 3D view: the vertex markers of floors and spaces, and the slab tool's
// candidate points by level.
#include "EntornoEscena.h"

#include "editor3d/EsferasAuxiliares.h"

using prueba::colorDe;
using prueba::EntornoEscena;

TEST_F(EntornoEscena, MarcadoresDeVertices) {
    escena->ponRadioEsferas(0.2);
    // The current space is named before any node is added. E02's markers are then expected in
    // green, while E01's stay blue and the floor's red.
    escena->ponEspacioActual("E02");
    // These references are read again after later nodes are added, so the scene has to keep each
    // node at a fixed address.
    poligono& planta = anadir(1, 1, rectanguloHorizontal(0, 0, 4, 4, 0), "P", "P", "P");
    poligono& e1 = anadir(2, 2, rectanguloHorizontal(0, 0, 2, 4, 0), "P", "E01", "E01");
    poligono& e2 = anadir(3, 2, {{2, 0, 0}, {4, 0, 0}, {4, 4, 0}}, "P", "E02", "E02");
    poligono& muro = anadir(4, 3, {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}}, "P", "E01", "M");
    struct Caso {
        poligono* nodo;
        int esferas;
        double radio;
        ColorRGB color;
    };
    // A space's markers are 2 % larger than the floor's, 0.2 × 1.02 = 0.204, so at a shared corner
    // such as (0, 0, 0) the space's sphere encloses the floor's. The wall expects no markers, so
    // its radius and colour are never compared.
    const Caso casos[] = {{&planta, 4, 0.2, {1, 0, 0}},
                          {&e1, 4, 0.204, {0, 0, 1}},
                          {&e2, 3, 0.204, {0, 1, 0}},
                          {&muro, 0, 0, {}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nodo->nombreElemento);
        ASSERT_EQ(c.nodo->dameNumeroEsferas(), c.esferas);
        for (int i = 0; i < c.esferas; ++i) {
            const MarcaVertice& e = c.nodo->dameEsferas()[i];
            EXPECT_EQ(e.color, c.color);
            EXPECT_NEAR(e.radio, c.radio, 1e-12);
            EXPECT_FLOAT_EQ(e.centro.x, c.nodo->damePuntos()[i].x);
            EXPECT_FLOAT_EQ(e.centro.y, c.nodo->damePuntos()[i].y);
        }
    }
    // Every marker is one glyph of the markers' actor, a sphere of its radius.
    EXPECT_TRUE(enRenderer(escena->dameActorEsferas()));
    // 4 for the floor, 4 for E01 and 3 for E02; the wall adds none.
    EXPECT_EQ(escena->dameNumeroEsferasDibujadas(), 11);
    double b[6];
    // The outermost centres lie at x = 0 and z = 0, so the bounds reach one space radius past
    // them. The tolerance leaves room for a faceted sphere that falls short of its radius.
    escena->dameActorEsferas()->GetBounds(b);
    EXPECT_NEAR(b[0], -0.204, 0.02);
    EXPECT_NEAR(b[5], 0.204, 0.02);
    // A space losing a vertex keeps as many markers as vertices; removal takes them away.
    escena->actualizarPoligono({{0, 0, 0}, {2, 0, 0}, {2, 4, 0}}, 2, 2, "P", "E01", "E01");
    // e1 was taken before the update, so the node must be changed in place, not replaced.
    EXPECT_EQ(e1.dameNumeroEsferas(), 3);
    EXPECT_EQ(escena->dameNumeroEsferasDibujadas(), 10);
    escena->eliminarPoligono(2);
    EXPECT_EQ(escena->dameNumeroEsferasDibujadas(), 7);
    escena->mostrarEsferas(planta, false);
    EXPECT_EQ(escena->dameNumeroEsferasDibujadas(), 3);
}

TEST_F(EntornoEscena, EsferasAuxiliaresPorNivel) {
    auto rect = [](float x0, float y0, float x1, float y1, float z, float h) {
        return EspacioEnPlanta{{Point3(x0, y0, z), Point3(x1, y0, z), Point3(x1, y1, z), Point3(x0, y1, z)}, h};
    };
    // The two outlines cross in plan at (4, 2) and (2, 4). Each crossing gets one sphere at the
    // floor, 3, and one at the ceiling, 3 + 3 = 6, which makes four.
    const std::vector<EspacioEnPlanta> actual = {rect(0, 0, 4, 4, 3, 3), rect(2, 2, 6, 6, 3, 3)};
    const std::vector<EspacioEnPlanta> inferior = {rect(0, 0, 4, 4, 0, 3)};
    EsferasAuxiliares esferas;
    esferas.crearEsferasVertices(renderer, 0.2, {}, inferior);
    esferas.crearEsferasCruces(renderer, 0.2, actual, {}, inferior);
    EXPECT_EQ(esferas.dameNumVertices(), 4);
    EXPECT_EQ(esferas.dameNumVerticesSuperior(), 0);
    EXPECT_EQ(esferas.dameNumCruces(), 4);
    EXPECT_FLOAT_EQ(esferas.dameCotaSuelo(), 3);
    EXPECT_FLOAT_EQ(esferas.dameCotaTecho(), 6);
    for (const Esfera& e : esferas.dameVertices()) {
        // Vertex spheres start 2 % under the radius asked for: 0.2 × 0.98 = 0.196.
        EXPECT_NEAR(e.fuente->GetRadius(), 0.196, 1e-9);
        EXPECT_EQ(colorDe(e.actor), (ColorRGB{0, 0, 1}));
    }

    esferas.mostrarNivelTecho();   // no floor above: only the crossings at the ceiling
    int vistas = 0;
    for (const Esfera& e : esferas.dameCruces()) {
        EXPECT_EQ(e.enRenderer(renderer), e.fuente->GetCenter()[2] == 6);
        vistas += e.enRenderer(renderer);
    }
    // The loop alone would also pass with no sphere at the ceiling, so the count proves that both
    // crossings were seen there.
    EXPECT_EQ(vistas, 2);
    for (const Esfera& e : esferas.dameVertices()) EXPECT_FALSE(e.enRenderer(renderer));
    esferas.mostrarNivelSuelo();
    for (const Esfera& e : esferas.dameCruces()) EXPECT_EQ(e.enRenderer(renderer), e.fuente->GetCenter()[2] == 3);
    for (const Esfera& e : esferas.dameVertices()) EXPECT_TRUE(e.enRenderer(renderer));

    esferas.actualizarRadio(0.5);
    // A new radius reaches the vertex spheres as given, without the 2 % reduction; the crossings
    // keep theirs.
    EXPECT_NEAR(esferas.dameVertices()[0].fuente->GetRadius(), 0.5, 1e-9);
    EXPECT_NEAR(esferas.dameCruces()[0].fuente->GetRadius(), 0.2, 1e-9);
    vtkActor* una = esferas.dameCruces()[0].actor;
    // The extra reference keeps the actor alive once eliminarEsferas lets go of it, so the
    // renderer is asked about a valid pointer. The UnRegister below must balance it or the actor
    // leaks.
    una->Register(nullptr);
    esferas.eliminarEsferas();
    EXPECT_FALSE(enRenderer(una));
    una->UnRegister(nullptr);
    EXPECT_EQ(esferas.dameNumVertices() + esferas.dameNumCruces(), 0);
    EXPECT_FLOAT_EQ(esferas.dameCotaTecho(), 0);
}
