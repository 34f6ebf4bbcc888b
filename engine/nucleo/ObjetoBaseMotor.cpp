#include "engine/nucleo/ObjetoBaseMotor.h"

namespace holva {

ObjetoBaseMotor::ObjetoBaseMotor(const std::string& nombre) : nombre(nombre) {}
ObjetoBaseMotor::~ObjetoBaseMotor() = default;

float ObjetoBaseMotor::dameValorReal(const std::string&) const { return 0.0f; }
int ObjetoBaseMotor::dameValorEntero(const std::string&) const { return 0; }
std::string ObjetoBaseMotor::dameTexto() const { return std::string(); }

ObjetoBaseMotor* ObjetoBaseMotor::buscarPorNombre(const std::string& texto) {
    return texto == nombre ? this : nullptr;
}

ObjetoBaseMotor* ObjetoBaseMotor::buscarPorNombreCompleto(const std::string& texto) {
    return texto == nombreCompleto ? this : nullptr;
}

ObjetoBaseMotor* ObjetoBaseMotor::buscarPorIdentificador(const std::string& texto) {
    return texto == identificador ? this : nullptr;
}

}  // namespace holva
