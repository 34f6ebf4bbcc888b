#pragma once

#include "engine/elementos/Elemento.h"
#include "engine/zonas/ComunDispositivos.h"

#include <string>
#include <vector>

namespace holva {

// The devices of a wall record: a roof pond (ROOFPOND, with the zones whose cooling
// panels return water to it or its own night radiator), a downdraught evaporative tower
// (PDEC) and a night air radiator (AIR-RADIATOR). Missing records, a pond without DEPTH
// and a CP-NEXT-TO naming no zone are input errors naming them (exit 3).
class DispositivosMuro : public FabricaDispositivos {
public:
    // `nombresZonas`: the building's zone names, unquoted, by zone index.
    DispositivosMuro(const EntornoDispositivos& entorno, std::vector<std::string> nombresZonas);

    void crear(Elemento& muro, const LeerBDL& origen, const LeerBDL& registro, bool estanque,
               const std::vector<int>* zonasEstanque) override;

private:
    void crearEstanque(Elemento& muro, const LeerBDL& origen, const std::string& nombre,
                       const std::vector<int>* zonasEstanque);
    std::vector<int> zonasDe(const LeerBDL& estanque) const;

    const EntornoDispositivos& entorno_;
    std::vector<std::string> nombresZonas_;
};

}  // namespace holva
