#pragma once

#include <string>
#include <vector>

#include "common/ObjetoBase.h"

class Contenedor;

// The editors of glazings, frames, opening types and thermal-bridge types: each a short
// list of named properties shown as texts and stored back through the entry's setters.
class VistaPropiedades {
public:
    // One box of a page: its caption, the entry's property and, for a choice, the family
    // whose names it offers (0 for a typed value, `casilla` for a yes/no box: "1"/"0").
    static constexpr int casilla = -1;
    // A picture: the entry's picture file name, shown from the family's picture folder.
    static constexpr int imagen = -2;
    // A climatic zone letter: "A" to "E" offered, any text kept.
    static constexpr int zona = -3;

    struct Campo {
        const char* titulo;
        const char* propiedad;
        int lista;
        bool grupos = false;            // a choice of the family's groups
        const char* grupoDe = nullptr;  // a choice of names: the property of its group box
        bool fijo = false;              // read-only on an entry that may not be changed
        // A value that may be missing: -1 is shown as an empty box, and an empty box keeps
        // the stored value and says this.
        const char* siVacio = nullptr;
        const char* unidad = nullptr;   // the unit shown after the box
        char simbolo = 0;               // the caption's letter in the Symbol font
    };

    // The boxes of a family's page (10, 11, 16, 60); empty for any other code.
    static const std::vector<Campo>& dameCampos(int codigo);
    // The entry's texts, box by box (a missing value that must be given shows empty).
    static ListaTextos mostrar(ObjetoBase& entrada, int codigo);
    // The state word of each box's property, the colour the box shows; clBlack for the
    // check box and the picture, which have none.
    static std::vector<Estado> estados(ObjetoBase& entrada, int codigo);
    // Stores the boxes' texts (the setters check ranges and report); an empty choice
    // leaves its property as it was, and so does an empty box that must be filled, after
    // saying so, and a box whose text is the one `mostrar` gives. The boxes fixed on an entry that may not be changed are not stored.
    static void aceptar(ObjetoBase& entrada, int codigo, const ListaTextos& valores);
    // Whether the entry's name and fixed boxes may be changed: a glazing marked
    // "CHANGE = NO" may not, in whichever library it is.
    static bool puedeCambiar(ObjetoBase& entrada);
    static bool editable(ObjetoBase& entrada, const Campo& campo) { return !campo.fijo || puedeCambiar(entrada); }

    // What a choice offers, sorted: the family's groups, or the names of its entries in
    // `grupo` (any group for a choice that follows no group box).
    static ListaTextos opciones(Contenedor& familia, const Campo& campo, const std::string& grupo);
    // The name a names choice keeps when its group changes: the one shown when the new
    // group has it, else the first of the group ("" for an empty group).
    static std::string nombreQueQueda(const ListaTextos& nombres, const std::string& actual);
    // The zones a thermal-bridge type offers, sorted.
    static const ListaTextos& zonas();
};
