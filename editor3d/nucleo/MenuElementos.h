#pragma once

#include <string>
#include <vector>

class ObjetoBase;

// The context menu of the 3D editor for the elements under the cursor: one top item per
// element (it marks the element) with what can be done to it, by scene kind. The window
// turns these items into its menu and runs the action of the one chosen.

enum class AccionMenu {
    ninguna, marcar, editar, eliminar, eliminarCerramientos, ocultar, mostrarPlanta, ocultarPlanta, mostrarEspacio,
    ocultarEspacio, mostrarNormal, espacioMultiplicado, triangular, cambiarExterior, cambiarInterior, cambiarCubierta,
    cambiarTerreno, cambiarMedianera, cambiarTrombe, acondicionado, noAcondicionado, noHabitable,
    marcarLinea, eliminarLinea, marcarPoliLinea, eliminarPoliLinea, listarCondiciones,
};

struct ItemMenu {
    std::string caption;
    AccionMenu accion = AccionMenu::ninguna;
    int imagen = -1;
    bool habilitado = true, visible = true, marcado = false;
    std::vector<ItemMenu> hijos;
};

// What the menu needs of one scene element.
struct ElementoMenu {
    int tipo = 0;                 // scene kind
    std::string nombre;           // the element's name (a floor's or space's own name)
    std::string tipoEspacio;      // a space's "TipoEspacio"
    bool multiplicado = false;    // a space's "Multiplicado" is not 0
    float longitud = 0, longitudTotal = 0;   // thermal bridges
    std::string condicion;        // a space's "CondicionesOperacionales"
    // Edition 1: the names of the operating conditions of each space type, in the order
    // "Acondicionado", "No acondicionado", "No habitable" (each under its type's item).
    std::vector<std::string> condiciones[3];
};

// The top item of an element in edition `edicion` of a building of "Tipo edificio"
// `tipoEdificio`.
ItemMenu itemDeElemento(const ElementoMenu& e, int edicion, const std::string& tipoEdificio);
// The top item of an auxiliary line or a polyline: its name, with "Eliminar".
ItemMenu itemDeLinea(const std::string& nombre, bool poliLinea);

// What an item of the menu acts on, kept as numbers and names, never as a pointer: the
// element or line is looked up again when the item runs, so an item left over from an
// element deleted since finds nothing and does nothing.
struct ObjetivoMenu {
    int indiceNodo = -1;    // the scene node's own index; -1: an auxiliary line or polyline
    int numeroObjeto = 0;   // the unique number of the node's model object (0: none)
    std::string linea;      // the line's or polyline's name
    bool poliLinea = false;
};

// The object of unique number `codigo` among `raiz` and everything below it; null when
// none is (0 finds nothing).
ObjetoBase* buscarPorCodigo(ObjetoBase* raiz, int codigo);
