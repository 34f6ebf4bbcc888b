// The plan editor's line tools with their snapping, the ruler, the calibration, and the
// small dialogs' rules for what was typed, on the bundled example (floor P01, 10 x 5 m).
#include <gtest/gtest.h>

#include <cmath>

#include "climate/Defectos.h"
#include "editor2d/nucleo/DialogosMedidas.h"
#include "editor2d/nucleo/EditorPlano.h"
#include "editor2d/nucleo/tests/EntornoDialogos.h"
#include "model/Linea.h"
#include "model/Planta.h"
#include "model/Poligono.h"
#include "model/bdLineas.h"

namespace {

using prueba::EjemploDialogos;

// Plan metres to bitmap pixels at 10 pixels a metre, with plan (0, 0) at pixel (300, 300); px(20)
// is 500. Rounding to whole pixels keeps tenths of a metre, so the tests place their clicks on
// that step.
int px(double x) { return static_cast<int>(std::lround(300 + 10 * x)); }
// Pixel rows grow downwards while plan y grows upwards, hence the minus: py(5) is 250.
int py(double y) { return static_cast<int>(std::lround(300 - 10 * y)); }

// Takes the last child of the line store, so it gives the line just drawn only while new lines go
// to the end. An empty store, or a last child that is no Linea, gives nullptr.
Linea* ultimaLinea() {
    bdLineas* l = dameBdLineas();
    return l->dameNumeroHijos() ? dynamic_cast<Linea*>(l->dameHijo(l->dameNumeroHijos() - 1)) : nullptr;
}

TEST(LineasPlano, PuntoCercano) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    // The snap radius, in metres, lives in a shared instance, so it is set here instead of relying
    // on whatever value it holds; the distances in the table are chosen around 0.5.
    Defectos::dameInstancia()->RadioSeleccion = 0.5f;
    EditorPlano editor;
    EXPECT_FALSE(editor.puntoCercano(0, 0));   // no floor yet
    editor.activar();
    // This line lies well away from the 10 x 5 m outline, so a snap near it can only come from the
    // line's own ends.
    ASSERT_TRUE(editor.pulsarLinea(px(20), py(20), 0));
    ASSERT_TRUE(editor.soltarLinea(px(25), py(20), nullptr));
    struct Caso { double x, y; bool hay; double sx, sy; };
    // The first row is 0.36 m from the corner (10, 5) and the fourth 0.22 m from the line's end,
    // both inside the radius. The last is 2 m from the nearer end: only end points attract here,
    // not the stretch between them.
    const Caso casos[] = {
        {10.3, 4.8, true, 10, 5},   // the outline's corner
        {0.4, 0.2, true, 0, 0},     // within 0.5 m
        {0.5, 0.5, false, 0, 0},    // 0.71 m away
        {24.9, 20.2, true, 25, 20}, // a line's end
        {22, 20, false, 0, 0},      // on the line, away from its ends
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        const auto p = editor.puntoCercano(c.x, c.y);
        // Must stop the test on a mismatch, because the checks below dereference p.
        ASSERT_EQ(p.has_value(), c.hay);
        if (c.hay) {
            EXPECT_FLOAT_EQ(p->x, c.sx);
            EXPECT_FLOAT_EQ(p->y, c.sy);
        }
    }
}

