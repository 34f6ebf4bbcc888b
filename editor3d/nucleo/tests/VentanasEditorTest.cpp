// The window tool over the model: where a drag's release is taken on the pressed wall, and
// the window it makes kept within that wall whatever the release fell on.
#include "editor3d/nucleo/VentanasEditor.h"

#include "editor3d/nucleo/CreacionElementos.h"
#include "model/Ventana.h"
#include "model/tests/EntornoSuperficies.h"

namespace prueba {
namespace {

class VentanasEditor : public EntornoSuperficies {
protected:
    // P1: spaces A (x 0..6) and B (x 6..10) side by side, 5 m deep, 3 m high, their walls
    // made; B's south wall, 4 m long on y = 0, is `muro`.
    void construir() {
        Defectos::dameInstancia()->VTipo = "V_DOBLE";
        Planta* p1 = nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 5}, {0, 5}});
        nuevoEspacio(p1, "A", {{0, 0}, {6, 0}, {6, 5}, {0, 5}});
        Espacio* b = nuevoEspacio(p1, "B", {{0, 0}, {4, 0}, {4, 5}, {0, 5}});
        b->ponTexto("X", "6");
        b->calcularPosicion();
        std::string actual;
        crearMuros(*p1, actual);
        muro = muroDeVentana("P1", {8, 0});
        ASSERT_NE(muro, nullptr);
        ASSERT_EQ(muro->damePadre(), b);
        ASSERT_NEAR(areaPoligono3D(*muro), 4 * 3, 1e-4);
    }
    // The wall's first vertex in plan: "X" is measured from it.
    PuntoPlano inicioMuro() const {
        PuntoPlano a;
        float z;
        muro->dameVertice(0, a.x, a.y, z);
        return a;
    }
    Muro* muro = nullptr;
};

