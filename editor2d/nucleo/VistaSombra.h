#pragma once

#include "Vista.h"

class ElementoSombra;

// The dialog of a remote obstacle or of a building shade: name, base corner, height,
// width, tilt and azimuth ("0.00", coloured by their states), with the optical data in
// hidden boxes. "Aceptar" applies every box through the element's own range checks (a
// refused value takes its fallback, turns red and is reported) and closes; "Cancelar"
// closes without writing.
class VistaSombra : public Vista {
public:
    VistaSombra(ElementoSombra& sombra, Formulario& formulario);

    // Highlights the element's polygon in the scene, then fills and shows the form.
    void mostrar() override;
    void actualizarFormulario() override;
    bool aceptar() override;
    // The position, size and orientation boxes hold numbers; a building shade's X may
    // also be empty.
    bool comprobarCajas() override;
    void pulsarAceptar() override;

private:
    ElementoSombra& sombra;
};
