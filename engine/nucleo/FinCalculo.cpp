#include "engine/nucleo/FinCalculo.h"

namespace holva {

FinCalculo::FinCalculo(int codigo, const std::string& mensaje, bool registrado)
    : std::runtime_error(mensaje), codigo_(codigo), registrado_(registrado) {}

}  // namespace holva