TEST(LineasPlano, LineaAuxiliarSeAjustaAlContornoYALaVecina) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    Defectos::dameInstancia()->RadioSeleccion = 0.5f;
    EditorPlano editor;
    editor.activar();
    // Counted after activar() and before the drag, so that the check below proves one drag adds
    // exactly one line.
    const int antes = dameBdLineas()->dameNumeroHijos();
    // From the outline's corner (snapped) across to a point on its north edge.
    ASSERT_TRUE(editor.pulsarLinea(px(10.2), py(0.1), 0));
    // The release point is 5 m from both north corners, out of reach of a vertex snap, so the edge
    // itself has to catch it.
    ASSERT_TRUE(editor.soltarLinea(px(5), py(5), nullptr));
    Linea* l = ultimaLinea();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(dameBdLineas()->dameNumeroHijos(), antes + 1);
    EXPECT_EQ(l->dameTipoLinea(), 0);
    EXPECT_EQ(l->propietarioPlanta, "P01");
    EXPECT_FALSE(l->estaEnConstruccion());
    // The two ends record how they were caught: 1 for this end, taken to a vertex, and 2 for the
    // other, taken to an edge.
    EXPECT_EQ(l->estadoInicio, 1);
    // Pressed at (10.2, 0.1), 0.22 m from the corner; the stored start is the corner itself, not
    // the click.
    EXPECT_FLOAT_EQ(l->dameInicio().x, 10.0f);
    EXPECT_FLOAT_EQ(l->dameInicio().y, 0.0f);
    EXPECT_EQ(l->estadoFin, 2);   // on the north edge
    EXPECT_NEAR(l->dameFin().y, 5.0f, 1e-4);
    // Without a floor no line is started.
    EditorPlano vacio;
    // This editor was never activated, so it has no current floor; the release must fail too,
    // since no line was begun.
    EXPECT_FALSE(vacio.pulsarLinea(px(1), py(1), 0));
    EXPECT_FALSE(vacio.soltarLinea(px(2), py(2), nullptr));
}

TEST(LineasPlano, LineaDeCubiertaPideSusCotas) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    EditorPlano editor;
    editor.activar();
    int llamadas = 0;
    ASSERT_TRUE(editor.pulsarLinea(px(2), py(2), 1));
    // For a line of type 1 the release calls back for the heights of both ends. They are passed by
    // reference, and what the callback leaves in them becomes the z of the start and of the end.
    ASSERT_TRUE(editor.soltarLinea(px(8), py(2), [&](float& z0, float& z1) {
        ++llamadas;
        EXPECT_FLOAT_EQ(z0, 0.0f);
        z0 = 3.0f;
        z1 = 4.5f;
    }));
    EXPECT_EQ(llamadas, 1);
    Linea* l = ultimaLinea();
    EXPECT_EQ(l->dameTipoLinea(), 1);
    EXPECT_FLOAT_EQ(l->dameInicio().z, 3.0f);
    EXPECT_FLOAT_EQ(l->dameFin().z, 4.5f);
}

TEST(Regla, MideEnMetrosDelPlano) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    struct Caso { double tam, zoom; int dx, dy; double metros; const char* texto; };
    // Metres are pixels / 10 x cell size / zoom. The third row is a 3-4-5 triangle: 50 pixels, 5
    // cells of 2 m, 10 m. The second halves its 10 m because zoom 2 draws each cell twice as
    // large.
    const Caso casos[] = {
        {1, 1, 100, 0, 10, "10.00"}, {1, 2, 100, 0, 5, "5.00"}, {2, 1, 30, 40, 10, "10.00"}, {0.5, 1, 0, 7, 0.35, "0.35"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy << " zoom " << c.zoom);
        // A new editor for each row, never activated: the ruler needs only the screen's cell size
        // and zoom, not a floor.
        EditorPlano editor;
        editor.pantalla.tamanoCuadricula = c.tam;
        editor.pantalla.zoom = c.zoom;
        EXPECT_NEAR(editor.medirDistancia(100, 100, 100 + c.dx, 100 + c.dy), c.metros, 1e-6);
        // Emptied just before the call, so the single message counted below is the one
        // mostrarDistancia gives.
        ejemplo.guion.vaciar();
        editor.mostrarDistancia(100, 100, 100 + c.dx, 100 + c.dy);
        ASSERT_EQ(ejemplo.guion.numeroMensajes(), 1u);
        EXPECT_EQ(ejemplo.guion.ultimoMensaje().texto,
                  std::string("La distancia entre los dos puntos vale: ") + c.texto + " m.\n");
        // The accented letter is the single byte F3, as in Latin-1; the comparison is byte by
        // byte, so a UTF-8 literal would not match.
        EXPECT_EQ(ejemplo.guion.ultimoMensaje().titulo, "Informaci\xF3n");
    }
}

