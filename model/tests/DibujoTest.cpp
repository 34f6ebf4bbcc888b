// Plan drawings through the canvas port: a polygon's outline with its vertex markers,
// plain and dashed, and a floor's thumbnail with its spaces.
#include "EntornoModelo.h"
#include "common/PuertoLienzo.h"

using prueba::EntornoModelo;

namespace {

// Pads to six uppercase digits, so the expected strings compare exactly. Red sits in the low byte:
// clRed gives 0000FF and clBlue FF0000.
std::string hex(ColorLienzo c) {
    char b[16];
    std::snprintf(b, sizeof b, "%06X", static_cast<unsigned>(c));
    return b;
}

// Records every call as one text line.
class LienzoGrabado : public PuertoLienzo {
public:
    // The tests compare these lines as whole strings and in order, so a changed word or space here
    // must also be changed in the expected lists.
    void ponColorLapiz(ColorLienzo c) override { llamadas.push_back("lapiz " + hex(c)); }
    void ponAnchoLapiz(int a) override { llamadas.push_back("ancho " + std::to_string(a)); }
    void ponEstiloLapiz(EstiloLapiz e) override {
        llamadas.push_back(e == EstiloLapiz::discontinuo ? "discontinuo" : "continuo");
    }
    void ponColorBrocha(ColorLienzo c) override { llamadas.push_back("brocha " + hex(c)); }
    void moverA(int x, int y) override { llamadas.push_back("mover " + par(x, y)); }
    void lineaA(int x, int y) override { llamadas.push_back("linea " + par(x, y)); }
    void poligono(const std::vector<Pixel>& p) override {
        std::string t = "poligono";
        for (const Pixel& q : p) t += " " + par(q.x, q.y);
        llamadas.push_back(t);
    }
    // Keeps the height as well as recording it, so that drawing code which sets a size can read it
    // back through dameAlto. Reading it leaves no line in the record.
    void ponTamano(int ancho, int a) override {
        alto = a;
        llamadas.push_back("tamano " + par(ancho, a));
    }
    int dameAlto() const override { return alto; }
    void rellenarRectangulo(int x0, int y0, int x1, int y1) override {
        llamadas.push_back("rellenar " + par(x0, y0) + " " + par(x1, y1));
    }

