#include "bdSombras.h"

bdSombras* dameBdSombras() { return bdSombras::dameUnica(); }

std::unique_ptr<ObjetoBase> bdSombras::eliminarHijo(ObjetoBase* hijo) {
    if (!hijo) return nullptr;
    return Contenedor::eliminarHijo(hijo);
}