TEST(Calibracion, ArrastreCortoReiniciaYLargoPideLaDistancia) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    EditorPlano editor;
    editor.iniciarCalibracion();
    EXPECT_TRUE(editor.calibrando);
    // Drops whatever starting the calibration showed, so that the short drag's prompt is counted
    // alone.
    ejemplo.guion.vaciar();
    int pedidas = 0;
    // Plays the user typing 5 in the dialog. It receives the dragged length in pixels and returns
    // what aceptarCalibracion works out, 5 / 250 / 10 = 0.002, which the editor turns into the
    // cell size of 0.2 m.
    auto dialogo = [&](double medida) -> std::optional<double> {
        ++pedidas;
        EXPECT_NEAR(medida, 250.0, 1e-9);
        std::string texto = "5";
        double tam = 0;
        // EXPECT and not ASSERT: a failing ASSERT does a plain return, which does not compile in a
        // lambda that returns a value.
        EXPECT_TRUE(aceptarCalibracion(texto, medida, tam));
        return tam;
    };
    // 9 bitmap pixels: the prompt again, no dialog.
    EXPECT_FALSE(editor.soltarCalibracion(0, 0, 9, 0, dialogo));
    // A drag that is too short leaves the mode on, so the user can simply drag again.
    EXPECT_TRUE(editor.calibrando);
    EXPECT_EQ(ejemplo.guion.numeroMensajes(), 1u);
    EXPECT_EQ(pedidas, 0);
    // 5 m over 250 pixels: 0.02 m a pixel, 0.2 m a 10-pixel cell.
    EXPECT_TRUE(editor.soltarCalibracion(0, 0, 150, 200, dialogo));
    EXPECT_FALSE(editor.calibrando);
    EXPECT_EQ(pedidas, 1);
    EXPECT_NEAR(editor.pantalla.tamanoCuadricula, 0.2, 1e-9);
    // The ruler across the same 250 pixels now reads the real 5 m.
    EXPECT_NEAR(editor.medirDistancia(0, 0, 150, 200), 5.0, 1e-5);
    // With the calibration already over and a dialog that gives no value, the call returns false.
    EXPECT_FALSE(editor.soltarCalibracion(0, 0, 150, 200, [](double) { return std::nullopt; }));
}

TEST(DialogosMedidas, TextosMalosSeRellenan) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    // The dialog's result is a tenth of the distance over the measured length.
    struct Caso { const char* texto; bool acepta; const char* queda; double tam; };
    // 5 / 250 / 10 = 0.002, with point or comma. Zero is refused as a distance although it is a
    // number. A refused text is replaced by "1.0", except "0.", which stays so that the user can
    // go on typing its decimals.
    const Caso casos[] = {
        {"5", true, "5", 0.002}, {"5,0", true, "5,0", 0.002}, {"abc", false, "1.0", 0}, {"0.", false, "0.", 0},
        {"0", false, "1.0", 0}, {"", false, "1.0", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        std::string texto = c.texto;
        // Starts at 0, the value the refused rows expect, so those rows also show that a refusal
        // writes no result.
        double tam = 0;
        EXPECT_EQ(aceptarCalibracion(texto, 250, tam), c.acepta);
        EXPECT_EQ(texto, c.queda);
        EXPECT_NEAR(tam, c.tam, 1e-9);
    }
    // The name dialog: an empty box keeps the caller's text.
    std::string nombre = "previo";
    EXPECT_FALSE(aceptarNombre("", nombre));
    EXPECT_EQ(nombre, "previo");
    EXPECT_TRUE(aceptarNombre("Cocina", nombre));
    EXPECT_EQ(nombre, "Cocina");
    // A good first level and a bad second one: the first is written, the box reads "1.0".
    float z0 = 0, z1 = 0;
    std::string t0 = "2.5", t1 = "x";
    // The boxes are taken in order and the first is stored before the second is read. A false
    // result therefore does not mean that both levels are untouched.
    EXPECT_FALSE(aceptarCotas(t0, t1, z0, z1));
    EXPECT_FLOAT_EQ(z0, 2.5f);
    EXPECT_FLOAT_EQ(z1, 0.0f);
    EXPECT_EQ(t1, "1.0");
    // Only the second box is mended; the first still holds its good text, and the retry reads both
    // again.
    t1 = "3";
    EXPECT_TRUE(aceptarCotas(t0, t1, z0, z1));
    EXPECT_FLOAT_EQ(z1, 3.0f);
}

