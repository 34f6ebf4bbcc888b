// Snapping of picked points onto the floor's and spaces' vertices and edges.
#include "editor3d/nucleo/AjustePuntos.h"

#include "model/Linea.h"
#include "model/bdLineas.h"
#include "model/tests/EntornoSuperficies.h"

namespace prueba {
namespace {

class AjustePuntos : public EntornoSuperficies {
protected:
    static void linea(const std::string& nombre, int tipo, PuntoPlano a, PuntoPlano b, bool terminada) {
        auto l = std::make_unique<Linea>(nombre);
        l->ponEntero("Tipo", tipo);
        for (auto [k, v] : {std::pair{"X0", a.x}, {"Y0", a.y}, {"X1", b.x}, {"Y1", b.y}}) l->ponReal(k, v);
        if (terminada) l->terminarConstruccion();
        dameBdLineas()->anadirHijo(std::move(l));
    }
};

// Radius 0.5 m (the fixture's): a table of picks and where they land.
TEST_F(AjustePuntos, AjustarPunto) {
    struct Caso {
        const char* nombre;
        const char* planta;
        bool creandoPlanta;
        PuntoPlano pulsado, esperado;
        int resultado;
    };
    const Caso casos[] = {
        {"0.4 m de un vertice de la planta", "P1", false, {10.4f, 0}, {10, 0}, 1},
        {"0.6 m: nada", "P1", false, {10.6f, -0.6f}, {10.6f, -0.6f}, 0},
        {"el primero en orden, no el mas cercano", "P1", false, {0.45f, 0.1f}, {0, 0}, 1},
        {"vertice de un espacio", "P1", false, {4.3f, 2.8f}, {4, 3}, 1},
        {"lado de la planta, proyectado", "P1", false, {6, 0.3f}, {6, 0}, 1},
        {"lado de la planta mientras se dibuja: no", "P1", true, {6, 0.3f}, {6, 0.3f}, 0},
        {"lado inclinado", "P1", false, {12, 1.8f}, {11.9f, 1.9f}, 1},
        {"vertice de la planta inferior", "P2", false, {20.2f, 0.1f}, {20, 0}, 1},
        {"lado de la planta inferior aun dibujando", "P2", true, {16, 0.2f}, {16, 0}, 1},
        {"extremo de una linea", "P1", false, {44.3f, 40.2f}, {44, 40}, 1},
        {"extremo de linea antes que la planta inferior", "P2", false, {12.2f, 5}, {12.3f, 5}, 1},
        {"la linea que se dibuja no", "P1", false, {60.3f, 60}, {60.3f, 60}, 0},
        {"marca de ventana no", "P1", false, {70.2f, 70}, {70.2f, 70}, 0},
        {"vertice de una polilinea", "P1", false, {52.2f, 50.1f}, {52, 50}, 1},
        {"sin planta", "", false, {10.4f, 0}, {10.4f, 0}, 0},
        {"planta que no existe", "PX", false, {10.4f, 0}, {10.4f, 0}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto caso = nuevoCaso();
        // P1: a rectangle whose east side is a slanted edge from (10, 0) to (14, 4)... closed back.
        Planta* p1 = nuevaPlanta("P1", {{0, 0}, {0.5f, 0}, {10, 0}, {14, 4}, {10, 6}, {0, 6}});
        nuevoEspacio(p1, "E", {{1, 1}, {4, 1}, {4, 3}, {1, 3}});
        nuevaPlanta("P0", {{12, 0}, {20, 0}, {20, 5}, {12, 5}});
        nuevaPlanta("P2", {{30, 30}, {34, 30}, {34, 34}}, 3, "P0");
        linea("L1", 0, {40, 40}, {44, 40}, true);
        linea("L2", 0, {12.3f, 5}, {12.3f, 9}, true);
        linea("L3", 0, {60, 60}, {64, 60}, false);
        linea("L4", 2, {70, 70}, {72, 70}, true);
        auto poli = std::make_unique<PoliLinea>("PL1");
        poli->anadirPunto(50, 50, 0, 0);
        poli->anadirPunto(52, 50, 0, 0);
        dameBdPoliLineas()->anadirHijo(std::move(poli));
        PuntoPlano p = c.pulsado;
        EXPECT_EQ(ajustarPunto(c.planta, c.creandoPlanta, p), c.resultado);
        EXPECT_NEAR(p.x, c.esperado.x, 1e-3f);
        EXPECT_NEAR(p.y, c.esperado.y, 1e-3f);
    }
}

// The projection onto an edge: the foot of the perpendicular on a slanted edge, the edge's
// x on a vertical one, the edge's y on a horizontal one; nothing off every edge.
TEST_F(AjustePuntos, AjustarPuntoALado) {
    struct Caso {
        PuntoPlano pulsado, esperado;
        int resultado;
    };
    const Caso casos[] = {
        {{2, 0.2f}, {2, 0}, 1},        // horizontal edge
        {{4.2f, 2}, {4, 2}, 1},        // vertical edge
        {{2, 2}, {2, 2}, 0},           // inside, on no edge
        {{9, 9}, {9, 9}, 0},           // far outside
    };
    const auto caso = nuevoCaso();
    Poligono* cuadrado = pol("C", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.pulsado.x) + "," + std::to_string(c.pulsado.y));
        PuntoPlano p = c.pulsado;
        EXPECT_EQ(ajustarPuntoALado(p, *cuadrado), c.resultado);
        EXPECT_NEAR(p.x, c.esperado.x, 1e-3f);
        EXPECT_NEAR(p.y, c.esperado.y, 1e-3f);
    }
    // A slanted edge: the foot of the perpendicular lies on the edge and the move is normal to it.
    Poligono* rombo = pol("R", {{0, 0}, {4, 4}, {0, 8}, {-4, 4}});
    PuntoPlano p{2.2f, 1.8f};
    ASSERT_EQ(ajustarPuntoALado(p, *rombo), 1);
    EXPECT_NEAR(p.x, p.y, 1e-3f);
    EXPECT_NEAR((p.x - 2.2f) + (p.y - 1.8f), 0, 1e-3f);
}

}  // namespace
}  // namespace prueba
