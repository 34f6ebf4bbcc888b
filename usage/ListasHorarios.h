#pragma once

#include "library/ListasPorTipo.h"

// The name of the schedule list of a kind: the standard list (0, 1), the user's (2) and
// the program's (3); null for any other kind.
inline const char* nombreListaHorarios(unsigned char tipoLista) {
    switch (tipoLista) {
    case 0: case 1: return "ListaEstandar";
    case 2: return "ListaUsuario";
    case 3: return "ListaPrograma";
    default: return nullptr;
    }
}

// The process's list of a kind, made on first use under `nombre`; null when the kind
// has no name.
template <class Lista>
Lista* listaDelProceso(unsigned char tipoLista, const char* nombre) {
    return nombre ? ListasPorTipo<Lista>::delProceso().dameOCrear(tipoLista, nombre, tipoLista) : nullptr;
}
