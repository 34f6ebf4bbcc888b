#pragma once

#include "Vista.h"

class DatosGenerales;

// The general data dialog: space height and orientation of the building, with name,
// locality, day and month carried in hidden controls. The building's day, month,
// locality and angle are taken in before the dialog; day and month go back to the
// building on acceptance.
class VistaDatosGenerales : public Vista {
public:
    VistaDatosGenerales(DatosGenerales& datos, Formulario& formulario);

    void mostrar() override;
    void actualizarFormulario() override;
    bool aceptar() override;
    // The spaces' height and the building's orientation hold numbers.
    bool comprobarCajas() override;
    // Always closes; sets the change flag only when every value was accepted.
    void pulsarAceptar() override;

    // The locality of the project description, selected before acceptance when listed.
    void ponLocalidadProyecto(const std::string& localidad) { localidadProyecto = localidad; }

private:
    void traducirTextos();
    void tomarDelEdificio(const std::string& clave);

    DatosGenerales& datos;
    ListaTextos localidades;
    std::string localidadProyecto;
};