// Any measured length and real distance: the grid drawn from the calibration's result
// spans the real distance over the measured pixels, ten pixels a cell.
TEST(DialogosMedidas, LaCuadriculaCalibradaMideLoReal) {
    struct Caso { double medida; const char* real; };
    // For 600 pixels and 37,5 m the dialog gives 37.5 / 600 / 10 = 0.00625, the cell becomes 0.625
    // m, and 60 cells of it make 37.5 m again.
    for (const Caso c : {Caso{250, "5"}, Caso{10, "0.5"}, Caso{600, "37,5"}, Caso{13.7, "2.25"}}) {
        SCOPED_TRACE(c.real);
        std::string texto = c.real;
        double resultado = 0;
        ASSERT_TRUE(aceptarCalibracion(texto, c.medida, resultado));
        // The optional can be dereferenced here because the ASSERT above has already accepted the
        // same text.
        EXPECT_NEAR(tamanoCuadriculaCalibrado(resultado) * c.medida / 10, *leerNumeroDialogo(c.real), 1e-6);
    }
}

TEST(DialogosMedidas, NumerosTecleados) {
    struct Caso {
        const char* texto;
        std::optional<float> valor;
        const char* trasRechazo;
    } casos[] = {
        {"5", 5.0f, ""}, {"2,5", 2.5f, ""}, {"-1.25", -1.25f, ""}, {"", std::nullopt, "1.0"},
        {"abc", std::nullopt, "1.0"}, {"3 m", std::nullopt, "1.0"}, {"0.", 0.0f, ""}, {"1e40", std::nullopt, "1.0"},
        {"2.7x", std::nullopt, "1.0"}, {"nan", std::nullopt, "1.0"},
    };
    // The whole text must be a finite number that fits a float: trailing characters, nan and 1e40,
    // beyond the largest float of about 3.4e38, are refused. The accepted values are exact in
    // binary, so plain equality is enough.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(leerNumeroDialogo(c.texto), c.valor);
        // Only refused rows look at trasRechazo; the empty strings in the accepted rows are never
        // compared.
        if (!c.valor) {
            EXPECT_EQ(textoTrasRechazo(c.texto), c.trasRechazo);
        }
    }
    // "0." reads as a number, yet a caller that needs more than zero, such as aceptarCalibracion,
    // still refuses it. This rule is what keeps the text in the box then.
    EXPECT_EQ(textoTrasRechazo("0."), "0.");
}

TEST(DialogosMedidas, AlturasDeLaPlanta) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    EditorPlano editor;
    editor.activar();
    Planta* planta = editor.damePlanta("P01");
    ASSERT_NE(planta, nullptr);
    float antes = 0;
    planta->dameReal("AlturaPlanta", antes);
    // A bad height writes the floor's own value back; the space height is taken.
    std::string alturaPlanta = "alto", alturaEspacios = "2.6";
    // The two boxes are handled apart: a refused floor height does not stop the space height from
    // being stored.
    aceptarAlturaPlanta(*planta, alturaPlanta, alturaEspacios);
    float v = 0;
    planta->dameReal("AlturaPlanta", v);
    // The tolerance is half of the second decimal, which allows for a value rounded to two
    // decimals on its way back.
    EXPECT_NEAR(v, antes, 0.005);
    planta->dameReal("AlturaEspacios", v);
    EXPECT_FLOAT_EQ(v, 2.6f);
    // A good height sets both heights (the floor's setter), then the space height its own.
    alturaPlanta = "3.1";
    alturaEspacios = "2.9";
    // The order inside matters: setting the floor height also overwrites the space height, so 2.9
    // survives only if it is written after 3.1.
    aceptarAlturaPlanta(*planta, alturaPlanta, alturaEspacios);
    planta->dameReal("AlturaPlanta", v);
    EXPECT_FLOAT_EQ(v, 3.1f);
    planta->dameReal("AlturaEspacios", v);
    EXPECT_FLOAT_EQ(v, 2.9f);
}

