// The minimum-requirements flag of interior elements.
#include "model/RequisitosMinimos.h"

#include "model/ParedInterior.h"
#include "model/tests/EntornoSuperficies.h"

namespace prueba {
namespace {

// Checks marcarComprobacionRequisitos, which walks a building and sets the requirements flag of
// its interior elements from floor multipliers and space types. The fixture adds a way to build a
// horizontal element at a chosen height. The table test sets up three stacked floors for each
// case, places one element and compares its flag after the call; the last test does it for several
// elements of one floor. The floors' multipliers, the spaces' types and the element's neighbour
// must be in place before the call, since the flag is worked out from them then.
class RequisitosMinimos : public EntornoSuperficies {
protected:
    // A horizontal interior element of `e` at height `z` facing `vecino`.
    static ParedInterior* horizontal(Planta* p, Espacio* e, float z, const std::string& vecino) {
        // The number of children is part of the name, so several elements of one space get
        // different names as long as none is removed in between.
        auto m = std::make_unique<ParedInterior>(e->dameNombre() + "_PI" + std::to_string(e->dameNumeroHijos()));
        // The plain pointer is taken before the move; afterwards the space owns the element and
        // the pointer is valid only while the space keeps it.
        ParedInterior* r = m.get();
        e->anadirHijo(std::move(m));
        r->ponGenerador(p, e->dameNombre());
        Coordenadas c;
        c.redimensionar(3);
        c.ponPunto(0, 0, 0, z);
        c.ponPunto(1, 4, 0, z);
        c.ponPunto(2, 4, 4, z);
        r->ponVertices3D(c);
        // Called once the generator and the 3D vertices are set, as it works from them.
        r->calcularCoordenadas();
        r->ponTexto("Vecino", vecino);
        return r;
    }
};

TEST_F(RequisitosMinimos, TablaDeLaMarca) {
    struct Caso {
        const char* nombre;
        int bajo, propio, alto;        // the floors' multipliers
        const char* lugar;             // "suelo", "techo" or "medio"
        const char* vecino;            // "Ninguno", or the other space's type
        const char* tipoPropio;
        bool esperado;
    };
    // Two rules are covered. Without a neighbour, the flag is false if the element's own floor is
    // multiplied, or the floor below for a "suelo" element, or the floor above for a "techo" one;
    // a multiplied floor on the other side does not matter, as in 1, 1, 3 with "suelo". With a
    // neighbour, all multipliers here are 1 and the flag is true just when the two space types
    // differ.
    const Caso casos[] = {
        {"medianera sin multiplicar", 1, 1, 1, "medio", "Ninguno", "Acondicionado", true},
        {"planta propia multiplicada", 1, 2, 1, "medio", "Ninguno", "Acondicionado", false},
        {"suelo sobre planta multiplicada", 3, 1, 1, "suelo", "Ninguno", "Acondicionado", false},
        {"suelo sobre planta simple", 1, 1, 3, "suelo", "Ninguno", "Acondicionado", true},
        {"techo bajo planta multiplicada", 1, 1, 3, "techo", "Ninguno", "Acondicionado", false},
        {"techo bajo planta simple", 3, 1, 1, "techo", "Ninguno", "Acondicionado", true},
        {"vecino del mismo tipo", 1, 1, 1, "medio", "No acondicionado", "No acondicionado", false},
        {"vecino de otro tipo", 1, 1, 1, "medio", "No habitable", "Acondicionado", true},
        {"vecino en otra planta, mismo tipo", 1, 1, 1, "otra", "Acondicionado", "Acondicionado", false},
        {"vecino en otra planta, otro tipo", 1, 1, 1, "otra", "No habitable", "Acondicionado", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto caso = nuevoCaso();
        const Puntos cuadro = {{0, 0}, {10, 0}, {10, 6}, {0, 6}};
        Planta* bajo = nuevaPlanta("PB", cuadro, 0);
        Planta* p = nuevaPlanta("P1", cuadro, 3, "PB");
        Planta* alto = nuevaPlanta("P2", cuadro, 6, "P1");
        bajo->ponTexto("Multiplicador", std::to_string(c.bajo));
        p->ponTexto("Multiplicador", std::to_string(c.propio));
        alto->ponTexto("Multiplicador", std::to_string(c.alto));
        Espacio* e = nuevoEspacio(p, "E", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
        e->ponTexto("TipoEspacio", c.tipoPropio);
        const std::string lugar = c.lugar;
        std::string vecino = "Ninguno";
        if (std::string(c.vecino) != "Ninguno") {
            // "otra" puts the neighbour on the floor above; in the other cases it shares the
            // element's floor.
            Espacio* otro = nuevoEspacio(lugar == "otra" ? alto : p, "V", {{5, 0}, {10, 0}, {10, 6}, {5, 6}});
            otro->ponTexto("TipoEspacio", c.vecino);
            vecino = "V";
        }
        // Floor P1 starts at 3 and P2 at 6, so these heights touch the floor below, the floor
        // above, or neither at 4.5.
        const float z = lugar == "suelo" ? 3.0f : lugar == "techo" ? 6.0f : 4.5f;
        ParedInterior* m = horizontal(p, e, z, vecino);
        // The flag starts at the opposite of the expected value, so a call that leaves it alone
        // fails the case.
        m->ponComprobarRequisitos(!c.esperado);
        marcarComprobacionRequisitos(edificio);
        EXPECT_EQ(m->dameComprobarRequisitos(), c.esperado);
    }
}

// Every interior element of a multiplied floor without neighbour gets NO, not only the
// first; exterior walls keep their flag.
TEST_F(RequisitosMinimos, TodasLasMedianerasDeLaPlanta) {
    Planta* p = nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
    p->ponTexto("Multiplicador", "2");
    Espacio* e = nuevoEspacio(p, "E", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
    std::vector<ParedInterior*> muros;
    for (float z : {0.0f, 1.5f, 3.0f}) muros.push_back(horizontal(p, e, z, "Ninguno"));
    // Set to true first, so each false below has to come from the call.
    for (ParedInterior* m : muros) m->ponComprobarRequisitos(true);
    marcarComprobacionRequisitos(edificio);
    for (ParedInterior* m : muros) EXPECT_FALSE(m->dameComprobarRequisitos()) << m->dameNombre();
    // A null building is accepted; the call just has to return.
    marcarComprobacionRequisitos(nullptr);
}

}  // namespace
}  // namespace prueba
