// The plan editor without a window: plan transform, vertex grid, floor and space commands,
// polygon tools and checks, on the bundled example.
#include <gtest/gtest.h>

#include <cmath>

#include "climate/Defectos.h"
#include "common/PuertoLienzo.h"
#include "editor2d/nucleo/EditorPlano.h"
#include "editor2d/nucleo/tests/EntornoDialogos.h"
#include "model/Espacio.h"
#include "model/Muro.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/Sombra.h"
#include "model/bdLineas.h"
#include "model/bdPoligonos.h"
#include "model/bdSombras.h"

namespace {

using prueba::EjemploDialogos;

// A canvas that remembers its single-pixel marks (dots) and lines.
class LienzoContador : public PuertoLienzo {
public:
    void ponColorLapiz(ColorLienzo c) override { color = c; }
    void ponAnchoLapiz(int) override {}
    void ponEstiloLapiz(EstiloLapiz) override {}
    void ponColorBrocha(ColorLienzo) override {}
    void moverA(int x, int y) override { actual = {x, y}; }
    // Counts by what was drawn: a line ending on the pixel where the pen stands is a dot, any
    // other is a line. Counts go under the pen colour set at that moment, so a test can tell apart
    // the figures drawn in different colours.
    void lineaA(int x, int y) override {
        if (actual == Pixel{x, y}) ++puntos[color];
        else ++lineas[color];
        // The pen ends where the line ended, so a run of calls after one moverA counts each side
        // from the last one's end. Without this every side of an outline would be measured from
        // its first point.
        actual = {x, y};
    }
    void poligono(const std::vector<Pixel>&) override {}
    void ponTamano(int, int) override {}
    // A fixed height, as there is no window to ask.
    int dameAlto() const override { return 600; }
    void rellenarRectangulo(int, int, int, int) override {}

