/*
 * Hands out increasing numbers from one counter held in the process context.
 */
#include "CodigoUnico.h"

#include "platform/ContextoProceso.h"

namespace {
struct ContadorCodigos {
    int ultimo = 0;
};
}  // namespace

int dameCodigoUnico() { return ++ContextoProceso::actual().dame<ContadorCodigos>().ultimo; }
