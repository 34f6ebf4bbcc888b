#pragma once

#include <map>
#include <string>
#include <utility>

#include "Vista.h"

class Ventana;

// The opening dialog: name, opening type, placement, seasonal correctors, overhang and
// fins, louvres. "Aceptar" applies every value through the opening's setters and places
// the opening again; "Cancelar" leaves it untouched.
class VistaVentana : public Vista {
public:
    VistaVentana(Ventana& ventana, Formulario& formulario);

    void actualizarFormulario() override;
    // The louvre picture of the position checked.
    void prepararFormulario() override;
    bool aceptar() override;
    // The number boxes shown hold numbers of their properties' ranges and the opening lies on its wall.
    bool comprobarCajas() override;
    // Unless a box is refused, always closes after applying, and sets the project's change flag.
    void pulsarAceptar() override;
    // "Animación": the opening's solar view with the values it holds, not those typed
    // and not yet accepted.
    void abrirAnimacion();

private:
    // The text a number box gives its property: while it still shows the value as filled in
    // (to the centimetre), the value as stored, so "Aceptar" moves nothing left untouched.
    std::string textoAGuardar(const std::string& control) const;

    Ventana& ventana;
    std::map<std::string, std::pair<std::string, std::string>> mostrados;   // box: shown, stored
};