    ColorLienzo color = 0;
    Pixel actual;
    // Read through operator[], so a colour that was never drawn with gives 0 and not an error.
    std::map<ColorLienzo, int> puntos, lineas;
};

// Takes a plan point to a bitmap pixel and back, over several origins, cell sizes and zooms. A
// cell is ten pixels wide at zoom 1: with the origin at 290 and 2 m cells, x = 12 m is six cells,
// pixel 350. Shown at zoom 0.5 that is 175, which reads back as 12 m.
TEST(PlanoPantalla, PasarAPantallaYAPlano) {
    struct Caso { int origenX, origenY; double tam, zoom, x, y; };
    const Caso casos[] = {
        {300, 300, 1.0, 1.0, 0.0, 0.0},   {300, 300, 1.0, 1.0, 1.0, 1.0},
        {300, 300, 1.0, 1.0, -30.0, 30.0}, {300, 300, 1.0, 2.0, 1.0, 1.0},
        {290, 310, 2.0, 0.5, 12.0, -8.0},  {300, 300, 0.5, 3.0, -4.5, 7.5},
        {100, 500, 10.0, 1.1, 250.0, 100.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.tam << " m, zoom " << c.zoom << ", (" << c.x << ", " << c.y << ")");
        PlanoPantalla p;
        p.origenX = c.origenX;
        p.origenY = c.origenY;
        p.tamanoCuadricula = c.tam;
        p.zoom = c.zoom;
        // These pixels are of the bitmap before zoom; the zoom comes in only when they are
        // multiplied by it below, as the pointer would see them.
        const int px = p.pasarAPantalla("X", c.x), py = p.pasarAPantalla("Y", c.y);
        // A bitmap pixel shown at zoom lands back on the plan within one pixel's metres.
        const double paso = c.tam / 10.0;
        // The pixel is a whole number, so the trip back can lose up to one pixel, which is a tenth
        // of a cell in metres.
        EXPECT_NEAR(p.pasarAPlano("X", px * c.zoom), c.x, paso);
        EXPECT_NEAR(p.pasarAPlano("Y", py * c.zoom), c.y, paso);
        // An axis other than X and Y is not scaled: going to the screen only cuts the value to a
        // whole number, and coming back leaves it as it is.
        EXPECT_EQ(p.pasarAPantalla("Z", 7.9), 7);
        EXPECT_DOUBLE_EQ(p.pasarAPlano("Z", 7.9), 7.9);
    }
}

// Pointer positions include the zoom, which is divided out first: at zoom 2, pixel 620 is bitmap
// pixel 310, ten to the right of the origin, so 1 m. Row 580 is 290, ten above it, so also 1 m, as
// rows grow downwards and the plan's Y grows upwards.
TEST(PlanoPantalla, LecturasDelPuntero) {
    struct Caso { double zoom; int px, py; double x, y; };
    const Caso casos[] = {
        {1.0, 300, 300, 0.0, 0.0}, {1.0, 310, 290, 1.0, 1.0}, {1.0, 0, 0, -30.0, 30.0}, {2.0, 620, 580, 1.0, 1.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.px << ", " << c.py << " zoom " << c.zoom);
        PlanoPantalla p;
        p.zoom = c.zoom;
        EXPECT_NEAR(p.pasarAPlano("X", c.px), c.x, 1e-9);
        EXPECT_NEAR(p.pasarAPlano("Y", c.py), c.y, 1e-9);
    }
    PlanoPantalla p;
    // Half a pixel to the left of the origin is 299.5, and the fraction is cut, not rounded: the
    // result is 299 where rounding would give 300. The same holds for Y half a pixel up.
    EXPECT_EQ(p.pasarAPantalla("X", -0.05), 299);
    EXPECT_EQ(p.pasarAPantalla("Y", 0.05), 299);
}

// Tens are cut towards zero, on both sides of it: 599 gives 590, -15 gives -10 and -9 gives 0.
TEST(PlanoPantalla, RedondearDecenaYEjes) {
    const std::pair<int, int> casos[] = {{-15, -10}, {305, 300}, {0, 0}, {9, 0}, {-9, 0}, {600, 600}, {599, 590}};
    for (auto [n, r] : casos) {
        SCOPED_TRACE(n);
        EXPECT_EQ(redondearDecena(n), r);
    }
    // The image is cut to whole tens, 605 x 417 to 600 x 410, and the axes go to its middle, cut
    // to a ten as well: half of 410 is 205, so the Y origin is 200. This keeps the origin on a
    // multiple of the ten-pixel cell.
    PlanoPantalla p(605, 417);
    EXPECT_EQ(p.anchoImagen, 600);
    EXPECT_EQ(p.altoImagen, 410);
    EXPECT_EQ(p.origenX, 300);
    EXPECT_EQ(p.origenY, 200);
    PlanoPantalla q;
    // Each move shifts the origin by one cell of ten pixels, from the 300, 300 it starts at; up
    // and left make it smaller.
    q.moverEjes(PlanoPantalla::Direccion::arriba);
    EXPECT_EQ(q.origenY, 290);
    q.moverEjes(PlanoPantalla::Direccion::izquierda);
    EXPECT_EQ(q.origenX, 290);
}

// The grid is made of dots, one for each ten-pixel cell, 60 by 60; the only real lines are the two
// axes. Both use the same colour, so the test needs the canvas to count zero-length lines apart.
TEST(PlanoPantalla, FondoDePuntosYEjes) {
    PlanoPantalla p;
    LienzoContador lienzo;
    p.dibujarFondo(lienzo);
    EXPECT_EQ(lienzo.puntos[colorNegro], 60 * 60);
    EXPECT_EQ(lienzo.lineas[colorNegro], 2);
}

// The grid has a heading row, one row for each vertex and a blank entry row at the end, so three
// vertices make five rows. Row i holds vertex i - 1 of the polygon, X in column 1 and Y in column
// 2, written with three decimals.
TEST(RejillaVertices, MostrarRectanguloYFilaDeEntrada) {
    Poligono pol("P");
    pol.ponEntero("nVertices", 3);
    const char* xy[3][2] = {{"0", "0"}, {"5", "0"}, {"5", "4"}};
    for (int i = 0; i < 3; ++i) {
        pol.ponCoordenadaTexto("X", i, xy[i][0]);
        pol.ponCoordenadaTexto("Y", i, xy[i][1]);
    }
    RejillaVertices r;
    r.mostrarVertices(&pol);
    EXPECT_EQ(r.dameNumeroFilas(), 5);
    EXPECT_EQ(r.dameCelda(0, 1), "  X");
    EXPECT_EQ(r.dameCelda(3, 0), "V3");
    EXPECT_EQ(r.dameCelda(3, 1), "5.000");
    EXPECT_EQ(r.dameCelda(3, 2), "4.000");
    EXPECT_EQ(r.dameCelda(4, 0), "V4");
    EXPECT_EQ(r.dameCelda(4, 1), "");
    // Opening the entry row turns it into a vertex row, still blank, and puts a new entry row
    // under it: four vertices, six rows.
    EXPECT_TRUE(r.abrirFilaEntrada(4));
    EXPECT_EQ(r.dameNumeroVertices(), 4);
    EXPECT_EQ(r.dameNumeroFilas(), 6);
    Poligono vacio("V");
    // Showing another polygon drops the rows of the last one, the opened row included; with no
    // vertices only the heading and the entry row are left.
    r.mostrarVertices(&vacio);
    EXPECT_EQ(r.dameNumeroFilas(), 2);
    EXPECT_EQ(r.dameCelda(1, 0), "V1");
}

TEST(RejillaVertices, CeldasMalasYVerticesCercanos) {
    RejillaVertices r;
    r.rectangulo(0, 0, 4, 3, true);
    // Row 0, column 0 is a heading cell, so the pair (0, 0) can stand for "no bad cell".
    EXPECT_EQ(r.primeraCeldaMala(), std::make_pair(0, 0));
    r.ponCelda(2, 2, "abc");
    EXPECT_EQ(r.primeraCeldaMala(), std::make_pair(2, 2));
    // An empty cell in a vertex row is as bad as a word.
    r.ponCelda(2, 2, "");
    EXPECT_EQ(r.primeraCeldaMala(), std::make_pair(2, 2));
    r.ponCelda(2, 2, "3");
    double d2 = 0;
    struct Caso { double x, y; int fila; };
    // The point (2, 1.5) is the centre of the 4 x 3 rectangle, 2.5 m from each of the four
    // corners, so it shows how a tie is settled.
    const Caso casos[] = {{0.1, 0.1, 1}, {4.0, 2.9, 3}, {2.0, 1.5, 4}};   // a tie goes to the later row
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fila);
        EXPECT_EQ(r.verticeMasCercano(c.x, c.y, d2), c.fila);
    }
    // The rows under the deleted one move up: (4, 3), which was in row 3, is now in row 2. Row 4
    // becomes the blank entry row.
    r.borrarVertice(2);
    EXPECT_EQ(r.dameNumeroVertices(), 3);
    EXPECT_EQ(r.dameCelda(2, 1), "4.000");
    EXPECT_EQ(r.dameCelda(4, 1), "");
}