    // Static, so that trazoEsperado formats its points exactly as the recorder does without
    // needing a canvas.
    static std::string par(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
    std::vector<std::string> llamadas;
    int alto = 0;
};

// What drawing an outline of these pixels must record: per vertex the edge from the
// previous one, the marker (a zero-length line), then the edge pen; last the closing edge.
std::vector<std::string> trazoEsperado(const std::vector<std::pair<int, int>>& pixeles, ColorLienzo color,
                                       int anchoLado, int anchoMarca, ColorLienzo colorMarca) {
    std::vector<std::string> r;
    for (std::size_t i = 0; i < pixeles.size(); ++i) {
        const std::string p = LienzoGrabado::par(pixeles[i].first, pixeles[i].second);
        r.push_back("lapiz " + hex(color));
        // The first vertex has no edge leading to it; the edge that ends there is the closing one,
        // added after the loop.
        if (i > 0) r.push_back("linea " + p);
        // Puts the pen on the vertex before the marker, whose line ends at this same point and so
        // has no length.
        r.push_back("mover " + p);
        r.push_back("ancho " + std::to_string(anchoMarca));
        r.push_back("lapiz " + hex(colorMarca));
        r.push_back("linea " + p);
        r.push_back("lapiz " + hex(color));
        r.push_back("ancho " + std::to_string(anchoLado));
    }
    r.push_back("lapiz " + hex(color));
    // Reads the first pixel unconditionally, so the list must not be empty; the empty polygon has
    // its own test with a literal expectation.
    r.push_back("linea " + LienzoGrabado::par(pixeles[0].first, pixeles[0].second));
    r.push_back("ancho 1");
    return r;
}

class DibujoTest : public EntornoModelo {};

}  // namespace

TEST_F(DibujoTest, PoligonoConMarcasDeVertice) {
    Poligono p("P");
    p.anadirVertice(0, 0);
    p.anadirVertice(2, 0);
    p.anadirVertice(0, 1);
    LienzoGrabado l;
    // Zoom 3: 10 / 3 pixels a metre from (100, 200), y upwards on the page, truncated.
    p.dibujar(l, clBlue, 100, 200, 3);
    // Written out in full instead of built by trazoEsperado, which gives a check independent of
    // that helper. At 3.33 pixels a metre, x = 2 m lands on 106.67, cut to 106, and y = 1 m on 200
    // - 3.33 = 196.67, cut to 196.
    const std::vector<std::string> esperado = {
        "lapiz FF0000", "mover 100,200", "ancho 8", "lapiz 0000FF", "linea 100,200", "lapiz FF0000", "ancho 3",
        "lapiz FF0000", "linea 106,200", "mover 106,200", "ancho 8", "lapiz 0000FF", "linea 106,200",
        "lapiz FF0000", "ancho 3",
        "lapiz FF0000", "linea 100,196", "mover 100,196", "ancho 8", "lapiz 0000FF", "linea 100,196",
        "lapiz FF0000", "ancho 3",
        "lapiz FF0000", "linea 100,200", "ancho 1"};
    EXPECT_EQ(l.llamadas, esperado);
}

TEST_F(DibujoTest, AnchosYMarcasPorColor) {
    Poligono p("P");
    for (auto [x, y] : {std::pair{-1.0f, -1.0f}, {3.0f, -1.0f}, {3.0f, 2.5f}, {-1.0f, 2.5f}}) p.anadirVertice(x, y);
    // Zoom 1 is 10 pixels a metre from (50, 50) with y upwards: (-1, -1) gives 50 - 10 = 40 and 50
    // + 10 = 60, and y = 2.5 gives 50 - 25 = 25.
    const std::vector<std::pair<int, int>> pixeles = {{40, 60}, {80, 60}, {80, 25}, {40, 25}};
    constexpr ColorLienzo verde = 0x008000;
    struct Caso { bool discontinuo; ColorLienzo color; int lado, marca; ColorLienzo colorMarca; };
    // The pen widths depend on both colour and style. Blue is the same in both styles, while grey
    // loses its wide edge when dashed and red drops to the widths and blue marker that green has.
    const Caso casos[] = {
        {false, clBlue, 3, 8, clRed},
        {false, colorGris, 3, 3, colorGris},
        {false, clRed, 3, 8, clRed},
        {false, verde, 1, 4, clBlue},
        {true, clBlue, 3, 8, clRed},
        {true, colorGris, 1, 3, colorGris},
        {true, clRed, 1, 4, clBlue},
        {true, verde, 1, 4, clBlue},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.discontinuo ? "discontinuo " : "continuo ") + hex(c.color));
        LienzoGrabado l;
        std::vector<std::string> esperado = trazoEsperado(pixeles, c.color, c.lado, c.marca, c.colorMarca);
        if (c.discontinuo) {
            p.dibujarDiscontinuo(l, c.color, 50, 50, 1);
            // A dashed outline is the same sequence of strokes, preceded by the dashed style and a
            // white brush and followed by the return to the continuous style, so that later
            // drawing is not left dashed.
            esperado.insert(esperado.begin(), {"discontinuo", "brocha FFFFFF"});
            esperado.push_back("continuo");
        } else {
            p.dibujar(l, c.color, 50, 50, 1);
        }
        EXPECT_EQ(l.llamadas, esperado);
    }
}

TEST_F(DibujoTest, PoligonoVacioNoTrazaLineas) {
    Poligono p("P");
    LienzoGrabado l;
    p.dibujar(l, clBlue, 0, 0, 1);
    // With no vertices there is no closing edge and no pen colour either; what remains is the
    // width being set back to 1.
    EXPECT_EQ(l.llamadas, std::vector<std::string>{"ancho 1"});
}

