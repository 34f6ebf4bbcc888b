/*
 * Keeps one scene slot per process context: installing swaps a pointer that is not owned, and a
 * null pointer falls back to the null scene stored beside it.
 */
#include "PuertoEscena.h"

#include "EscenaNula.h"
#include "platform/ContextoProceso.h"

namespace {

struct EscenaDelProceso {
    EscenaNula nula;
    PuertoEscena* instalada = nullptr;
};

EscenaDelProceso& escena() { return ContextoProceso::actual().dame<EscenaDelProceso>(); }

}  // namespace

PuertoEscena& damePuertoEscena() {
    EscenaDelProceso& e = escena();
    return e.instalada ? *e.instalada : e.nula;
}

void ponPuertoEscena(PuertoEscena* instalada) { escena().instalada = instalada; }
