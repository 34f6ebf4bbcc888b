/*
 * Turns a systems list number into its name, or nullptr for any other number, 1 included.
 */
#include "bdSistemaBase.h"

const char* bdSistemaBase::nombreDeLista(unsigned char tipoLista) {
    switch (tipoLista) {
    case 0: return "ListaSisEstandar";
    case 2: return "ListaSisUsuario";
    case 3: return "ListaSisPrograma";
    case 4: return "ListaSisReferencia";
    default: return nullptr;
    }
}