TEST(DialogosMedidas, DosDecimalesComoMucho) {
    struct Caso { const char* texto; bool seleccion; char tecla; bool permitida; };
    // Key 8 is backspace and passes even after two decimals, as does a digit that will replace a
    // selection. "1234" has no separator, so its length does not count, and either separator
    // starts the decimals.
    const Caso casos[] = {
        {"12.34", false, '5', false}, {"12.34", false, 8, true}, {"12.34", true, '5', true},
        {"12.3", false, '5', true},   {"12,34", false, '1', false}, {"1234", false, '5', true},
        {"1.2,34", false, '5', false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(teclaDecimalPermitida(c.texto, c.seleccion, c.tecla), c.permitida);
    }
}

}  // namespace

namespace {

TEST(LineasPlano, LaPolilineaSeAjustaAlContornoYALasLineas) {
    EjemploDialogos ejemplo;
    ASSERT_TRUE(ejemplo.leido);
    Defectos::dameInstancia()->RadioSeleccion = 0.5f;
    EditorPlano editor;
    editor.activar();
    // More than 2 m from the outline, so this start is not snapped and stays at (12.3, 2.2) for
    // the second row to find.
    ASSERT_TRUE(editor.pulsarLinea(px(12.3), py(2.2), 0));
    ASSERT_TRUE(editor.soltarLinea(px(14), py(2.2), nullptr));
    // Comes before the clicks because poliLinea adds its vertices to the polygon of the space
    // being drawn, read below as poligonoActual.
    editor.crearEspacio();
    struct Caso { double x, y, vx, vy; };
    const Caso casos[] = {
        {10.2, 0.3, 10, 0},       // the floor's corner
        {12.4, 2.3, 12.3, 2.2},   // a line's start
        {11.5, 4.0, 11.5, 4.0},   // nothing near
    };
    // Counts the clicks made: each adds one vertex, so the newest is at fila - 1.
    int fila = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        editor.poliLinea(px(c.x), py(c.y));
        ++fila;
        EXPECT_NEAR(editor.poligonoActual->dameX(fila - 1), c.vx, 1e-4);
        EXPECT_NEAR(editor.poligonoActual->dameY(fila - 1), c.vy, 1e-4);
    }
}

TEST(PlanoPantalla, PanelDeZoom) {
    struct Caso { const char* porciento; bool numero; const char* queda; double factor; };
    // The factor is 1 + percent / 100, so "10" gives 1.1. A text that is no number is replaced by
    // "100" and the factor becomes 2.
    const Caso casos[] = {{"10", true, "10", 1.1}, {"0", true, "0", 1.0}, {"50", true, "50", 1.5},
                          {"abc", false, "100", 2.0}, {"", false, "100", 2.0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porciento);
        PlanoPantalla p;
        std::string texto = c.porciento;
        EXPECT_EQ(p.ponFactorZoom(texto), c.numero);
        EXPECT_EQ(texto, c.queda);
        EXPECT_DOUBLE_EQ(p.factorZoom, c.factor);
        // Zooming in multiplies by the factor and zooming out divides by it, so one of each
        // returns to the starting zoom of 1.
        p.aumentar();
        EXPECT_DOUBLE_EQ(p.zoom, c.factor);
        p.reducir();
        EXPECT_DOUBLE_EQ(p.zoom, 1.0);
    }
    // "Ajustar": the smaller of the two ratios.
    PlanoPantalla p;
    // 585 / 1200 = 0.4875 against 417 / 600 = 0.695: the smaller one lets the whole underlay fit.
    // In the next call the height is the tighter side.
    p.ajustar(585, 417, 1200, 600);
    EXPECT_DOUBLE_EQ(p.zoom, 0.4875);
    p.ajustar(585, 417, 600, 1200);
    EXPECT_DOUBLE_EQ(p.zoom, 417.0 / 1200.0);
    p.ajustar(585, 417, 0, 0);   // no underlay: unchanged
    EXPECT_DOUBLE_EQ(p.zoom, 417.0 / 1200.0);
}

}  // namespace
