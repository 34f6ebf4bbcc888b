#pragma once

#include <string>
#include <vector>

#include "common/ObjetoBase.h"

class GestorBD;

// An entry that a copy created in the target library.
struct EntradaCopiada {
    int codigo;
    std::string grupo;
    std::string nombre;
};

// Copies the named entries of one family from `origen` into `destino` together with what
// they need: a closure brings the materials of its layers, an opening type its frame and
// glazing. Entries the target already has are left as they are; names the source lacks
// are skipped. Answers what was created, dependencies before the entry that needs them.
std::vector<EntradaCopiada> copiarEntradas(const ListaTextos& nombres, int codigo, GestorBD& origen,
                                           GestorBD& destino);
