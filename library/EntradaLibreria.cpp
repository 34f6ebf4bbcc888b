#include "EntradaLibreria.h"

bool EntradaLibreria::ponNombreTecleado(const std::string& texto) {
    if (!validarNombre(texto)) {
        estadoNombre = clRed;
        return false;
    }
    estadoNombre = clBlack;
    if (!(padre && padre->tieneNombre(texto))) cambiarNombre(texto);
    return true;
}
