#include "PuertoUI.h"

#include "ContextoProceso.h"
#include "PuertoUIConsola.h"

#include <atomic>

namespace {

struct PuertoDelProceso {
    std::atomic<PuertoUI*> instalado{nullptr};
};

std::atomic<PuertoUI*>& puertoInstalado() { return ContextoProceso::actual().dame<PuertoDelProceso>().instalado; }

PuertoUIConsola& puertoPorDefecto() {
    static PuertoUIConsola puerto;
    return puerto;
}

}  // namespace

PuertoUI& damePuertoUI() {
    PuertoUI* puerto = puertoInstalado().load();
    return puerto ? *puerto : puertoPorDefecto();
}

void ponPuertoUI(PuertoUI* puerto) { puertoInstalado().store(puerto); }

PuertoUI* damePuertoUIInstalado() { return puertoInstalado().load(); }
