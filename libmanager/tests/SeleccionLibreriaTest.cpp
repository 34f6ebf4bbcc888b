// The entry-picking dialog's lists: group filter and the four moves.
#include "EntornoGestor.h"

#include <functional>

class SeleccionLibreriaTest : public EntornoGestor {};

TEST_F(SeleccionLibreriaTest, MoverPorGrupo) {
    GestorBD g("nombre", 3);
    g.cargar(escribirUsuario("u.bdc"));
    SeleccionLibreria s(g.dameMateriales(), "Materiales y productos");
    EXPECT_EQ(s.dameGrupos(), (ListaTextos{"- Todos -", "Camaras", "Obra"}));
    struct Paso { std::function<void()> hacer; ListaTextos visibles, elegidos; };
    const Paso pasos[] = {
        {[&] { s.ponGrupo("Obra"); }, {"A"}, {}},
        {[&] { s.agregar("R"); }, {"A"}, {}},          // not shown in this group
        {[&] { s.agregarTodos(); }, {}, {"A"}},
        {[&] { s.ponGrupo(""); }, {}, {"A"}},          // an empty text changes nothing
        {[&] { s.ponGrupo("- Todos -"); }, {"R"}, {"A"}},
        {[&] { s.agregarTodos(); }, {}, {"A", "R"}},
        {[&] { s.quitar("A"); }, {"A"}, {"R"}},
        {[&] { s.quitarTodos(); }, {"A", "R"}, {}},
    };
    int i = 0;
    for (const auto& p : pasos) {
        SCOPED_TRACE(i++);
        p.hacer();
        EXPECT_EQ(s.dameVisibles(), p.visibles);
        EXPECT_EQ(s.dameElegidos(), p.elegidos);
    }
}