// A press 2.04 m along B's south wall, the release elsewhere (on A's wall, on the ground past
// B's east end, far away): every window lies on the wall, 1 cm inside its ends, reaching
// from the press towards the release.
TEST_F(VentanasEditor, DentroDelMuroDeSuPulsacion) {
    construir();
    if (HasFatalFailure()) return;
    const PuntoPlano a = inicioMuro();
    const float sentido = a.x < 8 ? 1.0f : -1.0f;   // along the wall from its first vertex
    const PuntoPlano inicio{a.x + sentido * 2.04f, 0};
    struct Caso {
        const char* nombre;
        PuntoPlano fin;
        float desde, hasta;   // the window's ends along the wall, from its first vertex
    };
    const Caso casos[] = {
        {"en el muro de A", {a.x - sentido * 5.12f, 0}, 0.01f, 2.04f},
        {"en el suelo pasado el extremo", {a.x + sentido * 6.26f, -1.5f}, 2.04f, 3.99f},
        {"muy lejos", {a.x + sentido * 40, 3}, 2.04f, 3.99f},
        {"a lo largo del muro", {a.x + sentido * 3, 0}, 2.04f, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        guion.vaciar();
        const int antes = muro->dameNumeroHijos();
        Ventana* v = crearVentanaEnMuro(muro, inicio, c.fin, false);
        ASSERT_NE(v, nullptr) << guion.ultimoMensaje().texto;
        EXPECT_EQ(muro->dameNumeroHijos(), antes + 1);
        float x = -1, anchura = -1;
        v->dameReal("X", x);
        v->dameReal("Anchura", anchura);
        EXPECT_NEAR(x, c.desde, 1e-4);
        EXPECT_NEAR(x + anchura, c.hasta, 1e-4);
        EXPECT_GE(x, 0.0f);
        EXPECT_LE(x + anchura, 4.0f);
        EXPECT_EQ(guion.numeroMensajes(), 0u) << guion.ultimoMensaje().texto;
        muro->eliminarHijo(v);
    }
}

// The release taken on the plane of B's south wall (y = 0): the point picked when it lies on
// that plane; else where the pixel's ray meets the plane; the point picked again when the ray
// runs along the plane (seen from above) or meets it behind the viewer.
TEST_F(VentanasEditor, LiberacionEnElPlanoDelMuro) {
    construir();
    if (HasFatalFailure()) return;
    struct Caso {
        const char* nombre;
        PuntoEspacial picado, cerca, lejos;
        PuntoPlano esperado;
    };
    const Caso casos[] = {
        {"sobre el muro", {8.5f, 0.03f, 1.5f}, {8.5f, -20, 1.5f}, {8.5f, 20, 1.5f}, {8.5f, 0.03f}},
        {"en el suelo delante", {11, -2, 0}, {11, -10, 2}, {11, 10, -2}, {11, 0}},
        {"en otro muro", {10, 2, 1.5f}, {4, -10, 1.5f}, {16, 10, 1.5f}, {10, 0}},
        {"visto desde arriba", {11, -0.5f, 0}, {11, -0.5f, 50}, {11, -0.5f, -50}, {11, -0.5f}},
        {"por detr\xE1s", {11, 6, 0}, {11, 5, 2}, {11, 10, 2}, {11, 6}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const PuntoPlano p = liberacionEnMuro(*muro, c.picado, c.cerca, c.lejos);
        EXPECT_NEAR(p.x, c.esperado.x, 1e-4);
        EXPECT_NEAR(p.y, c.esperado.y, 1e-4);
    }
}

// A press picked in space. Seen at an angle it finds the wall of its own storey whatever
// the current floor (P2, 3 m up, has C over A), the current floor first on the level both
// share, and a roof whose face holds it (B's, made exterior), 1 cm in from its outline.
// Seen from above, where the pick lands on the top floor's roof even on a line the floors
// below repeat, it finds the current floor's wall at the plan point, or a roof of the
// current floor; another floor's roof is nothing. Nothing far from all.
TEST_F(VentanasEditor, PulsacionEnElMuroDeSuAltura) {
    construir();
    if (HasFatalFailure()) return;
    Planta* p2 = nuevaPlanta("P2", {{0, 0}, {6, 0}, {6, 5}, {0, 5}}, 3, "P1");
    Espacio* c = nuevoEspacio(p2, "C", {{0, 0}, {6, 0}, {6, 5}, {0, 5}});
    std::string actual;
    crearMuros(*p2, actual);
    auto* b = dynamic_cast<Espacio*>(muro->damePadre());
    Muro* techos[2] = {};
    for (auto [i, espacio] : {std::pair{0, b}, {1, c}}) {
        techos[i] = dynamic_cast<Muro*>(espacio->crearSuperficie("Techo", 3));
        ASSERT_NE(techos[i], nullptr);
        techos[i]->calcularCoordenadas();
    }
    Muro* techoB = techos[0];
    struct Caso {
        const char* nombre;
        bool desdeArriba;
        const char* actual;
        PuntoEspacial q;
        const char* espacio;   // of the wall or roof found; null: none
        bool cubierta;
    };
    const Caso casos[] = {
        {"muro de arriba desde P1", false, "P1", {3, 0, 4.5f}, "C", false},
        {"muro de abajo desde P2", false, "P2", {3, 0, 1.5f}, "A", false},
        {"entre plantas desde P1", false, "P1", {3, 0, 3}, "A", false},
        {"entre plantas desde P2", false, "P2", {3, 0, 3}, "C", false},
        {"sin planta actual", false, "", {3, 0, 4.5f}, "C", false},
        {"cubierta de B", false, "P2", {8, 2.5f, 3}, "B", true},
        {"cubierta de C desde P1", false, "P1", {3, 2.5f, 6}, "C", true},
        {"borde de la cubierta: el muro", false, "P1", {8, 0.005f, 2.99f}, "B", false},
        {"lejos de todo", false, "P1", {20, 20, 1}, nullptr, false},
        {"desde arriba, P1, en la l\xEDnea que C repite", true, "P1", {3, 0, 6}, "A", false},
        {"desde arriba, P1, junto a esa l\xEDnea", true, "P1", {3, 0.05f, 6}, "A", false},
        {"desde arriba, P2, en esa l\xEDnea", true, "P2", {3, 0, 6}, "C", false},
        {"desde arriba, P2, en la l\xEDnea de B", true, "P2", {8, 0, 3}, nullptr, false},
        {"desde arriba, P1, cubierta de B", true, "P1", {8, 2.5f, 3}, "B", true},
        {"desde arriba, P1, cubierta de C", true, "P1", {3, 2.5f, 6}, nullptr, false},
        {"desde arriba, P2, cubierta de C", true, "P2", {3, 2.5f, 6}, "C", true},
        {"desde arriba, P2, cubierta de B", true, "P2", {8, 2.5f, 3}, nullptr, false},
        {"desde arriba, sin planta actual", true, "", {3, 0, 6}, nullptr, false},
        {"desde arriba, lejos de todo", true, "P1", {20, 20, 3}, nullptr, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        const PulsacionVentana p = muroBajoPulsacion(k.actual, k.q, k.desdeArriba);
        if (!k.espacio) {
            EXPECT_EQ(p.muro, nullptr);
            continue;
        }
        ASSERT_NE(p.muro, nullptr);
        EXPECT_EQ(p.muro->damePadre()->dameNombre(), k.espacio);
        EXPECT_EQ(p.cubierta, k.cubierta);
        EXPECT_EQ(p.muro == techos[0] || p.muro == techos[1], k.cubierta);
    }

    // A skylight over the drag's rectangle on B's roof, one off the roof refused by name.
    guion.vaciar();
    Ventana* v = crearLucernarioEnCubierta(techoB, {7, 1, 3}, {9, 2.5f, 3});
    ASSERT_NE(v, nullptr) << guion.ultimoMensaje().texto;
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (const Point3& q : v->dameCoordenadas().damePuntos()) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        EXPECT_NEAR(q.z, 3, 1e-4);
    }
    EXPECT_NEAR(x0, 7, 0.01);
    EXPECT_NEAR(x1, 9, 0.01);
    EXPECT_NEAR(y0, 1, 0.01);
    EXPECT_NEAR(y1, 2.5, 0.01);
    EXPECT_EQ(crearLucernarioEnCubierta(techoB, {9, 4, 3}, {11, 6, 3}), nullptr);
    EXPECT_NE(guion.ultimoMensaje().texto.find("no cabe en el muro " + techoB->dameNombre()), std::string::npos)
        << guion.ultimoMensaje().texto;
    EXPECT_EQ(techoB->dameNumeroHijos(), 1);
}

}  // namespace
}  // namespace prueba
