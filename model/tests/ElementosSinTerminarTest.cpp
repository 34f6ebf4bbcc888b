// Which elements no file can hold yet: floors and spaces whose outline has fewer than three
// vertices, and surfaces drawn from fewer than three picked points.
#include "model/ElementosSinTerminar.h"

#include "model/MuroCubierta.h"
#include "model/ParedExterior.h"
#include "model/tests/EntornoSuperficies.h"

namespace prueba {
namespace {

class ElementosSinTerminar : public EntornoSuperficies {};

TEST_F(ElementosSinTerminar, ContornosDeMenosDeTresVertices) {
    const Puntos cuadro = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    for (int n = 0; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const auto caso = nuevoCaso();
        const Puntos v(cuadro.begin(), cuadro.begin() + n);
        Planta* hecha = nuevaPlanta("P1", cuadro);
        Planta* dibujada = nuevaPlanta("P2", v, 3, "P1");
        Espacio* e = nuevoEspacio(hecha, "E1", v);
        EXPECT_FALSE(sinTerminar(*hecha));
        EXPECT_EQ(sinTerminar(*dibujada), n < 3);
        EXPECT_EQ(sinTerminar(*e), n < 3);
        // An outline the polygon list does not know is no drawing in course.
        e->ponTexto("Poligono", "NoExiste");
        EXPECT_FALSE(sinTerminar(*e));
        EXPECT_FALSE(sinTerminar(*edificio));
    }
}

TEST_F(ElementosSinTerminar, SuperficiesDePuntosPicados) {
    const auto caso = nuevoCaso();
    Espacio* e = nuevoEspacio(nuevaPlanta("P1", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}), "E1", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    // A wall generated on an edge of the space has no picked points at all.
    e->generarMurosYParticiones(true);
    ASSERT_GT(e->dameNumeroHijos(), 0);
    for (int i = 0; i < e->dameNumeroHijos(); ++i) EXPECT_FALSE(sinTerminar(*e->dameHijo(i)));
    const float puntos[][3] = {{0, 0, 3}, {4, 0, 3}, {4, 4, 4}, {0, 4, 4}};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        for (Muro* m : {static_cast<Muro*>(new MuroCubierta("C")), static_cast<Muro*>(new ParedExterior("F"))}) {
            std::unique_ptr<Muro> propio(m);
            Coordenadas c;
            c.redimensionar(n);
            for (int i = 0; i < n; ++i) c.ponPunto(i, puntos[i][0], puntos[i][1], puntos[i][2]);
            m->ponVertices3D(c);
            EXPECT_EQ(sinTerminar(*m), n < 3) << m->dameNombre();
        }
    }
}

}  // namespace
}  // namespace prueba
