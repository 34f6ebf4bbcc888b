#include "PuertoUI.h"

#include "PuertoUIConsola.h"

#include <atomic>

namespace {

std::atomic<PuertoUI*> puertoInstalado{nullptr};

PuertoUIConsola& puertoPorDefecto() {
    static PuertoUIConsola puerto;
    return puerto;
}

}  // namespace

PuertoUI& damePuertoUI() {
    PuertoUI* puerto = puertoInstalado.load();
    return puerto ? *puerto : puertoPorDefecto();
}

void ponPuertoUI(PuertoUI* puerto) { puertoInstalado.store(puerto); }

PuertoUI* damePuertoUIInstalado() { return puertoInstalado.load(); }
