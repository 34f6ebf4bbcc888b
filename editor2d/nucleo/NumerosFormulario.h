#pragma once

#include "common/CampoNumero.h"

#include <limits>
#include <string>
#include <utility>
#include <vector>

class Formulario;
class ObjetoBase;

// A number box of a form, the caption of its field, which the message names, and the
// range it takes (any finite number when not given).
struct CajaNumero {
    std::string control;
    std::string campo;
    double minimo = -std::numeric_limits<double>::max();
    double maximo = std::numeric_limits<double>::max();
    bool entero = false;   // a count: a fraction is refused, not rounded by the setter
};

// A box whose range is the one the setter of `propiedad` of the class T takes
// (T::dameRango), so a value the setter would replace by its default is refused first.
template <class T>
CajaNumero cajaConRango(std::string control, std::string campo, const std::string& propiedad) {
    const CampoNumero rango = campoConRango<T>(campo, propiedad);
    return {std::move(control), std::move(campo), rango.dameMinimo(), rango.dameMaximo()};
}

// A floor's height (`propiedad` "AlturaPlanta" or "AlturaEspacios") as a box takes it: the
// floor's range, but from 0.01 m, the least height two decimals keep: a floor of no height
// holds no space.
CampoNumero campoAlturaPlanta(std::string campo, const std::string& propiedad);

// The floor dialogs' "Altura de los Espacios" box, with that range.
CajaNumero cajaAlturaPlanta(std::string control);

// The boxes checked in order before anything is written: true when each holds a number
// (either decimal separator) of its range, and a whole number where the box is a count; else
// the first that does not is told through the UI port ("Ancho: \"abc\" no es un n\xFAmero",
// "Multiplicador: 200 est\xE1 fuera del intervalo de 1 a 100", "Multiplicador: \"2.5\" no es
// un n\xFAmero entero"), turned red, and false.
bool comprobarNumeros(Formulario& formulario, const std::vector<CajaNumero>& cajas);

// One text of a field: true when it is a number (of the field's range); else the user is
// told, as above, and false.
bool comprobarNumero(const std::string& campo, const std::string& texto);
bool comprobarNumero(const CampoNumero& campo, const std::string& texto);

// The box's text as a number (either decimal separator); 0 when it is none.
double leerNumeroCaja(const Formulario& formulario, const std::string& control);

// A number property's value as a text that reads back to the same value (the property's own
// text may be rounded for display); its own text when it is not a number.
std::string textoExacto(ObjetoBase& objeto, const std::string& propiedad);
