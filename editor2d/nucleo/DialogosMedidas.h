#pragma once

#include <optional>
#include <string>

class Planta;

// What the small modal dialogs of both editors do with what was typed, without a window.
// A text that is no number (either decimal separator) is replaced in its box by "1.0",
// except "0." which is a number being typed.

// A number typed in one of these dialogs, with either decimal separator; none when the
// text is no finite number.
std::optional<float> leerNumeroDialogo(const std::string& texto);
// What a box that is no number shows afterwards: "1.0", except "0." stays as typed.
std::string textoTrasRechazo(const std::string& texto);

// "Distancia Real": the result is 0.1 x the real distance over the length measured on the
// plan. False, the box refilled, when the text is no number; also when the distance or
// the length is not above 0 (the result would be zero or infinite).
bool aceptarCalibracion(std::string& texto, double medida, double& resultado);
// The plan editor's grid size (m a 10-pixel cell) from the calibration's result over a
// length in bitmap pixels.
double tamanoCuadriculaCalibrado(double resultado);

// "Cota": the first box is written before the second is read, so a bad second box keeps
// the first level. True when both were numbers.
bool aceptarCotas(std::string& texto1, std::string& texto2, float& cota1, float& cota2);

// "Altura de la Planta": a box that is no number is refilled with the floor's value, then
// both go through the floor's own setters. Always closes.
void aceptarAlturaPlanta(Planta& planta, std::string& textoPlanta, std::string& textoEspacios);

// "Nombre": an empty box keeps the dialog open; otherwise the caller's text becomes it.
bool aceptarNombre(const std::string& texto, std::string& resultado);

// The height and level boxes of the floor dialog: a key is refused, while nothing is
// selected, once the text holds two decimals after its first '.' (or, without one, after
// its first ','). Backspace is always taken.
bool teclaDecimalPermitida(const std::string& texto, bool haySeleccion, char tecla);
