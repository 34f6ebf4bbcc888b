#include "engine/nucleo/EtapaEdificio.h"

namespace holva {

namespace {
EtapaEdificio::Fabrica& fabricaActual() {
    static EtapaEdificio::Fabrica fabrica;
    return fabrica;
}
}  // namespace

void EtapaEdificio::ponFabrica(Fabrica fabrica) { fabricaActual() = std::move(fabrica); }

std::unique_ptr<EtapaEdificio> EtapaEdificio::crear() {
    return fabricaActual() ? fabricaActual()() : nullptr;
}

}  // namespace holva
