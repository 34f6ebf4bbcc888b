#pragma once

#include <string>

#include "common/Contenedor.h"

// Base of the correction factors (performance curves and behaviour tables): for which
// equipment class and which of its properties the factor is made, and whether a project
// equipment names it.
class FactCorreccion : public Contenedor {
public:
    explicit FactCorreccion(const std::string& nombre);

    // True when an equipment of the project equipment list names this factor.
    bool estaEnUso() override;

    const std::string& dameTipoObjeto() const { return tipoObjeto; }
    const std::string& dameTipoPropiedad() const { return tipoPropiedad; }

protected:
    std::string tipoObjeto;      // equipment class name, such as "EQ_Caldera"
    std::string tipoPropiedad;   // code of the corrected property, such as "cap_T"
};
