// The shadows as the scene draws them: faces turned away greyed, one shadow actor in the
// renderer however many times the shadows are drawn, colours restored afterwards.
#include "EntornoEscena.h"

#include <vtkPolyDataMapper.h>

using prueba::colorDe;
using prueba::EntornoEscena;

TEST_F(EntornoEscena, SolQueIluminaYSombrea) {
    anadir(1, 1, rectanguloHorizontal(0, 0, 2, 2, 0), "P", "P", "P");
    anadir(2, 3, {{0, 0, 0}, {2, 0, 0}, {2, 0, 3}, {0, 0, 3}}, "P", "E", "sur");    // faces -y
    anadir(3, 3, {{2, 2, 0}, {0, 2, 0}, {0, 2, 3}, {2, 2, 3}}, "P", "E", "norte");  // faces +y
    anadir(4, 4, {{0.5f, 0, 1}, {1.5f, 0, 1}, {1.5f, 0, 2}, {0.5f, 0, 2}}, "P", "E", "ventana sur");
    anadir(5, 8, rectanguloHorizontal(0, 0, 2, 2, 3), "P", "E", "cubierta");
    const Rayo sol{Point3(), Vector3(-0.4f, -0.3f, -0.866f)};
    escena->dibujarSombras(sol);

    const ColorRGB gris{0.3, 0.3, 0.3};
    struct Caso {
        int numero;
        bool enSombra;
    };
    const Caso casos[] = {{1, false}, {2, true}, {3, false}, {4, true}, {5, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        poligono& n = *escena->buscarPoligono(c.numero);
        EXPECT_EQ(n.enSombra, c.enSombra ? 1 : 0);
        ColorRGB propio;
        colorCara(n.tipo, propio);
        EXPECT_EQ(n.colorCara, c.enSombra ? gris : propio);
        EXPECT_TRUE(caraPintada(n, c.enSombra ? gris : propio));
    }
    EXPECT_EQ(celdasCara(*escena->buscarPoligono(4)), 2);   // a window's back face greyed too
    EXPECT_NEAR(escena->buscarPoligono(2)->normal.y, -1, 1e-6);

    vtkActor* sombra = escena->dameActorSombra();
    EXPECT_TRUE(enRenderer(sombra));
    EXPECT_EQ(colorDe(sombra), gris);
    EXPECT_DOUBLE_EQ(sombra->GetPosition()[2], 0.001);
    auto* datos = vtkPolyDataMapper::SafeDownCast(sombra->GetMapper())->GetInput();
    const vtkIdType triangulos = datos->GetNumberOfCells();
    EXPECT_EQ(triangulos, 4);   // the north wall and the roof on the ground, two triangles each

    // Drawn again: the shadows are replaced, not added to, and the actor is there once.
    const int props = renderer->GetViewProps()->GetNumberOfItems();
    escena->restaurarColores();
    EXPECT_EQ(escena->buscarPoligono(2)->colorCara, (ColorRGB{0.5, 0.5, 0.5}));
    escena->dibujarSombras(sol);
    EXPECT_EQ(renderer->GetViewProps()->GetNumberOfItems(), props);
    EXPECT_EQ(vtkPolyDataMapper::SafeDownCast(sombra->GetMapper())->GetInput()->GetNumberOfCells(), triangulos);
    escena->quitarSombras();
    EXPECT_FALSE(enRenderer(sombra));
}