// The azimuth is 180 degrees less the angle of the direction, measured anticlockwise from the X
// axis: (-1, 1) is at 135 and gives 45, (0, -2) is at -90 and gives 270. The length does not
// count.
TEST(AzimutSombra, PorDireccion) {
    struct Caso { double x1, y1, azimut; };
    const Caso casos[] = {{3, 0, 180}, {0, -2, 270}, {-1, 1, 45}, {0, 1, 90}, {-1, 0, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.x1 << ", " << c.y1);
        EXPECT_NEAR(azimutSombra(0, 0, c.x1, c.y1), c.azimut, 1e-9);
    }
}

// Pixels of a plan point at the start (grid 1 m, zoom 1).
int px(double x) { return static_cast<int>(std::lround(300 + 10 * x)); }
// Y is subtracted because pixel rows grow downwards. Rounding keeps a product that falls a hair
// short of a whole number from landing in the pixel before.
int py(double y) { return static_cast<int>(std::lround(300 - 10 * y)); }

// The first vertex is the corner where the drag began, and the way round is chosen so that the
// outline runs anticlockwise: dragging down to the right it goes down first, dragging up to the
// right it goes right first.
TEST(EditorPlano, RectanguloPorPixelesVaEnSentidoAntihorario) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    EditorPlano editor;
    editor.crearPlanta(nullptr);
    struct Caso { int x0, y0, x1, y1; std::vector<std::pair<float, float>> vertices; };
    const Caso casos[] = {
        {100, 100, 200, 200, {{-20, 20}, {-20, 10}, {-10, 10}, {-10, 20}}},
        {100, 200, 200, 100, {{-20, 10}, {-10, 10}, {-10, 20}, {-20, 20}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.y0);
        // Both cases draw on the same floor polygon: the second rectangle replaces the first, so
        // there are four vertices and not eight.
        editor.rectangulo(c.x0, c.y0, c.x1, c.y1);
        ASSERT_EQ(editor.poligonoActual->dameNumeroVertices(), 4);
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(editor.poligonoActual->dameX(i), c.vertices[i].first);
            EXPECT_FLOAT_EQ(editor.poligonoActual->dameY(i), c.vertices[i].second);
        }
    }
}

TEST(EditorPlano, PlantaNuevaTomaElContornoYLosEspaciosDeLaAnterior) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    EditorPlano editor;
    editor.activar();
    ASSERT_EQ(editor.plantaActual, "P01");
    struct Caso { int aceptar; int vertices; int espacios; };
    // What each answer copies from the floor below: 0 nothing, 1 and 3 the outline alone, 2 the
    // outline and the two spaces. The floors made by earlier cases stay in the project while the
    // later ones run.
    const Caso casos[] = {{0, 0, 0}, {1, 4, 0}, {3, 4, 0}, {2, 4, 2}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.aceptar);
        // The function given does the dialog's work: it fills in the new floor's data and answers
        // true to accept it.
        const std::string nombre = editor.crearPlanta([&](Planta& p) {
            p.ponTexto("PlantaAnterior", "P01");
            p.ponTexto("Z", "3");
            p.ponEntero("AceptarCosas", c.aceptar);
            return true;
        });
        Planta* nueva = editor.damePlanta(nombre);
        ASSERT_NE(nueva, nullptr);
        std::string poligono;
        nueva->dameTexto("Poligono", poligono);
        // The outline is copied into a polygon named after the new floor, so that editing one
        // floor does not move the other.
        EXPECT_EQ(poligono.rfind(nombre + "_Poligono", 0), 0u);
        EXPECT_EQ(dameBdPoligonos()->buscarPoligono(poligono)->dameNumeroVertices(), c.vertices);
        // The new floor is what the editor shows, whatever it copied.
        EXPECT_EQ(editor.plantaActual, nombre);
        EXPECT_EQ(editor.espacioActual, "");
        EXPECT_EQ(editor.poligonoActual, dameBdPoligonos()->buscarPoligono(poligono));
        std::vector<Espacio*> espacios;
        for (int i = 0; i < nueva->dameNumeroHijos(); ++i)
            if (auto* e = dynamic_cast<Espacio*>(nueva->dameHijo(i))) espacios.push_back(e);
        ASSERT_EQ(static_cast<int>(espacios.size()), c.espacios);
        for (Espacio* e : espacios) {
            std::string nombrePol;
            e->dameTexto("Poligono", nombrePol);
            // A copied space must come complete, with its own outline and its floor slab.
            EXPECT_EQ(dameBdPoligonos()->buscarPoligono(nombrePol)->dameNumeroVertices(), 4);
            EXPECT_NE(e->dameSuelo(), nullptr);
        }
        // Each case starts from P01, as the first one did.
        editor.cambiarPlanta("P01");
    }
}

