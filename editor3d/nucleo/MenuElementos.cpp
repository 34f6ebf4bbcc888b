/*
 * Describes context menus as trees of ItemMenu values, without touching any window: each entry
 * carries its caption, action, image and state. itemDeElemento picks the entries by the scene kind
 * of the element and adapts some of them to the editing mode, with submenus for changing its kind
 * or its space type; itemDeLinea does the same for lines. buscarPorCodigo goes the other way, from
 * a scene code back to the model object.
 */
#include "MenuElementos.h"

#include "common/ObjetoBase.h"

#include <cstdio>

namespace {

using A = AccionMenu;

ItemMenu item(const char* caption, A accion, int imagen = -1, bool habilitado = true) {
    ItemMenu i;
    i.caption = caption;
    i.accion = accion;
    i.imagen = imagen;
    i.habilitado = habilitado;
    return i;
}

// "Cambiar a..." with the kinds an element of scene kind `tipo` may become.
ItemMenu cambiarA(int tipo) {
    // The lists leave out what the element already is: kind 5, an interior wall, gets exterior,
    // roof, ground and party wall. The entries for interior and trombe walls are added disabled,
    // so they appear in the lists but cannot be chosen.
    ItemMenu c = item("Cambiar a...", A::ninguna);
    const ItemMenu exterior = item("Cerramiento Exterior", A::cambiarExterior, 3);
    const ItemMenu interior = item("Cerramiento Interior", A::cambiarInterior, 4, false);
    const ItemMenu cubierta = item("Cubierta", A::cambiarCubierta, 35);
    const ItemMenu terreno = item("Cerramiento en Contacto con el Terreno", A::cambiarTerreno, 21);
    const ItemMenu medianera = item("Medianera", A::cambiarMedianera, 21);
    const ItemMenu trombe = item("Muro trombe", A::cambiarTrombe, 59, false);
    switch (tipo) {
        case 3: c.hijos = {interior, cubierta, terreno, medianera, trombe}; break;
        case 41: c.hijos = {exterior, interior, cubierta, terreno, medianera}; break;
        case 5: c.hijos = {exterior, cubierta, terreno, medianera}; break;
        case 6: c.hijos = {exterior, interior, cubierta, medianera}; break;
        default: c.hijos = {exterior, interior, terreno, medianera}; break;   // roofs
    }
    return c;
}

ItemMenu tipoDeEspacio(const ElementoMenu& e, int edicion, const std::string& tipoEdificio) {
    ItemMenu t = item("Tipo de Espacio", A::ninguna);
    t.hijos = {item("Acondicionado", A::acondicionado), item("No acondicionado", A::noAcondicionado),
               item("No habitable", A::noHabitable)};
    // Three lists run in parallel here: these names, the entries of t.hijos and e.condiciones.
    // Changing the order of one means changing all three, or marks and conditions end up under the
    // wrong type.
    const char* tipos[] = {"Acondicionado", "No acondicionado", "No habitable"};
    for (int i = 0; i < 3; ++i) {
        t.hijos[i].marcado = e.tipoEspacio == tipos[i];
        // Only editing mode 1 hangs the conditions under each type; in the others the three types
        // stay plain entries.
        if (edicion != 1) continue;
        for (const std::string& c : e.condiciones[i]) {
            ItemMenu condicion = item(c.c_str(), A::listarCondiciones);
            condicion.marcado = c == e.condicion;
            t.hijos[i].hijos.push_back(condicion);
        }
    }
    // The entry is hidden, not removed, so the positions in t.hijos keep matching the types.
    if ((edicion == 0 || edicion == 4) && tipoEdificio != "Terciario") t.hijos[1].visible = false;
    t.habilitado = !e.multiplicado;
    return t;
}

std::string conDosDecimales(const char* texto, float valor) {
    char t[64];
    // snprintf cuts at the buffer, but nothing is lost: the longer label has 16 characters and the
    // largest float needs 43 with sign and decimals, well under 64. A length of 3.14159 reads
    // "3.14".
    std::snprintf(t, sizeof t, "%s%.2f", texto, valor);
    return t;
}

}  // namespace

