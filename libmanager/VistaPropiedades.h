#pragma once

#include <string>
#include <vector>

#include "common/ObjetoBase.h"

// The editors of glazings, frames, opening types and thermal-bridge types: each a short
// list of named properties shown as texts and stored back through the entry's setters.
class VistaPropiedades {
public:
    // One box of a page: its caption, the entry's property and, for a choice, the family
    // whose names it offers (0 for a typed value, `casilla` for a yes/no box: "1"/"0").
    static constexpr int casilla = -1;

    struct Campo {
        const char* titulo;
        const char* propiedad;
        int lista;
    };

    // The boxes of a family's page (10, 11, 16, 60); empty for any other code.
    static const std::vector<Campo>& dameCampos(int codigo);
    // The entry's texts, box by box.
    static ListaTextos mostrar(ObjetoBase& entrada, int codigo);
    // Stores the boxes' texts (the setters check ranges and report).
    static void aceptar(ObjetoBase& entrada, int codigo, const ListaTextos& valores);
};
