// The element context menu of the 3D editor, by scene kind: captions in order, images,
// greyed and hidden items, marks.
#include "editor3d/nucleo/MenuElementos.h"

#include "model/tests/EntornoSuperficies.h"

#include <gtest/gtest.h>

namespace {

// Builds the input for one menu. The defaults suit kinds that have no space type, repetition or
// lengths, so a wall needs only em(3, "M"). The operating conditions are not set here; the test
// that needs them fills them in afterwards.
ElementoMenu em(int tipo, const char* nombre, const char* tipoEspacio = "", bool multiplicado = false, float longitud = 0,
                float total = 0) {
    ElementoMenu e;
    e.tipo = tipo;
    e.nombre = nombre;
    e.tipoEspacio = tipoEspacio;
    e.multiplicado = multiplicado;
    e.longitud = longitud;
    e.longitudTotal = total;
    return e;
}

// "caption" per item; "(-)" greyed, "(h)" hidden, "(v)" checked; submenus in brackets.
std::string describir(const std::vector<ItemMenu>& items) {
    std::string t;
    for (const ItemMenu& i : items) {
        // The bar goes before each item except the first, so there is no trailing bar and an empty
        // list gives "", which is what the row of kind 54 expects.
        if (!t.empty()) t += "|";
        t += i.caption;
        if (!i.habilitado) t += "(-)";
        if (!i.visible) t += "(h)";
        if (i.marcado) t += "(v)";
        // Marks come before the bracket, so a greyed, open submenu reads "Tipo de
        // Espacio(-)[...]". An item with no children gets no bracket at all.
        if (!i.hijos.empty()) t += "[" + describir(i.hijos) + "]";
    }
    return t;
}

TEST(MenuElementos, ItemsPorClase) {
    // Opens the bracket that describir writes for a submenu; each row that uses it has to close it
    // with "]".
    const std::string cambiar = "Cambiar a...[";
    struct Caso {
        ElementoMenu e;
        int edicion;
        const char* tipoEdificio;
        int imagen;
        std::string hijos;
    };
    // The "Cambiar a..." list leaves out the element's own class: kind 8 is not offered
    // "Cubierta", nor kind 6 the ground contact. "No acondicionado" is hidden for "Vivienda" in
    // edition 0 but shown in edition 1. The type "Multiplicado" matches none of the three space
    // types, so none is checked. Lengths are rounded to two decimals: 1.234 gives 1.23 and 10.006
    // gives 10.01.
    const Caso casos[] = {
        {em(1, "P01"), 0, "", 0,
         "Editar|Eliminar|Eliminar Cerramientos|Ocultar|Mostrar Planta Completa|Ocultar Planta Completa"},
        {em(1, "P01"), 7, "", 0, "Eliminar|Eliminar Cerramientos|Ocultar|Mostrar Planta Completa|Ocultar Planta Completa"},
        {em(2, "E1", "Acondicionado"), 0, "Vivienda", 1,
         "Tipo de Espacio[Acondicionado(v)|No acondicionado(h)|No habitable]|Espacio Multiplicado|Editar|Eliminar|Ocultar|"
         "Mostrar Espacio Completo|Ocultar Espacio Completo|Mostrar la normal exterior"},
        {em(2, "E1", "No habitable"), 0, "Terciario", 1,
         "Tipo de Espacio[Acondicionado|No acondicionado|No habitable(v)]|Espacio Multiplicado|Editar|Eliminar|Ocultar|"
         "Mostrar Espacio Completo|Ocultar Espacio Completo|Mostrar la normal exterior"},
        {em(2, "E1", "Multiplicado", true), 1, "Vivienda", 1,
         "Tipo de Espacio(-)[Acondicionado|No acondicionado|No habitable]|Espacio Multiplicado(v)|Editar(-)|Eliminar|"
         "Ocultar|Mostrar Espacio Completo|Ocultar Espacio Completo|Mostrar la normal exterior"},
        {em(3, "E1_PE001"), 0, "", 3,
         "Editar|Eliminar|" + cambiar + "Cerramiento Interior(-)|Cubierta|Cerramiento en Contacto con el Terreno|Medianera|"
         "Muro trombe(-)]|Ocultar|Mostrar la normal exterior"},
        {em(41, "E1_MT001"), 0, "", 59,
         "Editar|Eliminar|" + cambiar + "Cerramiento Exterior|Cerramiento Interior(-)|Cubierta|Cerramiento en Contacto con "
         "el Terreno|Medianera]|Ocultar|Mostrar la normal exterior"},
        {em(5, "E1_PI001"), 0, "", 4,
         "Editar|Eliminar|" + cambiar + "Cerramiento Exterior|Cubierta|Cerramiento en Contacto con el Terreno|Medianera]|"
         "Mostrar la normal exterior|Ocultar"},
        {em(6, "E1_TER"), 0, "", 21,
         "Editar|Eliminar|" + cambiar + "Cerramiento Exterior|Cerramiento Interior(-)|Cubierta|Medianera]|Ocultar|"
         "Mostrar la normal exterior"},
        {em(8, "E1C001"), 0, "", 35,
         "Editar|Eliminar|Triangular|" + cambiar + "Cerramiento Exterior|Cerramiento Interior(-)|Cerramiento en "
         "Contacto con el Terreno|Medianera]|Ocultar|Mostrar la normal exterior"},
        {em(4, "V1"), 0, "", 2, "Editar|Eliminar|Ocultar|Mostrar la normal exterior"},
        {em(7, "Sombra001"), 0, "", 34, "Editar|Eliminar|Ocultar"},
        {em(61, "Sombra002"), 0, "", 34, "Editar|Eliminar|Ocultar"},
        {em(54, "Voladizo"), 0, "", -1, ""},
        {em(42, "PT1", "", false, 1.234f, 10.006f), 0, "", 56, "Longitud: 1.23|Longitud Total: 10.01"},
    };
    for (const Caso& c : casos) {
        // The edition is part of the trace because the two "P01" rows differ only in it.
        SCOPED_TRACE(c.e.nombre + " " + std::to_string(c.e.tipo) + " ed. " + std::to_string(c.edicion));
        const ItemMenu m = itemDeElemento(c.e, c.edicion, c.tipoEdificio);
        // describir gets only the children below, so the top item's caption, action and image are
        // compared separately.
        EXPECT_EQ(m.caption, c.e.nombre);
        EXPECT_EQ(m.accion, AccionMenu::marcar);
        EXPECT_EQ(m.imagen, c.imagen);
        EXPECT_EQ(describir(m.hijos), c.hijos);
    }
}

// The actions behind the items: each element's own commands, and none on the greyed
// space "Editar" of edition 7.
TEST(MenuElementos, Acciones) {
    // Positions count greyed and hidden items too. In the wall's submenu, index 0 is the greyed
    // "Cerramiento Interior", so "Cubierta" is 1 and "Medianera" is 3.
    const ItemMenu muro = itemDeElemento(em(3, "M"), 0, "");
    EXPECT_EQ(muro.hijos[0].accion, AccionMenu::editar);
    EXPECT_EQ(muro.hijos[1].accion, AccionMenu::eliminar);
    EXPECT_EQ(muro.hijos[2].hijos[1].accion, AccionMenu::cambiarCubierta);
    EXPECT_EQ(muro.hijos[2].hijos[3].accion, AccionMenu::cambiarMedianera);
    EXPECT_EQ(muro.hijos[4].accion, AccionMenu::mostrarNormal);
    EXPECT_EQ(itemDeElemento(em(8, "C"), 0, "").hijos[2].accion, AccionMenu::triangular);
    EXPECT_EQ(itemDeElemento(em(2, "E"), 7, "").hijos[2].accion, AccionMenu::ninguna);
    EXPECT_EQ(itemDeElemento(em(2, "E"), 0, "").hijos[1].accion, AccionMenu::espacioMultiplicado);
    const ItemMenu linea = itemDeLinea("Linea001", false);
    EXPECT_EQ(linea.accion, AccionMenu::marcarLinea);
    // Wrapped in a list of one so that the line's own caption is described along with its
    // children.
    EXPECT_EQ(describir({linea}), "Linea001[Eliminar]");
    EXPECT_EQ(itemDeLinea("PoliLinea001", true).hijos[0].accion, AccionMenu::eliminarPoliLinea);
}

// Edition 1: each space type lists its operating conditions, the space's own checked;
// other editions list none.
TEST(MenuElementos, CondicionesDeEspacio) {
    // The condition lists are indexed in the order of the type items: 0 "Acondicionado", 1 "No
    // acondicionado", 2 "No habitable". List 1 stays empty, so that type must show no submenu.
    ElementoMenu e = em(2, "E1", "No habitable");
    e.condicion = "NH-2";
    e.condiciones[0] = {"Residencial"};
    e.condiciones[2] = {"NH-1", "NH-2"};
    // Taken by value, since the menu it belongs to is a temporary that ends with this statement.
    const ItemMenu tipos = itemDeElemento(e, 1, "Vivienda").hijos[0];
    EXPECT_EQ(describir({tipos}),
              "Tipo de Espacio[Acondicionado[Residencial]|No acondicionado|No habitable(v)[NH-1|NH-2(v)]]");
    EXPECT_EQ(tipos.hijos[2].hijos[1].accion, AccionMenu::listarCondiciones);
    // A type that opens a list of conditions still keeps its own action.
    EXPECT_EQ(tipos.hijos[2].accion, AccionMenu::noHabitable);
    // The same element with its lists still filled: the edition, not missing data, is what removes
    // the conditions. "Terciario" keeps "No acondicionado" visible in edition 0.
    EXPECT_EQ(describir({itemDeElemento(e, 0, "Terciario").hijos[0]}),
              "Tipo de Espacio[Acondicionado|No acondicionado|No habitable(v)]");
}

}  // namespace

