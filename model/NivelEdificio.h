#pragma once

#include <string>

#include "common/Contenedor.h"

// A level of the building's tree that sums what its children hold: the building (its
// floors) and a floor (its spaces). Area and the used marks go through every child; how
// the lighting figures add up is each level's own.
class NivelEdificio : public Contenedor {
public:
    explicit NivelEdificio(const std::string& nombre) : Contenedor(nombre) {}

    double dameArea() override;
    void dameEmisionesIluminacion(float& emisiones, float& emisionesReferencia) override;
    void dameConsumoIluminacion(float& consumo, float& consumoReferencia) override;
    void marcarUtilizados() override;

protected:
    // One of a child's lighting pairs: the figure and its reference.
    using ParIluminacion = void (ObjetoBase::*)(float& valor, float& referencia);
    virtual void sumarIluminacion(ParIluminacion dame, float& valor, float& referencia) = 0;
};
