// Partitions of non-habitable spaces moved into their habitable neighbours, and
// ceilings that duplicate a neighbour's floor.
#include <array>

#include "EntornoSuperficies.h"
#include "model/ParedInterior.h"
#include "common/PuertoLienzo.h"

namespace prueba {
namespace {

// Fixture whose spaces N (x from 0 to 5) and C (x from 5 to 10) split a 10 by 6 floor along x = 5.
// The shared side starts at N's second vertex, (5,0) to (5,6), and at C's fourth, (5,6) back to
// (5,0), which is why the tests look for ESPCO-V2 in one space and ESPCO-V4 in the other.
class VecinosEspacioTest : public EntornoSuperficies {
protected:
    void dosEspacios(const std::string& tipoA, const std::string& tipoB) {
        Planta* p = nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
        a = nuevoEspacio(p, "N", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
        b = nuevoEspacio(p, "C", {{5, 0}, {10, 0}, {10, 6}, {5, 6}});
        a->ponTexto("TipoEspacio", tipoA);
        b->ponTexto("TipoEspacio", tipoB);
        a->generarMurosYParticiones(true);
        b->generarMurosYParticiones(true);
        // Pairing comes last because it needs the walls and partitions of both spaces to exist.
        a->emparejarParticionesVerticales({"C"});
    }
    // Both stay null until dosEspacios runs; tests that build their own spaces do not use them.
    Espacio* a = nullptr;
    Espacio* b = nullptr;
};

TEST_F(VecinosEspacioTest, ParticionPasaAlEspacioHabitable) {
    dosEspacios("No habitable", "Acondicionado");
    // Confirms the starting state, so that the empty result after the move cannot pass for want of
    // a partition.
    ASSERT_EQ(conOrigen(a, "ESPCO-V2", 5).size(), 1u);
    a->crearParticionesEnVecinos();
    EXPECT_TRUE(conOrigen(a, "ESPCO-V2", 5).empty());
    const auto espejo = conOrigen(b, "ESPCO-V4", 5);
    ASSERT_EQ(espejo.size(), 1u);
    EXPECT_EQ(txt(espejo[0], "Vecino"), "N");
    // With a start position of 0, rfind can match only at the beginning, so this is a prefix test:
    // the mirror is named after its new owner.
    EXPECT_EQ(espejo[0]->dameNombre().rfind("C_PI", 0), 0u);
    EXPECT_TRUE(dynamic_cast<ParedInterior*>(espejo[0])->dameComprobarRequisitos());
    // The flag must also reach the written record, not just the object in memory.
    const std::string registro = escrito([&](FILE* f) { espejo[0]->escribir(f); });
    EXPECT_NE(registro.find("COMPROBAR-REQUISITOS-MINIMOS = YES"), std::string::npos) << registro;
}

// With no habitable side to receive it, the partition stays in the first space, its requirements
// flag stays off and the second space gains nothing.
TEST_F(VecinosEspacioTest, EntreNoHabitablesSeQueda) {
    dosEspacios("No habitable", "No habitable");
    a->crearParticionesEnVecinos();
    const auto w = conOrigen(a, "ESPCO-V2", 5);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_FALSE(dynamic_cast<ParedInterior*>(w[0])->dameComprobarRequisitos());
    EXPECT_TRUE(conOrigen(b, "ESPCO-V4", 5).empty());
}

// No walls are generated here, so the moved floor ends up as the only child of the space below.
TEST_F(VecinosEspacioTest, SueloInteriorPasaAlEspacioDeAbajoInvertido) {
    Planta* p0 = nuevaPlanta("P0", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    Espacio* abajo = nuevoEspacio(p0, "Abajo", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    Planta* p1 = nuevaPlanta("P1", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 3, "P0");
    Espacio* arriba = nuevoEspacio(p1, "Arriba", {{0, 0}, {2, 0}, {2, 4}, {0, 4}});
    arriba->ponTexto("TipoEspacio", "No habitable");
    arriba->crearSueloInterior()->ponTexto("Vecino", "Abajo");
    const auto suelos = conOrigen(arriba, "SUELO", 5);
    ASSERT_EQ(suelos.size(), 1u);
    auto* original = dynamic_cast<Muro*>(suelos[0]);
    // Kept in a local object because the floor leaves its space in the next call, and its points
    // are still needed for the comparison.
    Coordenadas antes = original->dameCoordenadas();
    arriba->crearParticionesEnVecinos();
    EXPECT_TRUE(conOrigen(arriba, "SUELO", 5).empty());
    ASSERT_EQ(abajo->dameNumeroHijos(), 1);
    auto* espejo = dynamic_cast<Muro*>(abajo->dameHijo(0));
    EXPECT_EQ(espejo->dameNombre().rfind("Abajo_FI", 0), 0u);
    EXPECT_EQ(txt(espejo, "Vecino"), "Arriba");
    // Same points, the order reversed with the first one kept first.
    const int n = antes.dameNumeroPuntos();
    ASSERT_EQ(espejo->dameNumeroVertices(), n);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        float x, y, z;
        espejo->dameVertice(i, x, y, z);
        // With n = 4 the mirror's vertices 0, 1, 2, 3 match the original points 0, 3, 2, 1. Vertex
        // 0 needs its own case, since n - 0 would index one past the last point.
        const int j = i == 0 ? 0 : n - i;
        EXPECT_NEAR(x, antes.dameX(j), 1e-4);
        EXPECT_NEAR(y, antes.dameY(j), 1e-4);
    }
}

// A space without children must go through both neighbour operations with no change and no message
// to the user.
TEST_F(VecinosEspacioTest, SinHijosNoHaceNada) {
    Planta* p = nuevaPlanta("P1", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    Espacio* e = nuevoEspacio(p, "E", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    e->eliminarCerramientos();
    e->actualizarVecinos();
    e->crearParticionesEnVecinos();
    EXPECT_EQ(e->dameNumeroHijos(), 0);
    EXPECT_EQ(guion.numeroMensajes(), 0u);
}


// A partition on an edge whose ends are no vertices of the neighbour stays where it is,
// the user told; the neighbour keeps no half-made mirror.
TEST_F(VecinosEspacioTest, ParticionSinVerticeComunSeQueda) {
    dosEspacios("No habitable", "Acondicionado");
    // The partition was paired with C before this shift, so it still has a neighbour to go to, but
    // the two outlines no longer meet at x = 5. The new X takes effect through calcularPosicion.
    b->ponTexto("X", "20");
    b->calcularPosicion();
    // Counted after the shift and just before the attempt, so any mirror left behind in the
    // neighbour would show as a difference.
    const int hijosVecino = b->dameNumeroHijos();
    a->crearParticionesEnVecinos();
    EXPECT_EQ(conOrigen(a, "ESPCO-V2", 5).size(), 1u);
    EXPECT_EQ(b->dameNumeroHijos(), hijosVecino);
    ASSERT_EQ(guion.numeroMensajes(), 1u);
    // The accented letters are single Windows-1252 bytes. The letters r and n that follow are not
    // hexadecimal digits, so each escape ends where it should.
    EXPECT_EQ(guion.ultimoMensaje().texto, "No hay v\xE9rtice com\xFAn entre los dos espacios");
}

// A free partition (no edge, floor or ceiling) goes to the neighbour with its vertices:
// in the same order when it stands, reversed (the first kept first) when it lies flat.
TEST_F(VecinosEspacioTest, ParticionLibrePasaConSusVertices) {
    struct Caso {
        const char* nombre;
        std::vector<std::array<float, 3>> puntos;
        // Whether the mirror is expected to list the points in reverse, keeping the first.
        bool invertida;
    };
    // The standing case lies in the plane x = 5. The flat one rises 0.2 over 2 units of y, a slope
    // of about 6 degrees, so it also shows that a surface need not be exactly level to be
    // reversed.
    const Caso casos[] = {
        {"de pie", {{5, 1, 0}, {5, 3, 0}, {5, 3, 2}, {5, 1, 2}}, false},
        {"tumbada", {{1, 1, 1}, {3, 1, 1}, {3, 3, 1.2f}, {1, 3, 1.2f}}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Held until the end of the round, because each round creates P1, N and C again under the
        // same names.
        auto caso = nuevoCaso();
        Planta* p = nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
        Espacio* n = nuevoEspacio(p, "N", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
        Espacio* v = nuevoEspacio(p, "C", {{5, 0}, {10, 0}, {10, 6}, {5, 6}});
        n->ponTexto("TipoEspacio", "No habitable");
        // Both spaces are emptied so that the later counts, 0 in the first and 1 in the second,
        // concern the free partition alone.
        n->eliminarCerramientos();
        v->eliminarCerramientos();
        auto nueva = std::make_unique<ParedInterior>("N_PL");
        // The plain pointer is taken before ownership passes to the space; it is used only up to
        // the move into the neighbour.
        ParedInterior* libre = nueva.get();
        n->anadirHijo(std::move(nueva));
        Coordenadas puntos;
        puntos.redimensionar(static_cast<int>(c.puntos.size()));
        for (int i = 0; i < static_cast<int>(c.puntos.size()); ++i)
            puntos.ponPunto(i, c.puntos[i][0], c.puntos[i][1], c.puntos[i][2]);
        libre->ponVertices3D(puntos);
        libre->ponTexto("Vecino", "C");
        // Computed from the vertices and neighbour just set, before the points are copied for the
        // comparison.
        libre->calcularCoordenadas();
        const Coordenadas antes = libre->dameCoordenadas();
        const int k = antes.dameNumeroPuntos();
        ASSERT_EQ(k, static_cast<int>(c.puntos.size()));
        n->crearParticionesEnVecinos();
        EXPECT_EQ(n->dameNumeroHijos(), 0);
        ASSERT_EQ(v->dameNumeroHijos(), 1);
        auto* espejo = dynamic_cast<Muro*>(v->dameHijo(0));
        ASSERT_NE(espejo, nullptr);
        EXPECT_EQ(txt(espejo, "Vecino"), "N");
        ASSERT_EQ(espejo->dameNumeroVertices(), k);
        for (int i = 0; i < k; ++i) {
            SCOPED_TRACE(i);
            // The condition groups as (not reversed, or i is 0). For k = 4 the standing case reads
            // 0, 1, 2, 3 and the flat one 0, 3, 2, 1.
            const int j = !c.invertida || i == 0 ? i : k - i;
            float x, y, z;
            espejo->dameVertice(i, x, y, z);
            EXPECT_NEAR(x, antes.dameX(j), 1e-4);
            EXPECT_NEAR(y, antes.dameY(j), 1e-4);
            EXPECT_NEAR(z, antes.dameZ(j), 1e-4);
        }
    }
}

// The floor's plan, then the space filled red over it, in the floor's pixels.
TEST_F(VecinosEspacioTest, DibujarEnPlanta) {
    // A canvas that draws nothing: it records each polygon with the brush colour in force at that
    // moment, and remembers the height it was given so that dameAlto can return it.
    struct Lienzo : PuertoLienzo {
        void ponColorLapiz(ColorLienzo) override {}
        void ponAnchoLapiz(int) override {}
        void ponEstiloLapiz(EstiloLapiz) override {}
        void ponColorBrocha(ColorLienzo c) override { brocha = c; }
        void moverA(int, int) override {}
        void lineaA(int, int) override {}
        void poligono(const std::vector<Pixel>& p) override { poligonos.push_back({brocha, p}); }
        void ponTamano(int, int a) override { alto = a; }
        int dameAlto() const override { return alto; }
        void rellenarRectangulo(int, int, int, int) override {}
        ColorLienzo brocha = 0;
        int alto = 0;
        std::vector<std::pair<ColorLienzo, std::vector<Pixel>>> poligonos;
    } lienzo;
    dosEspacios("Acondicionado", "Acondicionado");
    a->dibujarEnPlanta(lienzo);
    // At least the floor's outline and the space; the space must come last so that it is painted
    // over the floor.
    ASSERT_GE(lienzo.poligonos.size(), 2u);
    EXPECT_EQ(lienzo.poligonos.back().first, 0x0000FFu);
    // The scale is 10 pixels per unit with a margin of 1, and y grows downwards: x = 5 gives 5 *
    // 10 + 1 = 51, y = 0 gives 61 and y = 6 gives 1.
    EXPECT_EQ(lienzo.poligonos.back().second,
              (std::vector<PuertoLienzo::Pixel>{{1, 61}, {51, 61}, {51, 1}, {1, 1}}));
}


// A floor of the space above that duplicates the ceiling of the space below goes.
TEST_F(VecinosEspacioTest, ActualizarVecinosQuitaDuplicados) {
    // Both spaces have the same 4 by 4 outline, so the floor of one and the ceiling of the other
    // cover the same area.
    Planta* p0 = nuevaPlanta("P0", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    Espacio* abajo = nuevoEspacio(p0, "Abajo", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    Planta* p1 = nuevaPlanta("P1", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 3, "P0");
    Espacio* arriba = nuevoEspacio(p1, "Arriba", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    arriba->crearSueloInterior()->ponTexto("Vecino", "Abajo");
    ASSERT_EQ(conOrigen(arriba, "SUELO", 5).size(), 1u);
    arriba->actualizarVecinos();
    EXPECT_EQ(conOrigen(arriba, "SUELO", 5).size(), 1u);   // nothing below faces it yet
    // This ceiling names the upper space as its neighbour, just as that space's floor names the
    // lower one; only now does the second call find a duplicate to remove.
    ObjetoBase* techo = abajo->crearTechoInterior();
    techo->ponTexto("Vecino", "Arriba");
    arriba->actualizarVecinos();
    EXPECT_TRUE(conOrigen(arriba, "SUELO", 5).empty());
}

}  // namespace
}  // namespace prueba
