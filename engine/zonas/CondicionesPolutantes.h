#pragma once

#include <memory>
#include <string>
#include <vector>

class LeerBDL;

namespace holva {

class Global2;

// The pollutants of the zonal airflow model, from the first POLLUTANT-CONDITIONS record:
// per pollutant its name (quoted), outdoor-air and jet concentrations, molecular mass
// and diffusivity in air.
class CondicionesPolutantes {
public:
    CondicionesPolutantes(const LeerBDL& registro, const std::string& nombre);
    // The first POLLUTANT-CONDITIONS record of the description, null when it has none.
    static std::unique_ptr<CondicionesPolutantes> leerPrimera(LeerBDL& descripcion, Global2& global);

    std::string nombre;
    std::vector<std::string> polutantes;
    std::vector<float> concentracionExterior, concentracionChorro, masaMolecular, difusividad;

    int dameNumPolutantes() const { return int(polutantes.size()); }
};

}  // namespace holva
