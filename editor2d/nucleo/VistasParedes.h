#pragma once

#include "Vista.h"

class Contenedor;
class Idioma;
class ParedContactoTerreno;
class ParedInterior;
class ParedTrombe;

// The interior partition dialog: closure and partition kind (two words).
class VistaParedInterior : public Vista {
public:
    VistaParedInterior(ParedInterior& pared, Formulario& formulario);
    void actualizarFormulario() override;
    bool aceptar() override;

private:
    Contenedor* cerramientos;   // not owned
};

// The ground-contact wall dialog: closure; the depth and a picture are shown only.
class VistaParedContactoTerreno : public Vista {
public:
    VistaParedContactoTerreno(ParedContactoTerreno& pared, Formulario& formulario);
    void actualizarFormulario() override;
    bool aceptar() override;
    // Closes on acceptance, then refills (the order the dialog keeps).
    void pulsarAceptar() override;

private:
    Contenedor* cerramientos;   // not owned
    Idioma* idioma;             // not owned
};

// The Trombe wall dialog: closure, glazing, kind (with its picture) and air flow.
class VistaParedTrombe : public Vista {
public:
    VistaParedTrombe(ParedTrombe& pared, Formulario& formulario);
    void actualizarFormulario() override;
    void prepararFormulario() override;
    bool aceptar() override;
    bool comprobarCajas() override;

private:
    Contenedor* cerramientos;   // not owned
};
