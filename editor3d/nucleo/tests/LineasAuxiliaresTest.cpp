// The points of auxiliary lines and of dividing polylines entered in plan by the 3D editor.
#include "editor3d/nucleo/LineasAuxiliares.h"
#include "editor3d/nucleo/AjustePuntos.h"
#include "editor3d/nucleo/DivisionEspacios.h"

#include "model/Linea.h"
#include "model/bdLineas.h"
#include "model/tests/EntornoSuperficies.h"

namespace prueba {
namespace {

class LineasAuxiliares : public EntornoSuperficies {
protected:
    static int lineas() { return dameBdLineas()->dameNumeroHijos(); }
    static Linea* linea(int i) { return dynamic_cast<Linea*>(dameBdLineas()->dameHijo(i)); }
};

// A 2D line is made at the floor's level; a second end closer than "Radio" in plan drops
// it (and nothing else), a farther one finishes it.
TEST_F(LineasAuxiliares, LineaEnPlanta) {
    struct Caso {
        const char* nombre;
        PuntoPlano fin;
        bool queda;
    };
    const Caso casos[] = {{"corta", {0.15f, 0.1f}, false}, {"justo el radio", {0.2f, 0}, true}, {"larga", {5, 0}, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto caso = nuevoCaso();
        ASSERT_NE(primerPuntoLinea("P1", {-3, -3}, false, 3, false), nullptr);
        ASSERT_NE(segundoPuntoLinea2D({-3, 3}, false, 3, 0.2f), nullptr);   // another line, kept whatever happens
        Linea* l = primerPuntoLinea("P1", {0, 0}, true, 3, false);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->dameTipoLinea(), 0);
        EXPECT_EQ(l->estadoInicio, 1);
        EXPECT_TRUE(l->estaEnConstruccion());
        Linea* hecha = segundoPuntoLinea2D(c.fin, false, 3, 0.2f);
        EXPECT_EQ(hecha != nullptr, c.queda);
        EXPECT_EQ(lineas(), c.queda ? 2 : 1);
        EXPECT_FLOAT_EQ(linea(0)->dameFin().y, 3);
        if (!hecha) continue;
        EXPECT_FALSE(hecha->estaEnConstruccion());
        EXPECT_FLOAT_EQ(hecha->dameInicio().z, 3);
        EXPECT_FLOAT_EQ(hecha->dameFin().z, 3);
        EXPECT_EQ(hecha->propietarioPlanta, "P1");
    }
}

// A 2D line that crosses another of its floor is split at the crossing (5, 0): its two
// pieces meet there and add up to its length.
TEST_F(LineasAuxiliares, LineasQueSeCruzan) {
    primerPuntoLinea("P1", {0, 0}, false, 0, false);
    segundoPuntoLinea2D({10, 0}, false, 0, 0.2f);
    primerPuntoLinea("P1", {5, -5}, false, 0, false);
    segundoPuntoLinea2D({5, 5}, false, 0, 0.2f);
    ASSERT_EQ(lineas(), 3);
    double longitud = 0;
    int enCruce = 0;
    for (int i = 1; i < 3; ++i) {
        const Point3 &a = linea(i)->dameInicio(), &b = linea(i)->dameFin();
        longitud += std::hypot(b.x - a.x, b.y - a.y);
        for (const Point3* q : {&a, &b}) enCruce += std::abs(q->x - 5) < 1e-4 && std::abs(q->y) < 1e-4;
    }
    EXPECT_NEAR(longitud, 10, 1e-4);
    EXPECT_EQ(enCruce, 2);
}

// A 3D line proposes the floor's level for a snapped second end and 0 otherwise; the
// dialog's levels are written; a dialog not accepted keeps the proposal.
TEST_F(LineasAuxiliares, LineaEnTresDimensiones) {
    struct Caso {
        bool ajustado, acepta;
        float propuesta, z0, z1;
    } casos[] = {{false, true, 0, 2.5f, 4}, {true, true, 3, 2.5f, 4}, {false, false, 0, 3, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.ajustado) + std::to_string(c.acepta));
        const auto caso = nuevoCaso();
        primerPuntoLinea("P1", {0, 0}, false, 3, true);
        float propuesta = -1;
        Linea* l = segundoPuntoLinea3D({0.05f, 0}, c.ajustado, 3, [&](float& a, float& b) {
            EXPECT_FLOAT_EQ(a, 3);
            propuesta = b;
            a = 2.5f;
            b = 4;
            return c.acepta;
        });
        ASSERT_NE(l, nullptr);   // no minimum length
        EXPECT_EQ(l->dameTipoLinea(), 1);
        EXPECT_FLOAT_EQ(propuesta, c.propuesta);
        EXPECT_FLOAT_EQ(l->dameInicio().z, c.z0);
        EXPECT_FLOAT_EQ(l->dameFin().z, c.z1);
        EXPECT_EQ(l->estadoFin, c.ajustado ? 1 : 0);
        EXPECT_FALSE(l->estaEnConstruccion());
    }
    EXPECT_EQ(segundoPuntoLinea3D({1, 1}, false, 0, {}), nullptr);   // none under construction
}

// The kind of a polyline point: on the floor's or a space's contour 1 (snapped onto it),
// on a line's end 2, free 0.
TEST_F(LineasAuxiliares, TipoDePuntoDePoliLinea) {
    Planta* p = nuevaPlanta("P1", {{0, 0}, {6, 0}, {6, 4}, {0, 4}});
    nuevoEspacio(p, "E", {{0, 0}, {6, 0}, {6, 4}, {0, 4}});
    primerPuntoLinea("P1", {2, 2}, false, 0, false);
    segundoPuntoLinea2D({4, 2}, false, 0, 0.2f);
    struct Caso {
        const char* nombre;
        PuntoPlano p;
        int tipo;
        PuntoPlano ajustado;
    } casos[] = {
        {"vertice", {0.1f, 0.1f}, 1, {0, 0}},
        {"cerca de un lado", {3, 0.3f}, 1, {3, 0}},
        {"extremo de linea", {2.1f, 2.1f}, 2, {2, 2}},
        {"libre", {3, 3}, 0, {3, 3}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        PuntoPlano q = c.p;
        EXPECT_EQ(ajustarPuntoDivision("P1", q), c.tipo);
        EXPECT_NEAR(q.x, c.ajustado.x, 1e-4);
        EXPECT_NEAR(q.y, c.ajustado.y, 1e-4);
    }
}

// A polyline from one side of a 6 x 4 space to the other divides it in two halves of
// 12 m²; the first point never completes it; the next polyline starts anew.
TEST_F(LineasAuxiliares, PoliLineaQueDivide) {
    Planta* p = nuevaPlanta("P1", {{0, 0}, {6, 0}, {6, 4}, {0, 4}});
    Espacio* e = nuevoEspacio(p, "E", {{0, 0}, {6, 0}, {6, 4}, {0, 4}});
    const PulsacionDivision primero = anadirPuntoDivision("P1", 0, {3, 0.1f});
    ASSERT_NE(primero.linea, nullptr);
    EXPECT_FALSE(primero.completa);
    const PulsacionDivision ultimo = anadirPuntoDivision("P1", 0, {3, 3.9f});
    EXPECT_EQ(ultimo.linea, primero.linea);
    ASSERT_TRUE(ultimo.completa);
    ASSERT_NE(ultimo.nuevo, nullptr) << (guion.dameMensajes().empty() ? "" : guion.ultimoMensaje().texto);
    EXPECT_EQ(p->dameNumeroHijos(), 2);
    EXPECT_NEAR(e->dameArea(), 12, 1e-3);
    EXPECT_NEAR(ultimo.nuevo->dameArea(), 12, 1e-3);
    EXPECT_NE(anadirPuntoDivision("P1", 0, {1, 0}).linea, primero.linea);
}

// The free ends of a new line move onto the crossing with the floor's contour edge they
// lie on, else with the first other line through them (the start only onto a line of its
// type on its floor or the floor below); snapped ends and ends on nothing stay.
TEST_F(LineasAuxiliares, ExtremosSobreContornoYLineas) {
    struct Caso {
        const char* nombre;
        PuntoPlano a, b;
        int estadoA;
        const char* plantaOtra;   // the other line (0, 3)-(10, 3) of type 0 on this floor
        PuntoPlano esperadoA, esperadoB;
        int finalA, finalB;
    };
    const Caso casos[] = {
        {"inicio en el contorno", {5, 0.2f}, {5, 2}, 0, "", {5, 0}, {5, 2}, 2, 0},
        {"inicio ya ajustado a un vertice", {5, 0.2f}, {5, 2}, 1, "", {5, 0.2f}, {5, 2}, 1, 0},
        {"fin en el contorno", {5, 2}, {5, 5.8f}, 0, "", {5, 2}, {5, 6}, 0, 2},
        {"inicio sobre otra linea de la planta", {2, 3.2f}, {2, 5}, 0, "P1", {2, 3}, {2, 5}, 2, 0},
        {"inicio sobre otra de la planta inferior", {2, 3.2f}, {2, 5}, 0, "P0", {2, 3}, {2, 5}, 2, 0},
        {"inicio sobre otra de otra planta: no", {2, 3.2f}, {2, 5}, 0, "PX", {2, 3.2f}, {2, 5}, 0, 0},
        {"fin sobre otra de otra planta: si", {2, 1}, {2, 2.8f}, 0, "PX", {2, 1}, {2, 3}, 0, 2},
        {"ni en el contorno ni sobre otra linea", {1, 1}, {9, 1.5f}, 0, "", {1, 1}, {9, 1.5f}, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto caso = nuevoCaso();
        nuevaPlanta("P0", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
        nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 6}, {0, 6}}, 3, "P0");
        if (*c.plantaOtra) {
            primerPuntoLinea(c.plantaOtra, {0, 3}, false, 0, false);
            segundoPuntoLinea2D({10, 3}, false, 0, 0.2f);
        }
        Linea* l = primerPuntoLinea("P1", c.a, c.estadoA == 1, 3, false);
        ASSERT_NE(l, nullptr);
        for (auto [k, v] : {std::pair{"X1", c.b.x}, {"Y1", c.b.y}}) l->ponReal(k, v);
        ajustarExtremosLinea("P1", *l);
        EXPECT_NEAR(l->dameInicio().x, c.esperadoA.x, 1e-3f);
        EXPECT_NEAR(l->dameInicio().y, c.esperadoA.y, 1e-3f);
        EXPECT_NEAR(l->dameFin().x, c.esperadoB.x, 1e-3f);
        EXPECT_NEAR(l->dameFin().y, c.esperadoB.y, 1e-3f);
        EXPECT_EQ(l->estadoInicio, c.finalA);
        EXPECT_EQ(l->estadoFin, c.finalB);
    }
}

// A floor of two vertices is told and the line left as drawn.
TEST_F(LineasAuxiliares, PlantaDeMenosDeTresVertices) {
    nuevaPlanta("P1", {{0, 0}, {10, 0}});
    Linea* l = primerPuntoLinea("P1", {5, 0.2f}, false, 0, false);
    ASSERT_NE(l, nullptr);
    for (auto [k, v] : {std::pair{"X1", 5.0f}, {"Y1", 2.0f}}) l->ponReal(k, v);
    ajustarExtremosLinea("P1", *l);
    EXPECT_FLOAT_EQ(l->dameInicio().y, 0.2f);
    EXPECT_EQ(l->estadoInicio, 0);
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    EXPECT_EQ(guion.ultimoMensaje().texto, "La planta actual tiene menos de tres v\xE9rtices");
}

}  // namespace
}  // namespace prueba
