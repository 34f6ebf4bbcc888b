#pragma once

#include <string>
#include <vector>

namespace holva {

class AirRadiator;
class Elemento;
class Global2;
class Pdec;

// ZONAL-ZONE-METHOD codes of a direct-method zone.
enum MetodoZona : int {
    metodoZonal = 0,
    metodoFullyMixedFreeCooling = 1,
    metodoFullyMixedPdec = 2,
    metodoSistemaIdealPdec = 3,
    metodoFullyMixed = 4,
    metodoSistemaIdeal = 5,
    metodoFullyMixedAirRadiator = 6,
    metodoSistemaIdealAirRadiator = 7,
};

// The passive-cooling devices a direct-method zone takes from its elements: the
// downdraught cooler of the last element carrying one, the air radiator of the first.
struct DispositivosZona {
    const Pdec* pdec = nullptr;
    AirRadiator* radiadorAire = nullptr;
};

// The devices of zone `zona` for its method. A cooler method without a cooler, or an
// air-radiator method without a radiator, has no device values: an input error naming
// the zone (exit 3).
DispositivosZona buscarDispositivosZona(Global2& global, const std::string& zona, int metodo,
                                        const std::vector<Elemento*>& elementos);

}  // namespace holva
