// Where the wall preview's camera stands: two metres along the outline's normal, looking
// at its centroid, vertical up; north up for horizontal surfaces.

#include <gtest/gtest.h>

#include <cmath>

#include "editor2d/nucleo/CamaraVistaPrevia.h"

TEST(CamaraVistaPrevia, SeSituaPorLaNormalDelContorno) {
    using P = CamaraVistaPrevia::Punto;
    struct Caso {
        const char* nombre;
        std::vector<P> vertices;
        bool situada;
        P posicion, arriba;
    };
    const Caso casos[] = {
        {"fachada sur (normal -Y)", {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}}, true, {2, -2, 1.5}, {0, 0, 1}},
        {"fachada este (normal +X)", {{0, 0, 0}, {0, 4, 0}, {0, 4, 3}, {0, 0, 3}}, true, {2, 2, 1.5}, {0, 0, 1}},
        {"cubierta plana (norte arriba)", {{0, 0, 3}, {4, 0, 3}, {4, 4, 3}, {0, 4, 3}}, true, {2, 2, 5}, {0, 1, 0}},
        {"primer lado nulo", {{0, 0, 0}, {0, 0, 0}, {4, 0, 3}}, false, {}, {}},
        {"dos vertices", {{0, 0, 0}, {1, 0, 0}}, false, {}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        CamaraVistaPrevia camara;
        ASSERT_EQ(camara.situar(c.vertices), c.situada);
        if (!c.situada) continue;
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(camara.posicion[k], c.posicion[k], 1e-9) << k;
            EXPECT_NEAR(camara.arriba[k], c.arriba[k], 1e-9) << k;
        }
        // The camera looks at the centroid from two metres.
        double d = 0;
        for (int k = 0; k < 3; ++k) d += (camara.posicion[k] - camara.foco[k]) * (camara.posicion[k] - camara.foco[k]);
        EXPECT_NEAR(std::sqrt(d), 2.0, 1e-9);
    }
}