// A space of two vertices copied onto a new floor goes at "Muros"; the floor the editor
// shows keeps its polygon (the copy's was left as the current one and was deleted with it).
TEST(EditorPlano, MurosTrasCopiarUnEspacioCorto) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    EditorPlano editor;
    editor.activar();
    editor.cambiarEspacio("P01_E02");
    ASSERT_NE(editor.poligonoActual, nullptr);
    // Cuts the original's outline to two vertices before the copy is made, so the new floor
    // receives a space that encloses nothing.
    editor.poligonoActual->ponEntero("nVertices", 2);
    const std::string nombre = editor.crearPlanta([](Planta& p) {
        p.ponTexto("PlantaAnterior", "P01");
        p.ponTexto("Z", "3");
        p.ponEntero("AceptarCosas", 2);
        return true;
    });
    Planta* nueva = editor.damePlanta(nombre);
    ASSERT_NE(nueva, nullptr);
    // The copy takes both spaces, the short one too; it is crearMuros that removes it, which
    // leaves one child.
    ASSERT_EQ(nueva->dameNumeroHijos(), 2);
    editor.crearMuros();
    EXPECT_EQ(nueva->dameNumeroHijos(), 1);
    std::string poligono;
    nueva->dameTexto("Poligono", poligono);
    ASSERT_NE(dameBdPoligonos()->buscarPoligono(poligono), nullptr);
    // Compares the editor's pointer with a fresh search by name, which a pointer to the deleted
    // space's polygon would not match.
    EXPECT_EQ(editor.poligonoActual, dameBdPoligonos()->buscarPoligono(poligono));
    EXPECT_EQ(editor.poligonoActual->dameNumeroVertices(), 4);
}

TEST(EditorPlano, EliminarPlantaPreguntaYRespetaLaPlantaAnterior) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    EditorPlano editor;
    editor.activar();
    const std::string alta = editor.crearPlanta([](Planta& p) { p.ponTexto("PlantaAnterior", "P01"); return true; });
    editor.cambiarPlanta("P01");
    // A yes is queued although the deletion must be refused: if it is still pending afterwards,
    // the refusal came before any question was put.
    ejemplo.guion.encolarRespuesta(true);
    EXPECT_FALSE(editor.eliminarPlanta());   // the new floor stands on it
    EXPECT_NE(editor.damePlanta("P01"), nullptr);
    EXPECT_EQ(ejemplo.guion.respuestasPendientes(), 1u);
    editor.cambiarPlanta(alta);
    // Drops the yes left over from the refused deletion; otherwise it would be the answer taken
    // next, in place of the no.
    ejemplo.guion.vaciar();
    ejemplo.guion.encolarRespuesta(false);
    EXPECT_FALSE(editor.eliminarPlanta());
    EXPECT_NE(editor.damePlanta(alta), nullptr);
    ejemplo.guion.encolarRespuesta(true);
    std::string poligono;
    // The polygon's name is read now because the floor that holds it is about to be deleted, and
    // the polygon must go with it.
    editor.damePlanta(alta)->dameTexto("Poligono", poligono);
    EXPECT_TRUE(editor.eliminarPlanta());
    EXPECT_EQ(editor.damePlanta(alta), nullptr);
    EXPECT_EQ(dameBdPoligonos()->buscarPoligono(poligono), nullptr);
    // With the floor shown gone, the editor moves to one that remains.
    EXPECT_EQ(editor.plantaActual, "P01");
}

// Draws a second space beside a first one of 5 x 4 m and checks it. Touching along an edge or at a
// corner is allowed; a vertex such as (4, 1), inside the first on both axes, is an overlap and is
// told with one message.
TEST(EditorPlano, ComprobarPoligonoMensajes18Y19) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    EditorPlano editor;
    editor.crearPlanta(nullptr);
    editor.crearEspacio();
    editor.rectangulo(px(0), py(0), px(5), py(4));
    ejemplo.guion.vaciar();
    struct Caso { std::vector<std::pair<double, double>> segundo; int mensaje; };
    const Caso casos[] = {
        {{{5, 0}, {8, 0}, {8, 4}, {5, 4}}, 0},    // shares an edge
        {{{4, 1}, {8, 1}, {8, 3}, {4, 3}}, 19},   // a vertex strictly inside the first
        {{{5, 4}, {9, 4}, {9, 8}, {5, 8}}, 0},    // a shared vertex only
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        // Clears what earlier steps left, so the count further down is of this check alone.
        ejemplo.guion.vaciar();
        editor.crearEspacio();
        for (auto [x, y] : c.segundo) editor.poliLinea(px(x), py(y));
        EXPECT_EQ(editor.comprobarPoligono(), c.mensaje == 0);
        if (c.mensaje == 0) {
            EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u);
        } else {
            ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
            const std::string esperado = c.mensaje == 18
                ? "El pol\xEDgono es incorrecto.\nAlg\xFAn lado del pol\xEDgono se cruza con otro.\n"
                : "El pol\xEDgono es incorrecto.\nSolapa a otro pol\xEDgono ya existente.";
            EXPECT_NE(ejemplo.guion.ultimoMensaje().texto.find(esperado), std::string::npos);
            EXPECT_EQ(ejemplo.guion.ultimoMensaje().titulo, "Informaci\xF3n");
        }
        // Removes the second space, with the yes its deletion takes, so that the next case is
        // checked against the first space only.
        ejemplo.guion.encolarRespuesta(true);
        EXPECT_TRUE(editor.eliminarEspacio());
    }
}

