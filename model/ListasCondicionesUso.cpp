/*
 * Answers the spaces' requests from the instances of bdCondicionOperacion and bdHorariosAnuales,
 * giving null for any kind but 0 and 3 before an instance is asked for.
 */
#include "ListasCondicionesUso.h"

#include "platform/ContextoProceso.h"
#include "usage/bdCondicionOperacion.h"
#include "usage/bdHorariosAnuales.h"

Contenedor* ListasCondicionesUso::dameCondiciones(int tipoLista) {
    if (tipoLista != 0 && tipoLista != 3) return nullptr;
    bdCondicionOperacion* l = bdCondicionOperacion::dameInstancia(static_cast<unsigned char>(tipoLista));
    // Only kind 0 must be loaded; the project's list is returned whatever its state.
    if (tipoLista == 0 && l && !l->estaCargada()) return nullptr;
    return l;
}

Contenedor* ListasCondicionesUso::dameHorariosAnuales(int tipoLista) {
    if (tipoLista != 0 && tipoLista != 3) return nullptr;
    return bdHorariosAnuales::dameInstancia(static_cast<unsigned char>(tipoLista));
}

void ListasCondicionesUso::anotarUsada(const std::string& nombreCondicion) {
    if (bdCondicionOperacion* l = bdCondicionOperacion::dameInstancia(0)) l->anotarUsada(nombreCondicion);
}

ListasCondicionesUso& dameListasCondicionesUso() { return ContextoProceso::actual().dame<ListasCondicionesUso>(); }
