// The outline checks of the editors and dialogs: a new side crossing the outline drawn so
// far, and an opening's rectangle on its wall.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/Contenedor.h"
#include "model/ContornoPlano.h"
#include "model/Poligono.h"
#include "model/Ventana.h"
#include "platform/ContextoProceso.h"

namespace {

using Contorno = std::vector<PuntoContorno>;

}  // namespace

// Each case takes the side from the last vertex of the chain to the new point and tests it against
// the sides already drawn. In "aspa" that side runs from (25,0) to (20,5) and meets the first
// side, (20,0)-(25,5), at (22.5,2.5).
TEST(ContornoPlano, LadoNuevoQueCruzaLoDibujado) {
    struct Caso {
        const char* nombre;
        Contorno cadena;
        PuntoContorno nuevo;
        bool cruza;
    };
    // Touching counts as crossing, except on the chain's first vertex, where the new side closes
    // the outline. The two near misses bracket the tolerance: ending 0.0005 from the first side is
    // a crossing, ending 0.01 from it is not. With two vertices the new side doubles back over the
    // only side drawn, and that is not reported; an empty chain has no side to start from and must
    // give false.
    const Caso casos[] = {
        // The walk's floor (20,0) (25,5) (25,0) (20,5): the fourth vertex draws the X.
        {"aspa", {{20, 0}, {25, 5}, {25, 0}}, {20, 5}, true},
        {"rectangulo", {{20, 0}, {25, 0}, {25, 5}}, {20, 5}, false},
        {"en L", {{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}}, {0, 10}, false},
        {"vuelve sobre el primer lado", {{0, 0}, {10, 0}, {10, 5}, {5, 5}}, {5, -2}, true},
        {"toca un vertice anterior", {{0, 0}, {10, 0}, {10, 10}, {5, 10}}, {10, 0}, true},
        {"cierra en el primer vertice", {{0, 0}, {10, 0}, {10, 10}}, {0, 0}, false},
        {"roza a menos de un milimetro", {{0, 0}, {10, 0}, {10, 5}, {5, 5}}, {5, 0.0005}, true},
        {"pasa a un centimetro", {{0, 0}, {10, 0}, {10, 5}, {5, 5}}, {5, 0.01}, false},
        {"dos vertices", {{0, 0}, {10, 0}}, {-5, 0}, false},
        {"vacia", {}, {1, 1}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(ladoNuevoCruzaCadena(c.cadena, c.nuevo), c.cruza);
    }
}

// The same outlines closed, as the editors check them when the drawing ends.
TEST(ContornoPlano, ContornoCerradoQueSeCruza) {
    struct Caso {
        const char* nombre;
        Contorno contorno;
        // Expected result of tieneErrores, which is not a count of crossings: in "lazo" two sides
        // cut the bottom one, near x = 6.67 and x = 3.33, and the value is still 1.
        int errores;
    };
    const Caso casos[] = {
        {"aspa", {{20, 0}, {25, 5}, {25, 0}, {20, 5}}, 1},
        {"rectangulo", {{20, 0}, {25, 0}, {25, 5}, {20, 5}}, 0},
        {"en L", {{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}}, 0},
        {"lazo", {{0, 0}, {10, 0}, {10, 10}, {5, -5}, {0, 10}}, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Poligono p("P");
        p.ponEntero("nVertices", static_cast<int>(c.contorno.size()));
        for (std::size_t i = 0; i < c.contorno.size(); ++i) {
            p.ponVertice("X", static_cast<int>(i), static_cast<float>(c.contorno[i].x));
            p.ponVertice("Y", static_cast<int>(i), static_cast<float>(c.contorno[i].y));
        }
        EXPECT_EQ(p.tieneErrores(), c.errores);
        const Contorno leido = contornoDe(p);
        // Stops the test on a size mismatch, so back() below is not called on an empty outline.
        ASSERT_EQ(leido.size(), c.contorno.size());
        // Exact comparison works because the y values in the table are whole numbers, which
        // survive the narrowing to float above.
        EXPECT_DOUBLE_EQ(leido.back().y, c.contorno.back().y);
    }
}

// Rectangles are given by their lower left corner and size, in the same plane coordinates as the
// wall's outline. The concave outlines matter because checking corners is not enough: on the U,
// the rectangle from (1,0.5) to (5,2) has all four corners inside, yet it spans the notch between
// x = 2 and x = 4 above y = 1.
TEST(ContornoPlano, HuecoDentroDelMuro) {
    const Contorno muro = {{0, 0}, {6, 0}, {6, 2.7}, {0, 2.7}};
    const Contorno hastial = {{0, 0}, {6, 0}, {6, 2.7}, {3, 4}, {0, 2.7}};
    const Contorno enL = {{0, 0}, {6, 0}, {6, 1}, {2, 1}, {2, 3}, {0, 3}};
    const Contorno enU = {{0, 0}, {6, 0}, {6, 3}, {4, 3}, {4, 1}, {2, 1}, {2, 3}, {0, 3}};
    struct Caso {
        const char* nombre;
        // A reference, so the named outlines are not copied and must outlive the table. The
        // temporary in the last case lives as long as the array, because brace initialisation
        // binds it directly to this member.
        const Contorno& contorno;
        double x, y, anchura, altura;
        bool dentro;
    };
    // Sharing an edge with the wall is allowed, and so is an excess of 0.0005. In the gable, the
    // roof line at x = 2.5 is about 3.78 high, so a top at 3.5 fits; at x = 0.2 it is only about
    // 2.79 and the same top sticks out.
    const Caso casos[] = {
        {"ventana del ejemplo", muro, 1.5, 0.9, 2.4, 1.2, true},
        {"diez metros en un muro de seis", muro, 0, 0.9, 10, 1.2, false},
        {"ocupa el muro entero", muro, 0, 0, 6, 2.7, true},
        {"sale por la derecha", muro, 5, 0.9, 1.5, 1.2, false},
        {"sale por arriba", muro, 1, 2, 1, 1, false},
        {"X negativa", muro, -0.5, 0.9, 1, 1.2, false},
        {"medio milimetro fuera", muro, 0, 0, 6.0005, 2.7, true},
        {"en el hastial", hastial, 2.5, 2.5, 1, 1, true},
        {"fuera del hastial", hastial, 0.2, 2.5, 1, 1, false},
        {"cruza la esquina entrante", enL, 1, 0.5, 2, 1, false},
        {"en el brazo de la L", enL, 0.5, 1.5, 1, 1, true},
        {"sobre la muesca de la U", enU, 1, 0.5, 4, 1.5, false},
        {"muro sin contorno", Contorno{}, 0, 0, 1, 1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(rectanguloDentroDeContorno(c.contorno, c.x, c.y, c.anchura, c.altura), c.dentro);
    }
}

// Openings of one wall share glass only when they overlap by more than half a centimetre
// both ways (the editors keep sizes to the centimetre): openings side by side or one above
// the other that touch, as typed or as rounded, do not.
TEST(ContornoPlano, HuecosQueSeSolapan) {
    // Covers x from 2.18 to 3.18 and y from 1 to 2. Another opening starting at x = 3.174 shares
    // 0.006 and overlaps; one starting at 3.175 shares 0.005 and does not.
    const RectanguloHueco ventana{2.18, 1, 1, 1};
    struct Caso {
        const char* nombre;
        RectanguloHueco otro;
        bool solapan;
    };
    // The cases at exactly five millimetres need some slack in the comparison, since 3.18 - 3.175
    // is not exactly 0.005 in binary and the float variant adds a larger rounding error. Overlap
    // is required in both directions, so a shared strip at another height, or a zero width, gives
    // false.
    const Caso casos[] = {
        {"identicos", {2.18, 1, 1, 1}, true},
        {"separados", {4, 1, 1, 1}, false},
        {"se tocan de lado", {3.18, 1, 1, 1}, false},
        {"se tocan por abajo", {2.18, 0, 1, 1}, false},
        {"se tocan en una esquina", {3.18, 2, 1, 1}, false},
        {"medio milimetro", {3.1795, 1, 1, 1}, false},
        {"tres milimetros", {3.177, 1, 1, 1}, false},
        {"cinco milimetros, redondeada", {3.175, 1, 1, 1}, false},
        {"cinco milimetros en float", {float(3.175), float(1.0), float(1.0), float(1.0)}, false},
        {"seis milimetros", {3.174, 1, 1, 1}, true},
        {"dos centimetros", {3.16, 1, 1, 1}, true},
        {"cinco milimetros por abajo", {2.18, 1.995, 1, 1}, false},
        {"seis milimetros por abajo", {2.18, 1.994, 1, 1}, true},
        {"en parte", {2.5, 1.5, 1, 1}, true},
        {"dentro del otro", {2.4, 1.2, 0.2, 0.2}, true},
        {"lo contiene", {0, 0, 6, 2.7}, true},
        {"misma franja, otra altura", {2.18, 2.5, 1, 0.2}, false},
        {"sin anchura", {2.5, 1, 0, 1}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(huecosSeSolapan(ventana, c.otro), c.solapan);
        // The answer must not depend on which opening is passed first.
        EXPECT_EQ(huecosSeSolapan(c.otro, ventana), c.solapan);
    }
}

// The window a new or edited opening overlaps on its wall, and the later of two stacked
// windows named for the list of ill-defined elements.
TEST(ContornoPlano, HuecoSolapadoEnSuMuro) {
    // Declared before the wall, so it is destroyed after the wall and its windows.
    ContextoProceso contexto;
    Contenedor muro("P01_E02_PE001");
    // Adds a window to the wall and returns a plain pointer that serves only to identify it; the
    // wall receives ownership. All the windows have Y = 1 and height 1, so among them only the x
    // ranges decide an overlap.
    const auto poner = [&muro](const std::string& nombre, const char* x, const char* anchura) {
        auto v = std::make_unique<Ventana>(nombre);
        v->ponTexto("X", x);
        v->ponTexto("Y", "1");
        v->ponTexto("Anchura", anchura);
        v->ponTexto("Altura", "1");
        // Taken before the move below, which leaves v null.
        ObjetoBase* puesta = v.get();
        muro.anadirHijo(std::move(v));
        return puesta;
    };
    // The windows span x from 0.5 to 1.5, 1.5 to 2.5 and 2 to 3, so V02 and V03 are the only
    // overlapping pair. The order of these calls matters, because some cases ask about earlier
    // windows only.
    ObjetoBase* v01 = poner("P01_E02_PE001_V01", "0.5", "1");
    ObjetoBase* v02 = poner("P01_E02_PE001_V02", "1.5", "1");   // touches V01
    ObjetoBase* v03 = poner("P01_E02_PE001_V03", "2", "1");     // over V02
    struct Caso {
        const char* nombre;
        RectanguloHueco r;
        // The opening being checked when it is already on the wall, so that it is not found to
        // overlap itself; null for a new one.
        const ObjetoBase* propio;
        // Limits the search to windows added before propio.
        bool soloAnteriores;
        const ObjetoBase* solapado;
    };
    // V02 shows the effect of the flag: against all the others it meets V03, against the earlier
    // ones it meets nothing, as it only touches V01.
    const Caso casos[] = {
        {"nueva sobre V01", {0.8, 1.2, 0.2, 0.2}, nullptr, false, v01},
        {"nueva al final del muro", {3.5, 1, 0.5, 1}, nullptr, false, nullptr},
        {"nueva debajo de todas", {0, 0, 4, 1}, nullptr, false, nullptr},
        {"V02 editada en su sitio", rectanguloDeHueco(*v02), v02, false, v03},
        {"V01 editada en su sitio", rectanguloDeHueco(*v01), v01, false, nullptr},
        {"V02 frente a las anteriores", rectanguloDeHueco(*v02), v02, true, nullptr},
        {"V03 frente a las anteriores", rectanguloDeHueco(*v03), v03, true, v02},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(huecoSolapado(muro, c.r, c.propio, c.soloAnteriores), c.solapado);
    }
    EXPECT_EQ(solapeDeVentana(*v01), "");
    // Empty although V02 shares x from 2 to 2.5 with V03: the pair is reported once, on V03.
    EXPECT_EQ(solapeDeVentana(*v02), "");
    EXPECT_EQ(solapeDeVentana(*v03), "se solapa con el hueco P01_E02_PE001_V02.");
}
