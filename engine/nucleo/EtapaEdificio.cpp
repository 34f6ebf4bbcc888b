#include "engine/nucleo/EtapaEdificio.h"

#include "platform/ContextoProceso.h"

namespace holva {

namespace {

// The stage registered in a process context.
struct FabricaEtapa {
    EtapaEdificio::Fabrica fabrica;
};

EtapaEdificio::Fabrica& fabricaActual() { return ContextoProceso::actual().dame<FabricaEtapa>().fabrica; }

}  // namespace

void EtapaEdificio::ponFabrica(Fabrica fabrica) { fabricaActual() = std::move(fabrica); }

std::unique_ptr<EtapaEdificio> EtapaEdificio::crear() {
    const Fabrica& fabrica = fabricaActual();
    return fabrica ? fabrica() : nullptr;
}

}  // namespace holva
