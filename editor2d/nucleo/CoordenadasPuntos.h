#pragma once

#include <functional>

#include "Formulario.h"

// The point coordinates window's logic: the next vertex typed as absolute coordinates or
// as offsets from the last point, handed to the 3D editor's vertex input in thousandths
// of a metre, rounded up.
class CoordenadasPuntos {
public:
    using EntradaVertice = std::function<void(int x, int y)>;

    CoordenadasPuntos(Formulario& formulario, EntradaVertice entrada);

    void alMostrar();
    void cambiarRelativas();
    // The point typed, as the next vertex; nothing when X or Y is no number (the user is
    // told which).
    void anadir();
    // A point picked in the 3D editor: always the base of offsets, and the next absolute
    // point too unless "Relativas" is checked.
    void ponerPuntoElegido(double x, double y);

private:
    double leer(const char* control) const;

    Formulario& formulario;   // not owned
    EntradaVertice entrada;
};
