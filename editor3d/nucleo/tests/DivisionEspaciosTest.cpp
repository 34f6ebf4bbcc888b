// The dividing tool: where its points snap, and the split of a space by two presses
// conserving floor area, volume and wall area.
#include "editor3d/nucleo/DivisionEspacios.h"

#include "editor3d/nucleo/AjustePuntos.h"
#include "model/Linea.h"
#include "model/bdLineas.h"
#include "common/Cambios.h"
#include "model/tests/EntornoSuperficies.h"

namespace prueba {
namespace {

class DivisionEspacios : public EntornoSuperficies {
protected:
    // A floor below, wider and with an extra vertex at (2.7, 0); on it P1 with spaces A and B.
    void construir() {
        nuevaPlanta("PB", {{0, 0}, {2.7f, 0}, {12, 0}, {12, 6}, {0, 6}});
        p1 = nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 6}, {0, 6}}, 3, "PB");
        a = nuevoEspacio(p1, "A", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
        b = nuevoEspacio(p1, "B", {{5, 0}, {10, 0}, {10, 6}, {5, 6}});
    }
    static double suma(const std::vector<Espacio*>& espacios, double (*valor)(Espacio*)) {
        double s = 0;
        for (Espacio* e : espacios) s += valor(e);
        return s;
    }
    static double areaDe(Espacio* e) { return e->dameArea(); }
    static double volumenDe(Espacio* e) { return e->dameArea() * realDe(e, "Altura"); }
    static double murosExteriores(Espacio* e) {
        double s = 0;
        for (int i = 0; i < e->dameNumeroHijos(); ++i)
            if (e->dameHijo(i)->dameTipo() == 3) s += e->dameHijo(i)->dameArea();
        return s;
    }
    Planta* p1 = nullptr;
    Espacio* a = nullptr;
    Espacio* b = nullptr;
};

TEST_F(DivisionEspacios, AjustePuntoDivision) {
    construir();
    auto linea = std::make_unique<Linea>("L1");
    for (auto [k, v] : {std::pair{"X0", 2.0f}, {"Y0", 2.0f}, {"X1", 3.0f}, {"Y1", 4.0f}}) linea->ponReal(k, v);
    dameBdLineas()->anadirHijo(std::move(linea));
    struct Caso {
        const char* nombre;
        std::string planta;
        PuntoPlano punto, esperado;
        int resultado;
    };
    const Caso casos[] = {
        {"sin planta actual", "", {0.3f, 0.2f}, {0.3f, 0.2f}, 0},
        {"vertice de la planta", "P1", {0.3f, 0.2f}, {0, 0}, 1},
        {"vertice de un espacio", "P1", {5.2f, 0.1f}, {5, 0}, 1},
        {"lado de un espacio", "P1", {7.5f, 0.3f}, {7.5f, 0}, 1},
        {"lado junto a un vertice de la planta inferior", "P1", {2.5f, 0.3f}, {2.7f, 0}, 1},
        {"extremo de una linea auxiliar", "P1", {2.2f, 2.1f}, {2, 2}, 2},
        {"vertice de la planta inferior", "P1", {11.8f, 5.8f}, {12, 6}, 2},
        {"punto libre", "P1", {3.5f, 3.0f}, {3.5f, 3.0f}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        PuntoPlano p = c.punto;
        EXPECT_EQ(ajustarPuntoDivision(c.planta, p), c.resultado);
        EXPECT_NEAR(p.x, c.esperado.x, 1e-4);
        EXPECT_NEAR(p.y, c.esperado.y, 1e-4);
    }
}

// Two presses near opposite sides of a space split it there: the floor area, the volume
// and the exterior wall area of the floor stay the same; the tool goes on with a new line.
TEST_F(DivisionEspacios, DosPulsacionesPartenElEspacio) {
    struct Caso {
        const char* nombre;
        PuntoPlano primero, segundo;
        double areaNueva;
    };
    const Caso casos[] = {
        {"corte vertical", {2.0f, 0.2f}, {2.0f, 5.8f}, 18},
        {"corte horizontal", {0.2f, 2.0f}, {4.8f, 2.0f}, 20},
        {"corte inclinado", {1.0f, 0.2f}, {3.0f, 5.8f}, 18},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto caso = nuevoCaso();
        construir();
        a->generarMurosYParticiones(true);
        b->generarMurosYParticiones(true);
        const double area = suma({a, b}, areaDe), volumen = suma({a, b}, volumenDe);
        const double muros = suma({a, b}, murosExteriores);
        const PulsacionDivision uno = anadirPuntoDivision("P1", 3, c.primero);
        ASSERT_NE(uno.linea, nullptr);
        EXPECT_FALSE(uno.completa);
        const PulsacionDivision dos = anadirPuntoDivision("P1", 3, c.segundo);
        EXPECT_EQ(dos.linea, uno.linea);
        ASSERT_TRUE(dos.completa);
        ASSERT_NE(dos.nuevo, nullptr);
        EXPECT_EQ(p1->dameNumeroHijos(), 3);
        const std::vector<Espacio*> todos = {a, b, dos.nuevo};
        EXPECT_NEAR(suma(todos, areaDe), area, 1e-3);
        EXPECT_NEAR(suma(todos, volumenDe), volumen, 1e-3);
        EXPECT_NEAR(suma(todos, murosExteriores), muros, 1e-3);
        EXPECT_NEAR(std::min(a->dameArea(), dos.nuevo->dameArea()), std::min(c.areaNueva, 30 - c.areaNueva), 1e-3);
        EXPECT_EQ(dameCambios().dameCambio("Cambios"), 1);
        // The next press starts another line.
        const PulsacionDivision tres = anadirPuntoDivision("P1", 3, {7, 0.2f});
        EXPECT_NE(tres.linea, uno.linea);
        EXPECT_FALSE(tres.completa);
    }
}

}  // namespace
}  // namespace prueba
