#pragma once

#include "VistaPared.h"

class Contenedor;
class ParedExterior;

// The exterior wall dialog: closure, tilt and the grid of the wall's openings.
class VistaParedExterior : public VistaPared {
public:
    VistaParedExterior(ParedExterior& pared, Formulario& formulario);

    void actualizarFormulario() override;
    void prepararFormulario() override;
    bool aceptar() override;

private:
    void traducirTextos();

    ParedExterior& pared;
    Contenedor* cerramientos;   // project closure list; not owned
};
