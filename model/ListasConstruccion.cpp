/*
 * Holds one pointer to the construction lists and forwards the shorthands through it, testing it
 * on each call so that callers get null while nothing is installed. The pointer is borrowed, so it
 * must be removed with nullptr before its object is destroyed.
 */
#include "ListasConstruccion.h"

namespace {
ListasConstruccion* listasEnUso = nullptr;
}

ListasConstruccion* dameListasConstruccion() { return listasEnUso; }
void ponListasConstruccion(ListasConstruccion* listas) { listasEnUso = listas; }

Contenedor* dameListaCerramientos(int t) { return listasEnUso ? listasEnUso->dameCerramientos(t) : nullptr; }
Contenedor* dameListaHuecos(int t) { return listasEnUso ? listasEnUso->dameHuecos(t) : nullptr; }
Contenedor* dameListaAcristalamientos(int t) {
    return listasEnUso ? listasEnUso->dameAcristalamientos(t) : nullptr;
}
Contenedor* dameListaMarcos(int t) { return listasEnUso ? listasEnUso->dameMarcos(t) : nullptr; }
Contenedor* dameListaPuentesTermicos(int t) {
    return listasEnUso ? listasEnUso->damePuentesTermicos(t) : nullptr;
}