// The walk's floor (20,0) (25,5) (25,0) (20,5) drawn with the polyline: the fourth vertex
// would cross the first side and is refused with its message. Typed over in the vertex
// grid, the crossed outline still gets message 18.
TEST(EditorPlano, PoliLineaQueSeCruza) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    EditorPlano editor;
    editor.crearPlanta(nullptr);
    for (auto [x, y] : {std::pair{20, 0}, {25, 5}, {25, 0}}) editor.poliLinea(px(x), py(y));
    ejemplo.guion.vaciar();
    // The side from (25, 0) to (20, 5) would cut the first one, from (20, 0) to (25, 5), at (22.5,
    // 2.5). The three vertices already drawn stay, and the polyline can go on from them.
    editor.poliLinea(px(20), py(5));
    EXPECT_EQ(editor.rejilla.dameNumeroVertices(), 3);
    ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
    EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto,
              "El v\xE9rtice definido no se insertar\xE1. Su lado se cruza con otro lado del contorno");
    EXPECT_EQ(ejemplo.guion.ultimoMensaje().titulo, "Error");
    editor.poliLinea(px(20), py(-5));
    EXPECT_EQ(editor.rejilla.dameNumeroVertices(), 4);
    EXPECT_TRUE(editor.comprobarPoligono());

    ejemplo.guion.vaciar();
    // Raises the fourth vertex from -5 to 5, the same place the polyline refused. The grid reaches
    // it by another road, so aceptarRejilla has to make its own check of the sides.
    editor.rejilla.ponCelda(4, 2, "5.000");
    editor.aceptarRejilla();
    ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
    EXPECT_NE(ejemplo.guion.ultimoMensaje().texto.find("Alg\xFAn lado del pol\xEDgono se cruza con otro."),
              std::string::npos);
}

TEST(EditorPlano, HerramientasDeVertices) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    EditorPlano editor;
    editor.crearPlanta(nullptr);
    editor.rectangulo(px(0), py(0), px(10), py(10));
    ASSERT_EQ(editor.poligonoActual->dameNumeroVertices(), 4);
    // Vertex move: the nearest vertex follows the pointer to the release.
    editor.pulsarDesplaza(px(9), py(9));
    editor.arrastrarDesplaza(px(11), py(11));
    // The vertex goes to the point of release itself, not by the distance dragged: pressed at (9,
    // 9) and let go at (12, 12), the corner (10, 10) ends at 12 and not at 13.
    editor.soltarDesplaza(px(12), py(12));
    EXPECT_FLOAT_EQ(editor.poligonoActual->dameX(2), 12.0f);
    EXPECT_FLOAT_EQ(editor.poligonoActual->dameY(2), 12.0f);
    // Delete: 1.4 m away is taken, 1.5 m is not.
    EXPECT_FALSE(editor.borrarEnPunto(px(1.5), py(0)));
    // Takes the vertex at (0, 0), which leaves three.
    EXPECT_TRUE(editor.borrarEnPunto(px(1.4), py(0)));
    EXPECT_EQ(editor.poligonoActual->dameNumeroVertices(), 3);
    // Deleting down to nothing is allowed.
    while (editor.poligonoActual->dameNumeroVertices() > 0)
        ASSERT_TRUE(editor.borrarEnPunto(px(editor.poligonoActual->dameX(0)), py(editor.poligonoActual->dameY(0))));
    // With no vertices left, the grid has its heading and the entry row, ready for a new outline.
    EXPECT_EQ(editor.rejilla.dameNumeroFilas(), 2);
}

TEST(EditorPlano, RejillaTecleadaPasaAlPoligono) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    EditorPlano editor;
    editor.crearPlanta(nullptr);
    editor.rectangulo(px(0), py(0), px(4), py(4));
    ejemplo.guion.vaciar();
    // Grid rows count from 1 and polygon vertices from 0, so row 3 is vertex 2.
    editor.rejilla.ponCelda(3, 1, "6.5");
    editor.aceptarRejilla();
    EXPECT_FLOAT_EQ(editor.poligonoActual->dameX(2), 6.5f);
    EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u);
    editor.rejilla.ponCelda(2, 2, "abc");
    editor.aceptarRejilla();
    ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
    EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto, "El valor que introdujo no es v\xE1lido para este campo.\n");
    EXPECT_EQ(ejemplo.guion.ultimoMensaje().titulo, "Error");
}

// A vertex typed into the grid that the outline cannot take is refused, the user told: a
// coordinate out of range (it would be stored as 0), a text that is no number, a vertex
// whose sides would cross the outline. The grid and the polygon stay as they were.
TEST(EditorPlano, VerticeTecleadoQueNoSirveSeRechaza) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    EditorPlano editor;
    editor.crearPlanta(nullptr);
    editor.rectangulo(px(0), py(0), px(4), py(4));
    struct Caso {
        const char* nombre;
        int fila, columna;
        const char* texto;
        std::string mensaje;
    };
    // The last case moves the third vertex to (-4, 4): its side from (4, 0) then passes through
    // (0, 2), across the side that joins the fourth vertex to the first. The coordinate is valid
    // by itself, so only the check of the whole outline can refuse it.
    const Caso casos[] = {
        {"fuera de rango", 2, 1, "1e9", "V2 X: 1000000000 est\xE1 fuera del intervalo de -1000000 a 1000000"},
        {"fuera de rango negativo", 4, 2, "-2000000", "V4 Y: -2000000 est\xE1 fuera del intervalo de -1000000 a 1000000"},
        {"no es un numero", 2, 2, "abc", "El valor que introdujo no es v\xE1lido para este campo.\n"},
        {"lados cruzados", 3, 1, "-4", "El pol\xEDgono es incorrecto.\nAlg\xFAn lado del pol\xEDgono se cruza con otro.\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A copy by value, since the editor's own grid is what the next call may change.
        const RejillaVertices antes = editor.rejilla;
        std::vector<std::pair<float, float>> vertices;
        for (int i = 0; i < editor.poligonoActual->dameNumeroVertices(); ++i)
            vertices.emplace_back(editor.poligonoActual->dameX(i), editor.poligonoActual->dameY(i));
        ASSERT_EQ(vertices.size(), 4u);
        ejemplo.guion.vaciar();
        editor.escribirCelda(c.fila, c.columna, c.texto);
        // One message for each refusal, so an error caught at the cell is not told again by the
        // check of the outline.
        ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
        EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto, c.mensaje);
        ASSERT_EQ(editor.poligonoActual->dameNumeroVertices(), 4);
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(editor.poligonoActual->dameX(i), vertices[i].first);
            EXPECT_FLOAT_EQ(editor.poligonoActual->dameY(i), vertices[i].second);
        }
        ASSERT_EQ(editor.rejilla.dameNumeroFilas(), antes.dameNumeroFilas());
        // Compares the heading and the entry row too, so a refused value cannot leave a new row
        // behind.
        for (int f = 0; f < antes.dameNumeroFilas(); ++f)
            for (int k = 0; k < 3; ++k) EXPECT_EQ(editor.rejilla.dameCelda(f, k), antes.dameCelda(f, k));
    }
    // A good value goes on being taken.
    ejemplo.guion.vaciar();
    editor.escribirCelda(3, 1, "5");
    EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u);
    EXPECT_FLOAT_EQ(editor.poligonoActual->dameX(2), 5.0f);
}

