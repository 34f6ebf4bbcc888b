#pragma once

#include <string>
#include <vector>

class Formulario;

// A number box of a form and the caption of its field, which the message names.
struct CajaNumero {
    std::string control;
    std::string campo;
};

// The boxes checked in order before anything is written: true when each holds a number
// (either decimal separator); else the first that does not is told through the UI port
// ("Ancho: \"abc\" no es un n\xFAmero"), turned red, and false. The ranges stay with the
// model's setters, whose state colours mark the values they refuse.
bool comprobarNumeros(Formulario& formulario, const std::vector<CajaNumero>& cajas);

// One text of a field: true when it is a number; else the user is told, as above, and false.
bool comprobarNumero(const std::string& campo, const std::string& texto);

// The box's text as a number (either decimal separator); 0 when it is none.
double leerNumeroCaja(const Formulario& formulario, const std::string& control);
