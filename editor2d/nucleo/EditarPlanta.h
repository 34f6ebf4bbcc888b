#pragma once

#include "Formulario.h"
#include "Vista.h"

class Planta;

// The floor properties dialog's logic: identity and level shown, the multiplier edited.
// Acceptance writes level, height and multiplier, recomputes the floor's geometry and
// sets the project's change flag, whatever the setters made of the texts (a box left as
// shown keeps the stored value); a multiplier
// that is no number is refused and the dialog stays open.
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
