// The dividing tool: where its points snap, and the split of a space by two presses
// conserving floor area, volume and wall area and holding no slab twice.
#include "editor3d/nucleo/DivisionEspacios.h"

#include "editor3d/nucleo/AjustePuntos.h"
#include "model/FaltasForjados.h"
#include "model/PiezasHorizontales.h"
#include "model/UtilSuperficies.h"
#include "model/Linea.h"
#include "model/MuroCubierta.h"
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

// A space split on a floor between two others: on P1, A (0..5 m) and B (5..10 m); below
// them on PB, Bajo under A and Otro under B; above, on P2, Alto over B. The slabs laid, the
// user picks constructions for A's floor, for A's roof (or a flat roof drawn by hand on A)
// and for what holds B's ceiling; A is then split at x = 2. Every side stays held once, the
// pieces' floors take A's construction, the new roof A's, and B's ceiling is untouched, with
// the floors multiplied or not. A cut through a roof drawn by hand on A is refused.
TEST_F(DivisionEspacios, PartirNoDejaForjadosDobles) {
    struct Caso {
        const char* nombre;
        const char* multiplicada;   // the floor multiplied by 2, if any
        bool planaEnA;              // a flat roof drawn by hand on A
    };
    const Caso casos[] = {
        {"sin multiplicar", nullptr, false},
        {"planta de debajo multiplicada", "PB", false},
        {"planta de encima multiplicada", "P2", false},
        {"cubierta plana dibujada", nullptr, true},
    };
    const auto rectangulo = [](float x0, float x1) { return Puntos{{x0, 0}, {x1, 0}, {x1, 6}, {x0, 6}}; };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto caso = nuevoCaso();
        Planta* pb = nuevaPlanta("PB", rectangulo(0, 10));
        nuevoEspacio(pb, "Bajo", rectangulo(0, 5));
        nuevoEspacio(pb, "Otro", rectangulo(5, 10));
        Planta* p = nuevaPlanta("P1", rectangulo(0, 10), 3, "PB");
        Espacio* ea = nuevoEspacio(p, "A", rectangulo(0, 5));
        Espacio* eb = nuevoEspacio(p, "B", rectangulo(5, 10));
        ea->generarMurosYParticiones(true);
        eb->generarMurosYParticiones(true);
        Planta* p2 = nuevaPlanta("P2", rectangulo(0, 10), 6, "P1");
        nuevoEspacio(p2, "Alto", rectangulo(5, 10));
        if (c.multiplicada) (std::string(c.multiplicada) == "PB" ? pb : p2)->ponTexto("Multiplicador", "2");
        derivar({pb, p, p2});
        ASSERT_EQ(faltas(), std::vector<std::string>{});
        for (ObjetoBase* s : conOrigen(ea, "SUELO")) s->ponTexto("Construcci\xF3n", "C_SUELO_A");
        if (c.planaEnA) {   // drawn on A's top vertices, as the roof tool leaves it
            for (ObjetoBase* s : conOrigen(ea, "TECHO")) UtilSuperficies::quitar(*ea, s);
            auto* plana = dynamic_cast<Muro*>(ea->buscarPorNombre(ea->crearHijoNombreUnico("AC", MuroCubierta::codigo)));
            ASSERT_NE(plana, nullptr);
            Coordenadas v;
            v.reservar(4);
            const Puntos esquinas = rectangulo(0, 5);
            for (int i = 0; i < 4; ++i) v.ponPunto(i, esquinas[i].first, esquinas[i].second, 6);
            plana->ponVertices3D(v);
            plana->ponTexto("Construcci\xF3n", "C_PLANA");
            plana->calcularPoligonoLocal();
            plana->calcularOrientacion();
            plana->calcularCoordenadas();
        } else {
            for (ObjetoBase* s : conOrigen(ea, "TECHO")) s->ponTexto("Construcci\xF3n", "C_CUBIERTA_A");
        }
        const auto techoDeB = [&] {
            std::vector<std::string> r;
            for (Espacio* e : piezas::espaciosDe(*edificio))
                for (int i = 0; i < e->dameNumeroHijos(); ++i) {
                    ObjetoBase* s = e->dameHijo(i);
                    const bool deB = (e == eb && txt(s, "Origen") == "TECHO") ||
                                     (e->dameNombre() == "Alto" && txt(s, "Vecino") == "B");
                    if (deB) r.push_back(s->dameNombre() + " " + txt(s, "Construcci\xF3n"));
                }
            std::sort(r.begin(), r.end());
            return r;
        };
        const std::vector<std::string> antesB = techoDeB();
        ASSERT_EQ(faltas(), std::vector<std::string>{});

        anadirPuntoDivision("P1", 3, {2.0f, 0.2f});
        guion.vaciar();
        const PulsacionDivision dos = anadirPuntoDivision("P1", 3, {2.0f, 5.8f});
        if (c.planaEnA) {
            // The roof drawn by hand would stand over both pieces: the cut is refused, naming it.
            EXPECT_EQ(dos.nuevo, nullptr);
            ASSERT_EQ(guion.numeroMensajes(), 1u);
            EXPECT_EQ(guion.dameMensajes()[0].texto,
                      "El elemento AC001 de A, dibujado a mano, quedar\xED" "a sobre los dos espacios de la divisi\xF3n. "
                      "No se divide: elim\xEDnelo antes o div\xED" "dalo en dos.");
            EXPECT_EQ(p->dameNumeroHijos(), 2);
            EXPECT_EQ(txt(ea->buscarPorNombre("AC001"), "Construcci\xF3n"), "C_PLANA");
            EXPECT_EQ(faltas(), std::vector<std::string>{});
            continue;
        }
        ASSERT_NE(dos.nuevo, nullptr);
        EXPECT_EQ(faltas(), std::vector<std::string>{});
        for (Espacio* e : {ea, dos.nuevo})
            for (ObjetoBase* s : conOrigen(e, "SUELO")) EXPECT_EQ(txt(s, "Construcci\xF3n"), "C_SUELO_A") << s->dameNombre();
        for (Espacio* e : {ea, dos.nuevo}) {
            ASSERT_FALSE(conOrigen(e, "TECHO").empty()) << e->dameNombre();
            for (ObjetoBase* s : conOrigen(e, "TECHO")) EXPECT_EQ(txt(s, "Construcci\xF3n"), "C_CUBIERTA_A");
        }
        EXPECT_EQ(techoDeB(), antesB);
    }
}

}  // namespace
}  // namespace prueba
