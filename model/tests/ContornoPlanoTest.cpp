// The outline checks of the editors and dialogs: a new side crossing the outline drawn so
// far, and an opening's rectangle on its wall.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ContornoPlano.h"
#include "model/Poligono.h"

namespace {

using Contorno = std::vector<PuntoContorno>;

}  // namespace

TEST(ContornoPlano, LadoNuevoQueCruzaLoDibujado) {
    struct Caso {
        const char* nombre;
        Contorno cadena;
        PuntoContorno nuevo;
        bool cruza;
    };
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
        ASSERT_EQ(leido.size(), c.contorno.size());
        EXPECT_DOUBLE_EQ(leido.back().y, c.contorno.back().y);
    }
}

TEST(ContornoPlano, HuecoDentroDelMuro) {
    const Contorno muro = {{0, 0}, {6, 0}, {6, 2.7}, {0, 2.7}};
    const Contorno hastial = {{0, 0}, {6, 0}, {6, 2.7}, {3, 4}, {0, 2.7}};
    const Contorno enL = {{0, 0}, {6, 0}, {6, 1}, {2, 1}, {2, 3}, {0, 3}};
    const Contorno enU = {{0, 0}, {6, 0}, {6, 3}, {4, 3}, {4, 1}, {2, 1}, {2, 3}, {0, 3}};
    struct Caso {
        const char* nombre;
        const Contorno& contorno;
        double x, y, anchura, altura;
        bool dentro;
    };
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
