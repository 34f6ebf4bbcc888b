#pragma once

#include <optional>
#include <string>

class Planta;
class QWidget;

// The small modal dialogs of the plan editor, each shown for one use. They stay open on
// a text that is no number (its box refilled), as their headless rules say.

// "Distancia Real": the grid size for a length measured in bitmap pixels; nothing when
// the dialog was closed without accepting.
std::optional<double> pedirCalibracion(double medida, QWidget* padre = nullptr);
// "Cota": the first and second point's levels, written in place.
void pedirCotas(float& cota1, float& cota2, QWidget* padre = nullptr);
// "Nombre": the name typed for a new element; `nombre` unchanged when the dialog was
// closed otherwise. Opening it marks the project changed.
void pedirNombre(std::string& nombre, QWidget* padre = nullptr);
// "Altura de la Planta": the floor's two heights.
void pedirAlturasPlanta(Planta& planta, QWidget* padre = nullptr);