namespace prueba {
namespace {

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class ObjetivosDelMenu : public EntornoSuperficies {};

// A menu item finds its element again by its unique number, at any depth below the list it
// searches, and finds nothing once the element is deleted or for a number never given.
TEST_F(ObjetivosDelMenu, BuscarPorCodigo) {
    Planta* p = nuevaPlanta("P1", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
    Espacio* a = nuevoEspacio(p, "A", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
    Espacio* b = nuevoEspacio(p, "B", {{5, 0}, {10, 0}, {10, 6}, {5, 6}});
    // The walls have to be generated before conOrigen is asked for them, as its first result is
    // used directly.
    a->generarMurosYParticiones(true);
    b->generarMurosYParticiones(true);
    auto* sur = dynamic_cast<Muro*>(conOrigen(a, "ESPCO-V1")[0]);
    ASSERT_NE(sur, nullptr);
    // The creation call answers the new child's name, not the child, so the window is fetched by
    // that name.
    ObjetoBase* ventana = sur->buscarPorNombre(sur->crearHijoNombreUnico(sur->dameNombre() + "_V", 4));
    ASSERT_NE(ventana, nullptr);
    ObjetoBase* borrado = conOrigen(b, "ESPCO-V2")[0];
    // The number is read before the deletion, because the object must not be touched afterwards.
    const int codigoBorrado = borrado->dameActor();
    b->eliminarHijo(borrado);

    struct Caso {
        const char* que;
        ObjetoBase* raiz;
        int codigo;
        ObjetoBase* esperado;
    };
    // The wall "sur" is searched from three roots: the building above it, itself, and the
    // neighbouring space B. Only B fails, so the search includes its root and goes downwards,
    // never sideways. The window is the deepest target: building, floor, space, wall, window.
    const Caso casos[] = {
        {"planta", edificio, p->dameActor(), p},
        {"espacio", edificio, b->dameActor(), b},
        {"muro", edificio, sur->dameActor(), sur},
        {"ventana", edificio, ventana->dameActor(), ventana},
        {"la raiz misma", sur, sur->dameActor(), sur},
        {"fuera de la raiz", b, sur->dameActor(), nullptr},
        {"borrado", edificio, codigoBorrado, nullptr},
        {"cero", edificio, 0, nullptr},
        {"sin raiz", nullptr, sur->dameActor(), nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // Compares addresses, so another element with the same name would not pass.
        EXPECT_EQ(buscarPorCodigo(c.raiz, c.codigo), c.esperado);
    }
}

}  // namespace
}  // namespace prueba
