#pragma once

#include <map>
#include <string>
#include <vector>

class ObjetoBase;

// The project tree ("Elementos del Edificio") as data: its nodes in display order and the
// context menu of a scene element, so the window only shows them and calls the editor.
namespace arbol {

// Picture indices of the tree's nodes; each tells the node's kind.
enum Imagen : int {
    sinImagen = -1,
    imagenPlanta = 0,
    imagenEspacio = 1,
    imagenVentana = 2,
    imagenExterior = 3,
    imagenInterior = 4,
    imagenTerreno = 5,
    imagenEdificio = 6,
    imagenObstaculos = 8,
    imagenSombra = 11,
    imagenProyecto = 15,
    imagenTrombe = 17,
    imagenCubierta = 18,
};

// Where a node's element lives: the list it hangs from and the names down to it. A node
// keeps no pointer: its element is looked up in the live model each time it is used, so a
// node whose element was deleted finds nothing.
struct Ruta {
    enum class Raiz { ninguna, edificio, sombrasEdificio, sombras };
    Raiz raiz = Raiz::ninguna;
    std::vector<std::string> nombres;   // floor, space, surface, window; or the shade
};

struct Nodo {
    int nivel = 0;   // 0 the root
    std::string texto;
    int imagen = sinImagen;
    Ruta ruta;   // raiz ninguna: a node without element
};

// "Proyecto" > "Edificio" > floors > spaces > surfaces > windows, then "Obstáculos
// Remotos" > building shades and user shades. Any of the three may be null (empty).
std::vector<Nodo> nodosArbol(ObjetoBase* edificio, ObjetoBase* sombrasEdificio, ObjetoBase* sombras);
// The element at `ruta` in the given lists, each name a direct child of the one before;
// null when any of them is gone (or the route names none).
ObjetoBase* buscarElemento(const Ruta& ruta, ObjetoBase* edificio, ObjetoBase* sombrasEdificio, ObjetoBase* sombras);
// The nodes whose click highlights their element (the others restore the colours).
bool esNodoDeElemento(int imagen);
// A node whose scene element is missing is corrupt: true for the surfaces, which are then
// taken out of their parent.
bool eliminarSiCorrupto(int imagen);

// What a menu item asks the editor to do.
enum class Comando {
    ninguno, marcar, editar, eliminar, eliminarMuros, ocultar, mostrarPlanta, ocultarPlanta, mostrarEspacio,
    ocultarEspacio, mostrarNormal, espacioMultiplicado, acondicionado, noAcondicionado, noHabitable,
    listarCondiciones, cambiarAExterior, cambiarAInterior, cambiarACubierta, cambiarATerreno, cambiarAMedianera,
    cambiarATrombe, triangular,
};

struct Item {
    std::string caption;
    Comando comando = Comando::ninguno;
    int imagen = sinImagen;
    bool marcado = false, habilitado = true, visible = true;
    std::vector<Item> hijos;
};

// What the menu of a space and of a bridge line read besides the scene kind.
struct ContextoMenu {
    int edicion = 0;
    bool terciario = false;   // the building's "Tipo edificio"
    std::string tipoEspacio, condicionEspacio;
    int multiplicado = 0;
    // The project's operating conditions by space type (demand edition only).
    std::map<std::string, std::vector<std::string>> condiciones;
    double longitud = 0, longitudTotal = 0;   // a bridge line's own and its kind's
};

// The header item (its caption, picture and the commands under it).
struct Menu {
    Item cabecera;
};

// The menu of the scene element of kind `tipoEscena` whose floor, space and own names are
// given.
Menu componerMenu(int tipoEscena, const std::string& planta, const std::string& espacio, const std::string& elemento,
                  const ContextoMenu& contexto);

}  // namespace arbol