// A new floor whose outline is the 4 x 4 m square drawn from (0, 0): grid rows V1..V4 and
// the entry row V5.
class CuadradoEnLaRejilla : public ::testing::Test {
protected:
    // Checks the six rows (heading, four vertices, entry row) that the tests' row numbers depend
    // on, and drops the messages given while the floor was made.
    void SetUp() override {
        ASSERT_TRUE(ejemplo.leido);
        editor.crearPlanta(nullptr);
        editor.rectangulo(px(0), py(0), px(4), py(4));
        ASSERT_EQ(editor.rejilla.dameNumeroFilas(), 6);
        ejemplo.guion.vaciar();
    }
    // Declared before the editor, so it is built first and destroyed last: the editor has the
    // loaded example for the whole of its life.
    EjemploDialogos ejemplo;
    EditorPlano editor;
};

// Cell selection on a 4 x 4 square (rows V1..V4, entry row V5): a filled row answers its
// vertex to mark, the entry row opens, a cell that is no number gives message 17, and a
// bad cell elsewhere is answered when a filled row is selected.
TEST_F(CuadradoEnLaRejilla, SeleccionDeCeldas) {
    // Starts at a value that no call should answer, so that (0, 0) in a case proves the call wrote
    // it.
    std::pair<int, int> mala{-1, -1};
    struct Caso { const char* nombre; int fila, columna, marca, filas; std::pair<int, int> mala; };
    // The order matters, as each selection works on the grid the last one left. Selecting row 5
    // opens it and brings row 6, seven rows in all; selecting row 6 adds nothing more while row 5
    // is still blank.
    const Caso casos[] = {
        {"fila llena", 2, 1, 2, 6, {0, 0}},
        {"cabecera", 0, 1, 0, 6, {0, 0}},
        {"fila de entrada", 5, 2, 0, 7, {0, 0}},
        {"nueva fila vacia", 5, 1, 0, 7, {0, 0}},
        {"entrada bajo una fila vacia", 6, 1, 0, 7, {0, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(editor.seleccionarCelda(c.fila, c.columna, mala), c.marca);
        EXPECT_EQ(mala, c.mala);
        EXPECT_EQ(editor.rejilla.dameNumeroFilas(), c.filas);
    }
    EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u);
    editor.rejilla.ponCelda(3, 2, "x1");
    EXPECT_EQ(editor.seleccionarCelda(3, 2, mala), 0);
    ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
    EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto, "El valor que introdujo no es v\xE1lido para este campo.\n");
    // Row 1 is good, yet no vertex is marked: the bad cell left in row 3 comes first, and is both
    // told and returned so that the user can be taken to it.
    EXPECT_EQ(editor.seleccionarCelda(1, 1, mala), 0);
    EXPECT_EQ(mala, (std::pair<int, int>{3, 2}));
    EXPECT_EQ(ejemplo.guion.numeroMensajes(), 2u);
}

// A vertex typed into the empty entry row of a 4 x 4 square: the row is entered at once,
// and the polygon takes the vertex once both its coordinates are in.
TEST_F(CuadradoEnLaRejilla, VerticeTecleadoEnLaFilaDeEntrada) {
    struct Paso { int fila, columna; const char* texto; bool copiada; int vertices, filas; };
    // The coordinates may come in either order. The first one typed opens the row, so the grid
    // grows while the polygon does not; the second completes the vertex and the polygon grows
    // while the grid does not. The value returned says whether the polygon took the row.
    const Paso pasos[] = {
        {5, 2, "2", false, 4, 7},
        {5, 1, "-1", true, 5, 7},
        {6, 1, "-1", false, 5, 8},
        {6, 2, "0.5", true, 6, 8},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(testing::Message() << p.fila << ", " << p.columna);
        EXPECT_EQ(editor.escribirCelda(p.fila, p.columna, p.texto), p.copiada);
        EXPECT_EQ(editor.poligonoActual->dameNumeroVertices(), p.vertices);
        EXPECT_EQ(editor.rejilla.dameNumeroFilas(), p.filas);
    }
    EXPECT_FLOAT_EQ(editor.poligonoActual->dameX(4), -1.0f);
    EXPECT_FLOAT_EQ(editor.poligonoActual->dameY(4), 2.0f);
    EXPECT_FLOAT_EQ(editor.poligonoActual->dameX(5), -1.0f);
    EXPECT_FLOAT_EQ(editor.poligonoActual->dameY(5), 0.5f);
    EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u);
}

