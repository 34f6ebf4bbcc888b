#include "FamiliasLibreria.h"

namespace {

const FamiliaLibreria familias[] = {
    {13, "Materiales y productos", "Opacos", 9, "Mat", "Materiales y productos"},
    {12, "Cerramientos y particiones interiores", "Opacos", 19, "Cerramiento",
     "Cerramientos y particiones interiores"},
    {11, "Marcos", "Semitransparentes", 13, "Marco", "Marcos"},
    {10, "Vidrios", "Semitransparentes", 12, "Vidrio", "Vidrios"},
    {16, "Huecos y lucernarios", "Semitransparentes", 2, "Hueco", "Huecos y lucernarios"},
    {60, "Puentes t\xE9rmicos", "", 20, "Puente", "Puentes t\xE9rmicos"},
};

}  // namespace

const FamiliaLibreria* dameFamilia(int codigo) {
    for (const auto& f : familias)
        if (f.codigo == codigo) return &f;
    return nullptr;
}

const FamiliaLibreria* dameFamiliaPorRama(const std::string& rama) {
    for (const auto& f : familias)
        if (rama == f.rama) return &f;
    return nullptr;
}
