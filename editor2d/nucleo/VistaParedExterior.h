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
    // "Inclinaci\xF3n", where the edition shows it, holds a number.
    bool comprobarCajas() override;

private:
    void traducirTextos();
    // The edition shows and takes the wall's tilt.
    static bool conInclinacion();
    // A roof: a surface on its space's top, or one tilted to face up (the dialog says so).
    bool esCubierta();

    ParedExterior& pared;
    Contenedor* cerramientos;   // project closure list; not owned
};
