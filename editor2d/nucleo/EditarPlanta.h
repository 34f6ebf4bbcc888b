#pragma once

#include "Formulario.h"
#include "Vista.h"

class Planta;

// The floor properties dialog's logic: identity shown; level, height and multiplier edited.
// Acceptance writes them, recomputes the floor's geometry and sets the project's change
// flag (a box left as shown keeps the stored value); a box that holds no number of its
// range is refused and the dialog stays open. A new level or height carries the spaces as
// high as the floor, splits their outside walls again at ground level and derives the
// slabs of the floor and its neighbours again.
class EditarPlanta {
public:
    EditarPlanta(Planta& planta, Formulario& formulario);

    void rellenarFormulario();
    void pulsarAceptar();
    void pulsarCancelar();

private:
    Planta& planta;            // not owned
    Formulario& formulario;    // not owned
    NumerosMostrados mostrados;
};
