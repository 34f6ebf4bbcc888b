// The plan surface over a picture: colours in the 0x00BBGGRR form, a filled and outlined
// polygon, a rectangle filled with the brush; nothing drawn before a size is given.
#include "AplicacionPruebas.h"
#include "reports/graficos/LienzoImagen.h"

#include <gtest/gtest.h>

TEST(LienzoImagen, ColoresYFiguras) {
    asegurarAplicacion();
    LienzoImagen lienzo;
    lienzo.poligono({{0, 0}, {5, 0}, {5, 5}});
    EXPECT_FALSE(lienzo.guardarJPEG(ZENDA_TEST_TMP "/vacio.jpg"));
    lienzo.ponTamano(40, 20);
    EXPECT_EQ(lienzo.dameAlto(), 20);
    lienzo.ponColorBrocha(colorCrema);
    lienzo.rellenarRectangulo(0, 0, 40, 20);
    lienzo.ponColorLapiz(colorNegro);
    lienzo.ponColorBrocha(0x0000FF);   // red
    lienzo.poligono({{10, 2}, {30, 2}, {30, 18}, {10, 18}});
    struct Caso { int x, y; QColor color; };
    const Caso casos[] = {
        {20, 10, QColor(255, 0, 0)},      // inside: the brush
        {10, 10, QColor(0, 0, 0)},        // on the outline: the pen
        {2, 2, QColor(0xFF, 0xFB, 0xF0)}, // outside: cream 0xF0FBFF
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(lienzo.dameImagen().pixelColor(c.x, c.y), c.color);
    }
    EXPECT_TRUE(lienzo.guardarJPEG(ZENDA_TEST_TMP "/plano.jpg"));
}
