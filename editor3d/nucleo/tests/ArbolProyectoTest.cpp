// The project tree as data: its nodes for a model, and the context menu of each scene kind.
#include "editor3d/nucleo/ArbolProyecto.h"

#include "editor3d/nucleo/CambioTipoMuro.h"
#include "model/BuildingShade.h"
#include "model/Sombra.h"
#include "model/bdBuildingShades.h"
#include "model/bdSombras.h"
#include "model/tests/EntornoSuperficies.h"

namespace prueba {
namespace {

using arbol::Comando;

// Fixture for the tests that need a real model: the base supplies the building and the helpers
// that make floors and spaces, and lineas flattens a node list into strings so that a whole tree
// can be compared in one expectation.
class ArbolProyecto : public EntornoSuperficies {
protected:
    // "nivel:texto:imagen" of each node.
    static std::vector<std::string> lineas(const std::vector<arbol::Nodo>& nodos) {
        std::vector<std::string> r;
        for (const arbol::Nodo& n : nodos) r.push_back(std::to_string(n.nivel) + ":" + n.texto + ":" + std::to_string(n.imagen));
        return r;
    }
};

TEST_F(ArbolProyecto, UnProyectoVacioSoloTieneSusTresNodos) {
    // Null lists must still give the three fixed nodes. The literal is split after \xE1 because a
    // hex escape swallows every hex digit that follows, and the c of "culos" is one.
    EXPECT_EQ(lineas(arbol::nodosArbol(nullptr, nullptr, nullptr)),
              (std::vector<std::string>{"0:Proyecto:15", "1:Edificio:6", "1:Obst\xE1" "culos Remotos:8"}));
}

// Floors, spaces, surfaces by type code with their windows, then the shades; a Trombe
// wall and a ground wall get no window nodes.
TEST_F(ArbolProyecto, NodosDelEdificioYDeLosObstaculos) {
    Planta* p = nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
    // A and B share the edge x = 5, which is side V2 of A and side V4 of B. Pairing A with B after
    // both have their surfaces is what gives the interior walls that are counted further down.
    Espacio* a = nuevoEspacio(p, "A", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
    Espacio* b = nuevoEspacio(p, "B", {{5, 0}, {10, 0}, {10, 6}, {5, 6}});
    a->generarMurosYParticiones(true);
    b->generarMurosYParticiones(true);
    a->emparejarParticionesVerticales({"B"});
    auto* sur = dynamic_cast<Muro*>(conOrigen(a, "ESPCO-V1")[0]);
    // The window is known by the unique name returned here, which is later used both to find its
    // node and to look it up in the wall.
    const std::string ventana = sur->crearHijoNombreUnico(sur->dameNombre() + "_V", 4);
    auto* este = dynamic_cast<Muro*>(conOrigen(b, "ESPCO-V2")[0]);
    // The change hands back the wall to use from here on, possibly under another name, so the
    // expectations below ask trombe for its name and leave este alone.
    Muro* trombe = cambiarTipoMuro(*este, TipoCambio::trombe);
    ASSERT_NE(trombe, nullptr);
    dameBdBuildingShades()->anadirHijo(std::make_unique<BuildingShade>("SE1"));
    dameBdSombras()->anadirHijo(std::make_unique<Sombra>("S1"));

    // The list is taken after the last change to the model, since it describes the building as it
    // stands at the call.
    const std::vector<arbol::Nodo> nodos = arbol::nodosArbol(edificio, dameBdBuildingShades(), dameBdSombras());
    // The map keeps pointers into nodos, which is const and so never reallocates under them.
    std::map<std::string, const arbol::Nodo*> porNombre;
    for (const arbol::Nodo& n : nodos) porNombre[n.texto] = &n;
    struct Caso {
        std::string nombre;
        int nivel, imagen;
        ObjetoBase* elemento;
    };
    // Levels follow the nesting: floor 2, space 3, surface 4, window 5. Both kinds of shade sit at
    // level 2 with image 11, beside the floors' level but under their own heading.
    const Caso casos[] = {
        {"P1", 2, 0, p}, {"A", 3, 1, a}, {"B", 3, 1, b}, {sur->dameNombre(), 4, 3, sur},
        {ventana, 5, 2, sur->buscarPorNombre(ventana)}, {trombe->dameNombre(), 4, 17, trombe},
        {"SE1", 2, 11, dameBdBuildingShades()->buscarPorNombre("SE1")}, {"S1", 2, 11, dameBdSombras()->buscarPorNombre("S1")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Presence is checked before indexing, because operator[] would insert a null pointer for
        // a missing name and the next line would dereference it.
        ASSERT_TRUE(porNombre.count(c.nombre));
        EXPECT_EQ(porNombre[c.nombre]->nivel, c.nivel);
        EXPECT_EQ(porNombre[c.nombre]->imagen, c.imagen);
        // The route stored in the node must lead back to the very same object, not just to one of
        // equal name.
        EXPECT_EQ(arbol::buscarElemento(porNombre[c.nombre]->ruta, edificio, dameBdBuildingShades(), dameBdSombras()),
                  c.elemento);
    }
    // Every surface of both spaces has its node right after its space's, interior ones with 4.
    int interiores = 0, nodosSuperficie = 0;
    for (const arbol::Nodo& n : nodos) {
        // Each comparison adds 0 or 1. The window is at level 5, so it stays out of the surface
        // count.
        interiores += n.imagen == 4;
        nodosSuperficie += n.nivel == 4;
    }
    EXPECT_EQ(nodosSuperficie, a->dameNumeroHijos() + b->dameNumeroHijos());
    // The expected count comes from the model, type 5 surfaces on the shared side of each space,
    // so it holds however many pieces the pairing makes.
    EXPECT_EQ(interiores, static_cast<int>(conOrigen(a, "ESPCO-V2", 5).size() + conOrigen(b, "ESPCO-V4", 5).size()));
    // The shades close the list, under "Obstáculos Remotos".
    EXPECT_EQ(nodos[nodos.size() - 3].texto, "Obst\xE1" "culos Remotos");
    // With the heading third from the end, exactly two nodes follow it, one for each shade, and S1
    // comes last.
    EXPECT_EQ(nodos.back().texto, "S1");
}

// A node finds its element in the model as it is when the node is used: nothing once the
// element (or anything above it) was deleted, the new one when another took its name.
TEST_F(ArbolProyecto, LosNodosBuscanSuElementoVivo) {
    Planta* p = nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
    Espacio* a = nuevoEspacio(p, "A", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
    a->generarMurosYParticiones(true);
    auto* sur = dynamic_cast<Muro*>(conOrigen(a, "ESPCO-V1")[0]);
    const std::string nombreSur = sur->dameNombre();
    const std::string ventana = sur->crearHijoNombreUnico(nombreSur + "_V", 4);
    dameBdSombras()->anadirHijo(std::make_unique<Sombra>("S1"));
    // This list is built once and never refreshed. Each later check resolves these same routes
    // against a model that has changed since.
    const std::vector<arbol::Nodo> nodos = arbol::nodosArbol(edificio, dameBdBuildingShades(), dameBdSombras());
    auto ruta = [&](const std::string& texto) {
        for (const arbol::Nodo& n : nodos)
            if (n.texto == texto) return n.ruta;
        // A lambda that returns a value cannot use the fatal assertions, so a missing text is
        // recorded as a failure and an empty route is returned to let the test go on.
        ADD_FAILURE() << texto;
        return arbol::Ruta{};
    };
    // Resolves the route anew at each call, so the answer reflects the model at that moment.
    auto vivo = [&](const std::string& texto) {
        return arbol::buscarElemento(ruta(texto), edificio, dameBdBuildingShades(), dameBdSombras());
    };
    // The nodes without element find nothing.
    for (const char* texto : {"Proyecto", "Edificio", "Obst\xE1" "culos Remotos"}) EXPECT_EQ(vivo(texto), nullptr) << texto;
    // A window goes with its wall; a new wall of the same name is found in its place.
    ASSERT_NE(vivo(ventana), nullptr);
    // From here sur must not be used: the wall it pointed to has been replaced, which is why its
    // name was copied earlier.
    Muro* trombe = cambiarTipoMuro(*sur, TipoCambio::trombe);
    ASSERT_NE(trombe, nullptr);
    EXPECT_EQ(vivo(ventana), nullptr);
    // The new wall has a name of its own, so the old route finds nothing until the rename below
    // gives it the old name.
    EXPECT_EQ(vivo(nombreSur), nullptr);
    const std::string nombreTrombe = trombe->dameNombre();
    trombe->ponNombre(nombreSur);
    EXPECT_EQ(vivo(nombreSur), trombe);
    // The wall gets its own name back, so that nombreSur stops resolving before the deletions
    // start.
    trombe->ponNombre(nombreTrombe);
    // A space deleted takes its surfaces' nodes with it; a shade taken from its list too.
    const std::string unaPared = a->dameHijo(0)->dameNombre();
    // Proves that the node resolves before the deletion, otherwise the null expected afterwards
    // would prove nothing. The first child has to be a surface that existed when nodos was built,
    // or ruta would report its name as missing.
    ASSERT_NE(vivo(unaPared), nullptr);
    // Deleting the space invalidates a and its surfaces, so the checks below work with names
    // copied beforehand. The floor above it must still resolve.
    p->eliminarHijo(a);
    EXPECT_EQ(vivo("A"), nullptr);
    EXPECT_EQ(vivo(unaPared), nullptr);
    EXPECT_EQ(vivo("P1"), p);
    dameBdSombras()->eliminarHijo(dameBdSombras()->buscarPorNombre("S1"));
    EXPECT_EQ(vivo("S1"), nullptr);
    // Nor does a node find anything without its lists.
    EXPECT_EQ(arbol::buscarElemento(ruta("P1"), nullptr, nullptr, nullptr), nullptr);
}

// The menu as one line: captions in order, "*" ticked, "-" disabled, hidden items left
// out, sub-items in brackets.
std::string plano(const std::vector<arbol::Item>& items) {
    std::string r;
    for (const arbol::Item& i : items) {
        // Hidden items are skipped before the separator is added, so one at the start or end
        // leaves no stray bar. Their sub-items go with them.
        if (!i.visible) continue;
        if (!r.empty()) r += "|";
        r += i.caption + (i.marcado ? "*" : "") + (i.habilitado ? "" : "-");
        // The brackets depend on there being sub-items, visible or not. A disabled parent reads as
        // "Tipo de Espacio-[Acondicionado*|No habitable]", with its own marks before the bracket.
        if (!i.hijos.empty()) r += "[" + plano(i.hijos) + "]";
    }
    return r;
}

TEST(MenuArbol, ComandosPorTipoDeEscena) {
    arbol::ContextoMenu normal;
    normal.tipoEspacio = "Acondicionado";
    // The contexts are copies that each alter a few fields, so the order matters: demanda further
    // down starts from terciario and inherits its space type.
    arbol::ContextoMenu terciario = normal;
    terciario.terciario = true;
    terciario.tipoEspacio = "No acondicionado";
    arbol::ContextoMenu multiplicado = normal;
    multiplicado.multiplicado = 2;
    arbol::ContextoMenu edicion7 = normal;
    edicion7.edicion = 7;
    arbol::ContextoMenu demanda = terciario;
    demanda.edicion = 1;
    demanda.condicionEspacio = "Oficina 8h";
    // A space type listed here turns into a submenu of its conditions, while "No acondicionado",
    // which is not listed, stays a plain item. The ticks are independent: the current type is
    // ticked there and the current condition under "Acondicionado".
    demanda.condiciones = {{"Acondicionado", {"Oficina 8h", "Oficina 24h"}}, {"No habitable", {"Garaje"}}};
    arbol::ContextoMenu puente;
    puente.longitud = 2.5;
    // Three decimals on purpose, to show that the caption rounds to two: 12.346 becomes 12.35.
    puente.longitudTotal = 12.346;
    // The usual ending of a surface's menu. Type 5 has these two items in the opposite order and
    // therefore spells them out.
    const std::string fin = "|Ocultar|Mostrar la normal exterior";
    struct Caso {
        int tipo;
        const arbol::ContextoMenu* contexto;
        std::string cabecera;
        int imagen;
        std::string comandos;
    };
    // The change list leaves out the surface's own kind, and the Trombe wall is offered to type 3
    // alone. Types 54 and 9 get a header without commands and image -1.
    const Caso casos[] = {
        {1, &normal, "P1", 0, "Editar|Eliminar|Eliminar Cerramientos|Ocultar|Mostrar Planta Completa|Ocultar Planta Completa"},
        {1, &edicion7, "P1", 0, "Eliminar|Eliminar Cerramientos|Ocultar|Mostrar Planta Completa|Ocultar Planta Completa"},
        {2, &normal, "E1", 1, "Tipo de Espacio[Acondicionado*|No habitable]|Espacio Multiplicado|Editar|Eliminar|Ocultar|"
                              "Mostrar Espacio Completo|Ocultar Espacio Completo|Mostrar la normal exterior"},
        {2, &terciario, "E1", 1, "Tipo de Espacio[Acondicionado|No acondicionado*|No habitable]|Espacio Multiplicado|Editar|"
                                 "Eliminar|Ocultar|Mostrar Espacio Completo|Ocultar Espacio Completo|Mostrar la normal exterior"},
        {2, &multiplicado, "E1", 1, "Tipo de Espacio-[Acondicionado*|No habitable]|Espacio Multiplicado*|Editar-|Eliminar|"
                                    "Ocultar|Mostrar Espacio Completo|Ocultar Espacio Completo|Mostrar la normal exterior"},
        {2, &demanda, "E1", 1, "Tipo de Espacio[Acondicionado[Oficina 8h*|Oficina 24h]|No acondicionado*|No habitable[Garaje]]|"
                               "Espacio Multiplicado|Editar|Eliminar|Ocultar|Mostrar Espacio Completo|"
                               "Ocultar Espacio Completo|Mostrar la normal exterior"},
        {3, &normal, "M", 3, "Editar|Eliminar|Cambiar a...[Cerramiento Interior|Cubierta|Cerramiento en Contacto con el "
                             "Terreno|Medianera|Muro trombe]" + fin},
        {41, &normal, "M", 59, "Editar|Eliminar|Cambiar a...[Cerramiento Exterior|Cerramiento Interior|Cubierta|"
                               "Cerramiento en Contacto con el Terreno|Medianera]" + fin},
        {5, &normal, "M", 4, "Editar|Eliminar|Cambiar a...[Cerramiento Exterior|Cubierta|Cerramiento en Contacto con el "
                             "Terreno|Medianera]|Mostrar la normal exterior|Ocultar"},
        {6, &normal, "M", 5, "Editar|Eliminar|Cambiar a...[Cerramiento Exterior|Cerramiento Interior|Cubierta|Medianera]" + fin},
        {8, &normal, "M", 35, "Editar|Eliminar|Triangular|Cambiar a...[Cerramiento Exterior|Cerramiento Interior|"
                              "Cerramiento en Contacto con el Terreno|Medianera]" + fin},
        {40, &normal, "M", 35, "Editar|Eliminar|Triangular|Cambiar a...[Cerramiento Exterior|Cerramiento Interior|"
                               "Cerramiento en Contacto con el Terreno|Medianera]" + fin},
        {4, &normal, "M", 2, "Editar|Eliminar|Ocultar|Mostrar la normal exterior"},
        {7, &normal, "M", 34, "Editar|Eliminar|Ocultar"},
        {39, &normal, "M", 34, "Editar|Eliminar|Ocultar"},
        {61, &normal, "M", 34, "Editar|Eliminar|Ocultar"},
        {54, &normal, "M", -1, ""},
        {9, &normal, "M", -1, ""},
        {45, &puente, "M", 59, "Longitud: 2.50|Longitud Total: 12.35"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo) + " " + c.comandos);
        // The three names go in every time and the type picks the caption: the floor's for 1, the
        // space's for 2, the element's for the rest.
        const arbol::Menu m = arbol::componerMenu(c.tipo, "P1", "E1", "M", *c.contexto);
        EXPECT_EQ(m.cabecera.caption, c.cabecera);
        EXPECT_EQ(m.cabecera.comando, Comando::marcar);
        EXPECT_EQ(m.cabecera.imagen, c.imagen);
        EXPECT_EQ(plano(m.cabecera.hijos), c.comandos);
    }
}

// The commands the items carry: the right kind change per item, nothing for the bridge
// line's information, and no action for "Editar" of a space in edition 7.
TEST(MenuArbol, ComandosDeLosItems) {
    arbol::ContextoMenu c;
    const arbol::Menu muro = arbol::componerMenu(3, "P", "E", "M", c);
    // Index 2 is "Cambiar a...", after "Editar" and "Eliminar". The reference points into muro, so
    // that menu has to stay alive as a named variable.
    const std::vector<arbol::Item>& cambios = muro.cabecera.hijos[2].hijos;
    const Comando esperados[] = {Comando::cambiarAInterior, Comando::cambiarACubierta, Comando::cambiarATerreno,
                                 Comando::cambiarAMedianera, Comando::cambiarATrombe};
    // The sizes must match before the loop, which indexes esperados by the length of cambios.
    ASSERT_EQ(cambios.size(), std::size(esperados));
    for (std::size_t i = 0; i < cambios.size(); ++i) EXPECT_EQ(cambios[i].comando, esperados[i]) << cambios[i].caption;
    // The loop binds to a member of the returned menu, which keeps that temporary alive until the
    // loop ends.
    for (const arbol::Item& i : arbol::componerMenu(42, "P", "E", "M", c).cabecera.hijos) EXPECT_EQ(i.comando, Comando::ninguno);
    c.edicion = 7;
    EXPECT_EQ(arbol::componerMenu(2, "P", "E", "M", c).cabecera.hijos[2].comando, Comando::ninguno);
    // In edition 7 the floor's menu already starts with "Eliminar", so its "Editar" is absent from
    // the list rather than hidden; the space's menu keeps the item at index 2 without a command.
    EXPECT_EQ(arbol::componerMenu(1, "P", "E", "M", c).cabecera.hijos[0].comando, Comando::eliminar);
}

TEST(MenuArbol, NodosQueResaltanYNodosCorruptos) {
    for (int imagen : {0, 1, 2, 3, 4, 5, 11, 17, 18}) EXPECT_TRUE(arbol::esNodoDeElemento(imagen)) << imagen;
    for (int imagen : {-1, 6, 8, 15}) EXPECT_FALSE(arbol::esNodoDeElemento(imagen)) << imagen;
    // A narrower set than the one above: surfaces qualify, but floors (0), spaces (1), windows (2)
    // and shades (11) do not, although they are elements.
    for (int imagen : {3, 4, 5, 17, 18}) EXPECT_TRUE(arbol::eliminarSiCorrupto(imagen)) << imagen;
    for (int imagen : {0, 1, 2, 11, 6, 15}) EXPECT_FALSE(arbol::eliminarSiCorrupto(imagen)) << imagen;
}

}  // namespace
}  // namespace prueba
