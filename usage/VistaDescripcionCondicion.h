#pragma once

#include <array>
#include <string>

#include "common/ObjetoBase.h"

class DescripcionCondicion;

// The logic of the dialog that edits one internal-gain description of the library: the
// name combo picks the description, three boxes hold its latent, convective and radiant
// parts (W per person for occupancy, percent for equipment), "Guardar" stores them into
// the description shown or into a new one under the typed name.
class VistaDescripcionCondicion {
public:
    // `ocupacion`: units of occupancy (W/persona); otherwise of equipment (%).
    VistaDescripcionCondicion(DescripcionCondicion* descripcion, bool ocupacion);

    DescripcionCondicion* dameDescripcion() const { return descripcion_; }
    bool esOcupacion() const { return ocupacion_; }
    // Every description's name, in library order.
    ListaTextos dameNombres() const;
    // The three boxes of the description shown: latent, convective, radiant.
    std::array<std::string, 3> dameFracciones() const;
    // The name combo's text changed: the description of that name is shown (none when
    // the library has none). True when one is.
    bool seleccionarPorNombre(const std::string& nombre);
    // "Guardar" with the typed name and the three boxes. Answers true when the dialog
    // stays open (a rejected value, equipment parts over 100 %, a box that is no number
    // in equipment units); false when it closes, stored or cancelled.
    bool aceptar(const std::string& nombre, const std::array<std::string, 3>& fracciones);
    // Whether the last "Guardar" that closed the dialog stored the boxes (not when the
    // question about the new name was cancelled).
    bool dameGuardado() const { return guardado_; }

private:
    bool crearDescripcion(const std::string& nombre, const std::array<std::string, 3>& fracciones);
    bool aplicarFormulario(const std::string& nombre, const std::array<std::string, 3>& fracciones);

    DescripcionCondicion* descripcion_;   // none while the typed name names none
    bool ocupacion_;
    bool guardado_ = false;
};