TEST(EditorPlano, SombraYTamanoDeCuadricula) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    EditorPlano editor;
    editor.activar();
    const int antes = dameBdSombras()->dameNumeroHijos();
    // Pressing and releasing on the same point gives a shade with no width and no direction, so
    // none is made.
    EXPECT_FALSE(editor.crearSombra(px(0), py(0), px(0), py(0)));
    EXPECT_TRUE(editor.crearSombra(px(0), py(0), px(3), py(0)));
    ASSERT_EQ(dameBdSombras()->dameNumeroHijos(), antes + 1);
    // A new shade goes at the end of the list, so its index is the count taken before.
    ObjetoBase* s = dameBdSombras()->dameHijo(antes);
    float v = 0;
    s->dameReal("Anchura", v);
    EXPECT_FLOAT_EQ(v, 3.0f);
    // The shade was drawn along positive X, for which azimutSombra gives 180.
    s->dameReal("Azimuth", v);
    EXPECT_FLOAT_EQ(v, 180.0f);
    s->dameReal("Altura", v);
    EXPECT_FLOAT_EQ(v, 5.0f);
    struct Caso { const char* texto; double tam; bool mensaje; };
    // A text that is no number (empty too) is refused with its message, the size kept.
    const Caso casos[] = {{"2", 2.0, false},  {"0.0005", 1.0, true}, {"600", 1.0, true},
                          {"", 1.0, true},    {"3", 3.0, false},     {"abc", 3.0, true}};
    // The cases run one after another on the same editor, and the two kinds of refusal differ: a
    // number out of range puts the size at 1 m (after 2, the text 0.0005 leaves 1), while a text
    // that is no number keeps the last size (after 3, a word leaves 3).
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        ejemplo.guion.vaciar();
        editor.ponTamanoCuadricula(c.texto);
        EXPECT_DOUBLE_EQ(editor.pantalla.tamanoCuadricula, c.tam);
        // The size is kept in two places, the screen and the defaults, and they must agree after a
        // refusal as well.
        EXPECT_FLOAT_EQ(Defectos::dameInstancia()->TamCuad, static_cast<float>(c.tam));
        EXPECT_EQ(ejemplo.guion.numeroMensajes() > 0, c.mensaje);
        // The refusal of a word names the box as the dialog captions it, accent included.
        if (c.mensaje && std::string(c.texto) == "abc") {
            // The literal is split after the accented letter because a hex escape takes all the
            // hex digits that follow it, and the c of the next piece is one.
            EXPECT_NE(ejemplo.guion.ultimoMensaje().texto.find("Tam. cuadr\xED" "cula (m)"), std::string::npos)
                << ejemplo.guion.ultimoMensaje().texto;
        }
    }
}

// The level box takes a number of the floor's range; another text is refused naming the
// box and the floor keeps its level (the setter would put it on the ground).
TEST(EditorPlano, CotaTecleadaFueraDeRangoSeRechaza) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    EditorPlano editor;
    editor.activar();
    editor.cambiarPlanta("P01");
    const std::string fuera = " est\xE1 fuera del intervalo de -100 a 100";
    struct Caso { const char* texto; float cota; std::string mensaje; };
    const Caso casos[] = {
        {"3", 3.0f, ""},
        {"150", 3.0f, "Cota: 150" + fuera},
        {"-100.5", 3.0f, "Cota: -100.5" + fuera},
        {"abc", 3.0f, "Cota: \"abc\" no es un n\xFAmero"},
        {"-2,5", -2.5f, ""},
    };
    // The level is carried from one case to the next: the refused texts must leave the 3 set by
    // the first. The last case shows that a comma is taken as the decimal mark.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        ejemplo.guion.vaciar();
        editor.ponCota(c.texto);
        float cota = 0;
        editor.damePlanta("P01")->dameReal("Z", cota);
        EXPECT_FLOAT_EQ(cota, c.cota);
        if (c.mensaje.empty()) {
            EXPECT_EQ(ejemplo.guion.numeroMensajes(), 0u);
        } else {
            ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
            EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto, c.mensaje);
            EXPECT_EQ(ejemplo.guion.ultimoMensaje().titulo, "Error");
        }
    }
}

TEST(EditorPlano, RedibujarLaPlantaDelEjemplo) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    EditorPlano editor;
    editor.activar();
    ASSERT_EQ(editor.entradasEspacios(), (ListaTextos{"", "P01_E01", "P01_E02"}));
    editor.cambiarEspacio("P01_E02");
    LienzoContador lienzo;
    editor.redibujar(lienzo);
    // These are lower bounds: two spaces of four sides give eight green lines, and the outline and
    // the space under edit four each. Other lines in the same colours do no harm.
    EXPECT_GE(lienzo.lineas[clGreen], 8);   // both spaces
    EXPECT_GE(lienzo.lineas[clBlue], 4);    // the floor's outline
    EXPECT_GE(lienzo.lineas[clRed], 4);     // the space under edit
    std::string nombre;
    // The point is given in metres of the plan, not in pixels.
    EXPECT_TRUE(editor.espacioEnPunto(2, 2, nombre));
    EXPECT_FALSE(editor.espacioEnPunto(20, 2, nombre));
}

}  // namespace

