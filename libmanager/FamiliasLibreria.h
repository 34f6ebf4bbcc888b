#pragma once

#include <string>

// The six families of a construction library as the library windows show them.
struct FamiliaLibreria {
    int codigo;                // type code of the entries
    const char* rama;          // caption of the family's tree node
    const char* clase;         // caption of the level-1 node above it (empty for bridges)
    int imagen;                // image of the entry nodes
    const char* prefijo;       // prefix of new entry names
    const char* tituloCopia;   // family caption of the entry-picking dialog
};

// Image numbers of the tree's image list.
namespace imagenArbol {
constexpr int carpetaAbierta = 7;
constexpr int carpetaCerrada = 8;
constexpr int libreria = 15;
}  // namespace imagenArbol

// The family of a type code (10, 11, 12, 13, 16, 60), or null.
const FamiliaLibreria* dameFamilia(int codigo);
// The family whose branch caption is that text, or null.
const FamiliaLibreria* dameFamiliaPorRama(const std::string& rama);
