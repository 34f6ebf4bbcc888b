/*
 * Keeps the installed lists as a borrowed pointer in the process context; reader and setter share
 * the slot that listasInstaladas returns by reference.
 */
#include "ListasCondiciones.h"

#include "platform/ContextoProceso.h"

namespace {
struct ListasInstaladas {
    ListasCondiciones* listas = nullptr;
};

ListasCondiciones*& listasInstaladas() { return ContextoProceso::actual().dame<ListasInstaladas>().listas; }
}  // namespace

ListasCondiciones* dameListasCondiciones() { return listasInstaladas(); }
void ponListasCondiciones(ListasCondiciones* listas) { listasInstaladas() = listas; }
