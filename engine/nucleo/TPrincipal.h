#pragma once

#include "engine/nucleo/FicherosMotor.h"

#include <functional>
#include <iosfwd>
#include <string>

namespace holva {

// The engine's progress display, printed instead of drawn: the run's title and a
// progress figure from 0 to 100 that the building run advances, printed as the work
// advances. Like a window with a timer, it starts the calculation on its third tick; the
// ticks follow each other at once unless an interval is asked for (a display to watch).
class TPrincipal {
public:
    explicit TPrincipal(std::ostream& salida, int intervaloMs = 0);

    void ponFicheros(const FicherosMotor& ficheros) { ficheros_ = ficheros; }
    const FicherosMotor& dameFicheros() const { return ficheros_; }

    // Label1: the run's title.
    void ponTitulo(const std::string& titulo);
    const std::string& dameTitulo() const { return titulo_; }
    // pbBarra: position 0-100 (clamped); printed when it changes.
    void ponPosicion(int posicion);
    int damePosicion() const { return posicion_; }

    // Shows the display and runs the timer until the calculation has run once.
    void ejecutar(const std::function<void()>& calculo);
    // One timer tick: the first two only count, the third runs the calculation.
    void Timer1Timer();
    int dameContador() const { return contador_; }

private:
    std::ostream& salida_;
    int intervaloMs_;
    FicherosMotor ficheros_;
    std::string titulo_;
    int posicion_ = 0;
    int contador_ = 0;
    bool activo_ = false;
    std::function<void()> calculo_;
};

}  // namespace holva
