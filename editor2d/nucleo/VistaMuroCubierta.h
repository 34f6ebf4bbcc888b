#pragma once

#include "VistaPared.h"

class Contenedor;
class MuroCubierta;

// The dialog of a roof or singular element: its closure and the grid of its openings
// (hidden for roofs named "Techo").
class VistaMuroCubierta : public VistaPared {
public:
    VistaMuroCubierta(MuroCubierta& elemento, Formulario& formulario);

    void actualizarFormulario() override;
    void prepararFormulario() override;
    bool aceptar() override;

private:
    void traducirTextos();

    Contenedor* cerramientos;   // project closure list; not owned
};
