#include "bdLineas.h"

bdLineas* dameBdLineas() { return bdLineas::dameUnica(); }

std::unique_ptr<ObjetoBase> bdLineas::eliminarHijo(ObjetoBase* hijo) {
    if (hijo) Contenedor::eliminarHijo(hijo).reset();
    return nullptr;
}
