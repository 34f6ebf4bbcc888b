#include "engine/nucleo/TPrincipal.h"

#include <chrono>
#include <ostream>
#include <thread>

namespace holva {

TPrincipal::TPrincipal(std::ostream& salida, int intervaloMs) : salida_(salida), intervaloMs_(intervaloMs) {}

void TPrincipal::ponTitulo(const std::string& titulo) {
    titulo_ = titulo;
    if (!titulo.empty()) salida_ << titulo << std::endl;
}

void TPrincipal::ponPosicion(int posicion) {
    if (posicion < 0) posicion = 0;
    if (posicion > 100) posicion = 100;
    if (posicion == posicion_) return;
    posicion_ = posicion;
    salida_ << posicion_ << " %" << std::endl;
}

void TPrincipal::ejecutar(const std::function<void()>& calculo) {
    calculo_ = calculo;
    activo_ = true;   // FormShow enables the timer
    salida_ << "Calculando ..." << std::endl;
    while (activo_) {
        if (intervaloMs_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(intervaloMs_));
        Timer1Timer();
    }
}

void TPrincipal::Timer1Timer() {
    if (!activo_) return;
    if (contador_ < 2) {
        ++contador_;
        return;
    }
    activo_ = false;
    if (calculo_) calculo_();
}

}  // namespace holva