ItemMenu itemDeElemento(const ElementoMenu& e, int edicion, const std::string& tipoEdificio) {
    ItemMenu m;
    m.caption = e.nombre;
    m.accion = A::marcar;
    const ItemMenu editar = item("Editar", A::editar), eliminar = item("Eliminar", A::eliminar);
    const ItemMenu ocultar = item("Ocultar", A::ocultar), normal = item("Mostrar la normal exterior", A::mostrarNormal);
    switch (e.tipo) {
        case 1:
            m.imagen = 0;
            // In mode 7 this kind loses the Edit entry altogether, while a space, below, keeps it
            // without an action.
            if (edicion != 7) m.hijos.push_back(editar);
            m.hijos.insert(m.hijos.end(), {eliminar, item("Eliminar Cerramientos", A::eliminarCerramientos), ocultar,
                                           item("Mostrar Planta Completa", A::mostrarPlanta),
                                           item("Ocultar Planta Completa", A::ocultarPlanta)});
            break;
        case 2: {
            m.imagen = 1;
            ItemMenu multiplicado = item("Espacio Multiplicado", A::espacioMultiplicado);
            multiplicado.marcado = e.multiplicado;
            // Two separate conditions: mode 7 takes the action away, and a multiplied space has
            // the entry disabled in every mode.
            ItemMenu editarEspacio = item("Editar", edicion == 7 ? A::ninguna : A::editar, -1, !e.multiplicado);
            m.hijos = {tipoDeEspacio(e, edicion, tipoEdificio), multiplicado, editarEspacio, eliminar, ocultar,
                       item("Mostrar Espacio Completo", A::mostrarEspacio), item("Ocultar Espacio Completo", A::ocultarEspacio),
                       normal};
            break;
        }
        case 3: case 41: case 6:
            // The images are those cambiarA uses for the same kinds: 3 for exterior, 59 for trombe
            // and 21 for ground contact.
            m.imagen = e.tipo == 3 ? 3 : e.tipo == 41 ? 59 : 21;
            m.hijos = {editar, eliminar, cambiarA(e.tipo), ocultar, normal};
            break;
        case 5: m.imagen = 4; m.hijos = {editar, eliminar, cambiarA(5), normal, ocultar}; break;
        case 8: case 40:
            m.imagen = 35;
            // Kind 40 shares the roof menu; passing 8 leads cambiarA to its default list, the one
            // without "Cubierta".
            m.hijos = {editar, eliminar, item("Triangular", A::triangular), cambiarA(8), ocultar, normal};
            break;
        case 4: m.imagen = 2; m.hijos = {editar, eliminar, ocultar, normal}; break;
        case 7: case 61: m.imagen = 34; m.hijos = {editar, eliminar, ocultar}; break;
        // Needs its own case: 54 is above 42 and would otherwise get the two length entries below.
        // It keeps just caption and marking action.
        case 54: break;
        default:
            if (e.tipo >= 42) {
                // Kind 42 gets image 56 and kind 50 gets 64. Kinds below 42 that have no case of
                // their own come out with no submenu and the image unset.
                m.imagen = e.tipo + 14;
                // The two lines only inform, so they have no action; their captions are filled in
                // afterwards.
                m.hijos = {item("", A::ninguna), item("", A::ninguna)};
                m.hijos[0].caption = conDosDecimales("Longitud: ", e.longitud);
                m.hijos[1].caption = conDosDecimales("Longitud Total: ", e.longitudTotal);
            }
            break;
    }
    return m;
}

ItemMenu itemDeLinea(const std::string& nombre, bool poliLinea) {
    ItemMenu m;
    m.caption = nombre;
    // The flag has to choose both actions alike, here and in the Remove entry, so that marking and
    // removing act on the same kind of line.
    m.accion = poliLinea ? A::marcarPoliLinea : A::marcarLinea;
    m.hijos = {item("Eliminar", poliLinea ? A::eliminarPoliLinea : A::eliminarLinea)};
    return m;
}

ObjetoBase* buscarPorCodigo(ObjetoBase* raiz, int codigo) {
    // Code 0 matches nothing, not even an object whose dameActor() is 0.
    if (!raiz || codigo == 0) return nullptr;
    if (raiz->dameActor() == codigo) return raiz;
    // Depth first, with each object tested before its children: if a code were repeated, the first
    // one met in that order is returned. Null means that the whole subtree has been searched.
    for (int i = 0; i < raiz->dameNumeroHijos(); ++i)
        if (ObjetoBase* o = buscarPorCodigo(raiz->dameHijo(i), codigo)) return o;
    return nullptr;
}