TEST_F(DibujoTest, MiniaturaDePlanta) {
    struct Caso {
        const char* nombre;
        std::vector<std::pair<float, float>> planta;
        std::vector<std::pair<float, float>> espacio;
        int origenX, origenY;
        float escala;
        std::vector<std::string> esperado;
    };
    // The origin is the lowest corner at 10 pixels a metre, before scaling: (2, 3) gives 20, 30.
    // In "alta", 20 m are 200 pixels, so the scale is 0.5. In "lejana", the height from 2000 to
    // 2105 is 1050 pixels, hence 100 / 1050; its 10 m of width shrink to 9.52, cut to 9, plus two
    // margin pixels make 11.
    const Caso casos[] = {
        // 10 x 5 m: 10 pixels a metre, one pixel of margin.
        {"baja", {{0, 0}, {10, 0}, {10, 5}, {0, 5}}, {{0, 0}, {4, 0}, {4, 5}, {0, 5}}, 0, 0, 1.0f,
         {"tamano 102,52", "brocha F0FBFF", "rellenar 0,0 102,52", "lapiz 000000", "brocha F0FBFF",
          "poligono 1,51 101,51 101,1 1,1", "lapiz 000000", "brocha F0CAA6", "poligono 1,51 41,51 41,1 1,1"}},
        // 20 m high: scaled to 100 pixels, drawn from the lowest corner.
        {"alta", {{2, 3}, {12, 3}, {12, 23}, {2, 23}}, {{2, 3}, {12, 3}, {12, 13}, {2, 13}}, 20, 30, 0.5f,
         {"tamano 52,102", "brocha F0FBFF", "rellenar 0,0 52,102", "lapiz 000000", "brocha F0FBFF",
          "poligono 1,101 51,101 51,1 1,1", "lapiz 000000", "brocha F0CAA6", "poligono 1,101 51,101 51,51 1,51"}},
        // The minimum of y starts at 2000: a floor beyond it is measured from 2000.
        {"lejana", {{0, 2100}, {10, 2100}, {10, 2105}, {0, 2105}}, {}, 0, 20000, 100.0f / 1050,
         {"tamano 11,102", "brocha F0FBFF", "rellenar 0,0 11,102", "lapiz 000000", "brocha F0FBFF",
          "poligono 1,5 10,5 10,1 1,1"}},
    };
    // The cases share one fixture and their floors stay in it, so each needs its own name: P1, P2,
    // P3.
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string np = std::string("Pol") + c.nombre;
        auto pp = std::make_unique<Poligono>(np);
        for (auto [x, y] : c.planta) pp->anadirVertice(x, y);
        // The polygon database takes ownership here and pp is empty afterwards, so the floor is
        // given its outline by name.
        dameBdPoligonos()->anadirHijo(std::move(pp));
        Planta* p = planta(std::string("P") + std::to_string(++n), np);
        if (!c.espacio.empty()) {
            auto pe = std::make_unique<Poligono>(np + "E");
            for (auto [x, y] : c.espacio) pe->anadirVertice(x, y);
            dameBdPoligonos()->anadirHijo(std::move(pe));
            espacio(p, np + "_E", np + "E");
        }
        // Comes after the floor and its space have been built and before the drawing.
        p->recalcularGeometria();
        LienzoGrabado l;
        // Starting values that no case expects, so an output left unset by dibujarPlanta fails the
        // checks below.
        int ox = -1, oy = -1;
        float s = -1;
        // The result is 1 for the floors with a space and 0 for "lejana", which has none.
        EXPECT_EQ(p->dibujarPlanta(l, ox, oy, s), c.espacio.empty() ? 0 : 1);
        EXPECT_EQ(ox, c.origenX);
        EXPECT_EQ(oy, c.origenY);
        // Compared with a tolerance because 100 / 1050 has no exact float value.
        EXPECT_NEAR(s, c.escala, 1e-6);
        EXPECT_EQ(l.llamadas, c.esperado);
    }
}

TEST_F(DibujoTest, MiniaturaSinContorno) {
    Planta p("P");   // no outline: an empty bitmap, never a negative size
    LienzoGrabado l;
    int ox, oy;
    float s;
    EXPECT_EQ(p.dibujarPlanta(l, ox, oy, s), 0);
    // Checks just the first recorded call, the bitmap size; the origin and scale are not examined
    // for a floor without outline.
    EXPECT_EQ(l.llamadas.front(), "tamano 0,0");
}
