#pragma once

#include <string>

class Planta;

// What the small modal dialogs of both editors do with what was typed, without a window.
// A text that is no number (either decimal separator) is replaced in its box by "1.0",
// except "0." which is a number being typed.

// "Distancia Real": the grid size (m per 10-pixel cell) for a real distance over a length
// measured in bitmap pixels. False, the box refilled, when the text is no number or the
// distance is not above 0.
bool aceptarCalibracion(std::string& texto, double medida, double& tamanoCuadricula);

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

// The typed text as a number, either separator; false when it is none.
bool leerNumeroTecleado(const std::string& texto, double& valor);
