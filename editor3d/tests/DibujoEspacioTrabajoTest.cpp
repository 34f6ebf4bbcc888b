// The work plane drawn: quad, arrow and ring where the values put them, the arrow turned
// once by the building angle, the colour shaded before the first display and flat after.
#include "EntornoEscena.h"

#include "editor3d/DibujoEspacioTrabajo.h"

#include "app/EspacioTrabajo.h"

using prueba::colorDe;
using prueba::EntornoEscena;

TEST_F(EntornoEscena, EspacioDeTrabajo) {
    EspacioTrabajo plano;
    plano.ponAncho(20);
    plano.ponAlto(30);
    DibujoEspacioTrabajo dibujo(plano);
    dibujo.ponRenderer(renderer);
    dibujo.ponColor(255, 0, 0);   // before the first display: only kept
    dibujo.mostrar();
    ASSERT_TRUE(dibujo.estaMostrado());
    EXPECT_TRUE(enRenderer(dibujo.dameActorCuadro()));
    EXPECT_TRUE(enRenderer(dibujo.dameActorFlecha()));
    EXPECT_TRUE(enRenderer(dibujo.dameActorAnillo()));
    EXPECT_EQ(colorDe(dibujo.dameActorCuadro()), (ColorRGB{1, 0, 0}));
    EXPECT_DOUBLE_EQ(dibujo.dameActorCuadro()->GetProperty()->GetDiffuse(), 0.2);
    EXPECT_DOUBLE_EQ(dibujo.dameActorCuadro()->GetProperty()->GetAmbient(), 0.8);
    double b[6];
    dibujo.dameActorCuadro()->GetBounds(b);
    EXPECT_NEAR(b[0], -10, 1e-5);
    EXPECT_NEAR(b[3], 15, 1e-5);
    EXPECT_NEAR(b[4], -0.01, 1e-6);

    // Carried to a floor at 3 m: quad at 2.99, arrow and ring at 3.01; turned by 30 degrees once.
    dibujo.dibujar(30, 3.0f);
    dibujo.dibujar(30, 3.0f);
    dibujo.dameActorCuadro()->GetBounds(b);
    EXPECT_NEAR(b[4], 2.99, 1e-5);
    dibujo.dameActorAnillo()->GetBounds(b);
    EXPECT_NEAR(b[4], 3.01, 1e-5);
    EXPECT_NEAR((b[0] + b[1]) / 2, -9, 1e-3);
    EXPECT_NEAR((b[2] + b[3]) / 2, 13.5, 1e-3);
    EXPECT_NEAR(dibujo.dameActorFlecha()->GetOrientation()[2], 30, 1e-9);
    EXPECT_FLOAT_EQ(dibujo.dameAnguloMarca(), 30);
    dibujo.dibujar(-15);
    EXPECT_NEAR(dibujo.dameActorFlecha()->GetOrientation()[2], -15, 1e-9);
    dibujo.dameActorCuadro()->GetBounds(b);
    EXPECT_NEAR(b[4], -0.01, 1e-5);

    dibujo.ponColor(0, 128, 128);   // after: flat
    EXPECT_EQ(colorDe(dibujo.dameActorCuadro()), (ColorRGB{0, 128 / 255.0, 128 / 255.0}));
    EXPECT_DOUBLE_EQ(dibujo.dameActorCuadro()->GetProperty()->GetDiffuse(), 0);
    EXPECT_DOUBLE_EQ(dibujo.dameActorCuadro()->GetProperty()->GetAmbient(), 1);
}
