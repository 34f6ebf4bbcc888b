#pragma once

#include "Vista.h"

class Espacio;

// The space dialog: kind, operating condition, multiplier, pillars, how entering sun is
// shared, the indoor humidity regime, lighting and air changes; height, area and volume
// shown. Which kinds and conditions are offered depends on the edition and on whether
// the building is tertiary.
class VistaEspacio : public Vista {
public:
    VistaEspacio(Espacio& espacio, Formulario& formulario);

    void actualizarFormulario() override;
    void prepararFormulario() override;
    bool aceptar() override;
    // The number boxes shown and taken hold numbers of their properties' ranges.
    bool comprobarCajas() override;
    // A rejection leaves the form open as typed; otherwise the change flag and close.
    void pulsarAceptar() override;

    ListaTextos listarTiposEspacio() const;
    ListaTextos listarCondiciones(const std::string& tipoEspacio) const;

private:
    bool terciario() const { return tipoEdificio == "Terciario"; }
    void rellenarRenovaciones();
    void rellenarMedidas();
    void aceptarRegimen();

    Espacio& espacio;
    std::string tipoEdificio;
    // The radiation button checked when the form was filled: left so, the stored word
    // (which may be none of the buttons') stays.
    std::string radiacionMostrada;
};
