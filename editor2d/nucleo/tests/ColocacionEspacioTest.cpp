// Spaces placed away from the plan origin (their own X, Y, azimuth): drawn, picked, edited
// and checked where they lie on the floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/PuertoLienzo.h"
#include "editor2d/nucleo/ColocacionEspacio.h"
#include "editor2d/nucleo/EditorPlano.h"
#include "editor2d/nucleo/tests/EntornoDialogos.h"
#include "model/Espacio.h"
#include "model/Planta.h"
#include "model/Poligono.h"

namespace {

using prueba::EjemploDialogos;

int px(double x) { return static_cast<int>(std::lround(300 + 10 * x)); }
int py(double y) { return static_cast<int>(std::lround(300 - 10 * y)); }

// The end pixels of every stroke of some length (vertex marks left out), by pen colour.
class LienzoExtremos : public PuertoLienzo {
public:
    void ponColorLapiz(ColorLienzo c) override { color = c; }
    void ponAnchoLapiz(int) override {}
    void ponEstiloLapiz(EstiloLapiz) override {}
    void ponColorBrocha(ColorLienzo) override {}
    void moverA(int x, int y) override { actual = {x, y}; }
    void lineaA(int x, int y) override {
        if (!(actual == Pixel{x, y})) {
            extremos[color].push_back(actual);
            extremos[color].push_back({x, y});
        }
        actual = {x, y};
    }
    void poligono(const std::vector<Pixel>&) override {}
    void ponTamano(int, int) override {}
    int dameAlto() const override { return 600; }
    void rellenarRectangulo(int, int, int, int) override {}

    int xMaximo(ColorLienzo c) {
        int m = -1;
        for (const Pixel& p : extremos[c]) m = std::max(m, p.x);
        return m;
    }
    int xMinimo(ColorLienzo c) {
        int m = 100000;
        for (const Pixel& p : extremos[c]) m = std::min(m, p.x);
        return m;
    }

    ColorLienzo color = 0;
    Pixel actual;
    std::map<ColorLienzo, std::vector<Pixel>> extremos;
};

TEST(ColocacionEspacio, IdaYVueltaPorGiroYDesplazamiento) {
    struct Caso { double azimut, x, y, propioX, propioY, planoX, planoY; };
    const Caso casos[] = {
        {0, 0, 0, 3, 4, 3, 4},     {0, 6, 0, 4, 5, 10, 5},      {90, 0, 0, 1, 0, 0, -1},
        {90, 2, 3, 0, 1, 3, 3},    {180, 10, 10, 1, 2, 9, 8},   {-30, 0, 0, 2, 0, 2 * std::cos(0.5235987756), 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.azimut << " deg, (" << c.x << ", " << c.y << ")");
        const ColocacionEspacio col = ColocacionEspacio::desdeGiro(c.azimut, c.x, c.y);
        double xp = 0, yp = 0, x = 0, y = 0;
        col.aPlano(c.propioX, c.propioY, xp, yp);
        EXPECT_NEAR(xp, c.planoX, 1e-6);
        EXPECT_NEAR(yp, c.planoY, 1e-6);
        col.aPropio(xp, yp, x, y);
        EXPECT_NEAR(x, c.propioX, 1e-9);
        EXPECT_NEAR(y, c.propioY, 1e-9);
        // A turn keeps lengths.
        double ax = 0, ay = 0;
        col.aPlano(0, 0, ax, ay);
        EXPECT_NEAR(std::hypot(xp - ax, yp - ay), std::hypot(c.propioX, c.propioY), 1e-6);
    }
    EXPECT_TRUE(ColocacionEspacio().esIdentidad());
    EXPECT_TRUE(ColocacionEspacio::desdeGiro(0, 0, 0).esIdentidad());
}

TEST(ColocacionEspacio, LosEspaciosDelEjemploNoSeSolapanEnElPlano) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    EditorPlano editor;
    editor.activar();
    editor.cambiarEspacio("P01_E01");
    LienzoExtremos lienzo;
    editor.redibujar(lienzo);
    // P01_E01 spans 0..6 m, P01_E02 (placed at X = 6) 6..10 m: the green outlines reach
    // the floor's far side, and P01_E01 in red ends at 6 m.
    EXPECT_EQ(lienzo.xMaximo(clGreen), px(10));
    EXPECT_EQ(lienzo.xMinimo(clGreen), px(0));
    EXPECT_EQ(lienzo.xMaximo(clRed), px(6));
    struct Caso { double x, y; const char* espacio; };
    const Caso casos[] = {{2, 2, "P01_E01"}, {5.5, 4, "P01_E01"}, {8, 2, "P01_E02"}, {9.9, 0.1, "P01_E02"}, {11, 2, ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        std::string nombre;
        EXPECT_EQ(editor.espacioEnPunto(c.x, c.y, nombre), *c.espacio != '\0');
        if (*c.espacio) {
            EXPECT_EQ(nombre, c.espacio);
        }
    }
    ejemplo.guion.vaciar();
    EXPECT_TRUE(editor.comprobarPoligono());
    EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u);
}

TEST(ColocacionEspacio, LaRejillaMuestraYGuardaPorLaColocacion) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    EditorPlano editor;
    editor.activar();
    editor.cambiarEspacio("P01_E02");
    // The grid shows where the space lies, the polygon keeps its own frame.
    EXPECT_EQ(editor.rejilla.dameCelda(2, 1), "10.000");
    EXPECT_EQ(editor.rejilla.dameCelda(1, 1), "6.000");
    LienzoExtremos lienzo;
    editor.redibujar(lienzo);
    EXPECT_EQ(lienzo.xMinimo(clRed), px(6));
    EXPECT_EQ(lienzo.xMaximo(clRed), px(10));
    // Moving the far corner by mouse: the pointer is in plan metres, the stored vertex not.
    editor.pulsarDesplaza(px(10), py(5));
    editor.soltarDesplaza(px(11), py(5));
    EXPECT_FLOAT_EQ(editor.poligonoActual->dameX(2), 5.0f);
    EXPECT_EQ(editor.rejilla.dameCelda(3, 1), "11.000");
    // Stretching P01_E02 into P01_E01 is an overlap: told, and the corner goes back.
    ejemplo.guion.vaciar();
    editor.pulsarDesplaza(px(6), py(0));
    editor.soltarDesplaza(px(5), py(1));
    ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
    EXPECT_NE(ejemplo.guion.ultimoMensaje().texto.find("Solapa a otro pol\xEDgono"), std::string::npos);
    EXPECT_EQ(editor.rejilla.dameCelda(1, 1), "6.000");
    EXPECT_EQ(editor.rejilla.dameCelda(1, 2), "0.000");
}

TEST(ColocacionEspacio, LaPlantaNuevaCopiaLosEspaciosDondeEstan) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    EditorPlano editor;
    editor.activar();
    editor.crearPlanta([](Planta& p) {
        p.ponTexto("PlantaAnterior", "P01");
        p.ponEntero("AceptarCosas", 2);
        return true;
    });
    const ListaTextos espacios = editor.entradasEspacios();
    ASSERT_EQ(espacios.size(), 3u);
    std::string nombre;
    ASSERT_TRUE(editor.espacioEnPunto(8, 2, nombre));
    EXPECT_EQ(nombre, espacios[2]);
    ASSERT_TRUE(editor.espacioEnPunto(2, 2, nombre));
    EXPECT_EQ(nombre, espacios[1]);
}

}  // namespace
