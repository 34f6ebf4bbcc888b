#pragma once

#include <string>
#include <vector>

// The "Elementos Visibles" switches of the 3D editor: one flag per kind of element, the
// caption its menu item shows, and the scene types a switch shows or hides. The window
// applies the answers to its scene.
class VisibilidadEditor {
public:
    enum Clase {
        plantas, espacios, murosInteriores, murosExteriores, murosTerreno, cubiertas, ventanas,
        protecciones, objetosLejanos, malla, numeroClases
    };

    struct Cambio {
        bool visible;               // the flag after the switch
        std::vector<int> tipos;     // scene types to show (visible) or hide; empty for the wire frame
        std::string caption;        // the item's new caption
    };

    // Every flag starts at 1 (shown).
    Cambio alternar(Clase clase);
    bool esVisible(Clase clase) const { return visibles_[clase]; }
    std::string dameCaption(Clase clase) const;
    const std::vector<int>& dameTipos(Clase clase) const;
    // "Mostrar Todo": floors, spaces, closures, windows and roofs back to shown; the other
    // switches stay as they are.
    void mostrarTodo();

private:
    bool visibles_[numeroClases] = {true, true, true, true, true, true, true, true, true, true};
};