namespace {

TEST(EditorPlano, VentanaArrastradaSobreUnLado) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    EditorPlano editor;
    editor.activar();
    // Without a space: the message, nothing placed.
    EXPECT_FALSE(editor.pulsarVentana(px(5), py(0)));
    // A release after a refused press must place nothing either, as no side was taken hold of.
    EXPECT_FALSE(editor.soltarVentana(px(2), py(0)));
    EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto, "Seleccione un espacio antes de situar la ventana");
    editor.cambiarEspacio("P01_E01");
    // The side's wall holds the example's window, 1.5 .. 3.9 m at the height a new one takes.
    auto* muro = ejemplo.buscar<Muro>("P01_E01_PE001");
    ASSERT_NE(muro, nullptr);
    struct Caso { double zoom; int x0, x1; double x, anchura; bool colocada; std::string mensaje; };
    // The order matters, since the last case meets the window that the second one placed. That one
    // goes from pixel 604 to 624 at zoom 2, which is 302 to 312 without zoom: it starts at 0.2 m
    // and is 1 m wide, so 0.5 to 1 m falls inside it.
    const Caso casos[] = {
        {1.0, px(5.9), px(4), 4.0, 1.9, true, ""},                // dragged back towards the first vertex
        {2.0, 2 * px(0.2), 2 * px(0.2) + 20, 0.2, 1.0, true, ""},   // 20 control pixels at zoom 2
        {1.0, px(3), px(3), 0, 0, false, ""},                     // shorter than 0.1 m
        {1.0, px(2), px(3), 0, 0, false,                          // over the example's window
         "El hueco de 1.00 x 1.00 m en X = 2.00, Y = 1.00 se solapa con el hueco P01_E01_PE001_V."},
        {1.0, px(0.5), px(1), 0, 0, false,                        // over the one placed at zoom 2
         "El hueco de 0.50 x 1.00 m en X = 0.50, Y = 1.00 se solapa con el hueco P01_E01_PE001_V002."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.x0);
        editor.pantalla.zoom = c.zoom;
        // The press is in pixels of the zoomed control, so the row of the side has to be scaled as
        // the columns in the cases are.
        const int y = static_cast<int>(py(0) * c.zoom);
        const int antes = muro->dameNumeroHijos();
        // A window also has a line in bdLineas, so a refusal is complete only if both counts stay
        // the same.
        const int lineas = dameBdLineas()->dameNumeroHijos();
        ejemplo.guion.vaciar();
        ASSERT_TRUE(editor.pulsarVentana(c.x0, y));
        EXPECT_EQ(editor.soltarVentana(c.x1, y), c.colocada);
        if (!c.colocada) {
            EXPECT_EQ(muro->dameNumeroHijos(), antes);
            EXPECT_EQ(dameBdLineas()->dameNumeroHijos(), lineas);   // nor its line
            // A drag that is too short is dropped without a word; an overlap is told once.
            EXPECT_EQ(ejemplo.guion.numeroMensajes(), c.mensaje.empty() ? 0u : 1u);
            if (!c.mensaje.empty()) {
                EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto, c.mensaje);
            }
            continue;
        }
        ASSERT_EQ(muro->dameNumeroHijos(), antes + 1);
        ObjetoBase* ventana = muro->dameHijo(muro->dameNumeroHijos() - 1);
        float v = 0;
        // X is measured from the wall's first vertex to the nearer end of the window, whichever
        // way it was dragged: from 5.9 back to 4 gives X = 4 and a width of 1.9.
        ventana->dameReal("X", v);
        EXPECT_NEAR(v, c.x, 1e-4);
        ventana->dameReal("Anchura", v);
        EXPECT_NEAR(v, c.anchura, 1e-4);
    }
}

}  // namespace

namespace {

// Short and repeated-vertex outlines are kept as typed, so the user can go on editing; a
// repeated vertex makes two sides touch, which the crossing check reports (message 18).
TEST(EditorPlano, RejillaConPocosVerticesORepetidosSeAcepta) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    EditorPlano editor;
    editor.crearPlanta(nullptr);
    struct Caso { std::vector<std::pair<const char*, const char*>> filas; int vertices; std::size_t mensajes; };
    // The same polygon goes from two vertices to one and then to four, so accepting the grid must
    // replace the outline and not add to it.
    const Caso casos[] = {
        {{{"0", "0"}, {"4", "0"}}, 2, 0},
        {{{"0", "0"}}, 1, 0},
        {{{"0", "0"}, {"4", "0"}, {"4", "0"}, {"0", "3"}}, 4, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.vertices);
        ejemplo.guion.vaciar();
        // The rows are made first, one for each vertex, so that the cells written next belong to
        // vertex rows and not to the entry row.
        editor.rejilla.reiniciar(static_cast<int>(c.filas.size()));
        for (std::size_t i = 0; i < c.filas.size(); ++i) {
            editor.rejilla.ponCelda(static_cast<int>(i) + 1, 1, c.filas[i].first);
            editor.rejilla.ponCelda(static_cast<int>(i) + 1, 2, c.filas[i].second);
        }
        // Accepting the whole grid tells of the touching sides but keeps the four vertices, unlike
        // escribirCelda, which puts the outline back when the sides cross.
        editor.aceptarRejilla();
        EXPECT_EQ(editor.poligonoActual->dameNumeroVertices(), c.vertices);
        ASSERT_EQ(ejemplo.guion.numeroMensajes(), c.mensajes);
        if (c.mensajes) {
            // Searching backwards from position 0 can only match at the start, so this checks how
            // the message begins.
            EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto.rfind("El pol\xEDgono es incorrecto.\nAlg", 0), 0u);
        }
    }
}

}  // namespace
