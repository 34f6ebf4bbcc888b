#include "FabricaObjetos.h"

#include <stdexcept>

#include "Contenedor.h"
#include "platform/ContextoProceso.h"

void FabricaObjetos::registrar(unsigned char codigo, Constructor constructor) {
    if (Contenedor::dameNumeracion(codigo) == Contenedor::Numeracion::ninguna)
        throw std::invalid_argument("FabricaObjetos: el c\xF3" "digo de tipo " +
                                    std::to_string(codigo) + " no tiene clase");
    clases_[codigo] = std::move(constructor);
}

void FabricaObjetos::registrarVentana(ConstructorVentana constructor) {
    ventana_ = std::move(constructor);
}

void FabricaObjetos::registrarResultado(unsigned char codigo, Constructor constructor) {
    if (codigo != 1 && codigo != 2 && codigo != 4 && codigo != 56 && codigo != 57)
        throw std::invalid_argument("FabricaObjetos: el c\xF3" "digo de resultado " +
                                    std::to_string(codigo) + " no tiene clase");
    resultados_[codigo] = std::move(constructor);
}

bool FabricaObjetos::estaRegistrado(unsigned char codigo) const {
    return clases_.count(codigo) != 0 || (codigo == 4 && ventana_);
}

std::unique_ptr<ObjetoBase> FabricaObjetos::crear(unsigned char codigo,
                                                  const std::string& nombre) const {
    auto it = clases_.find(codigo);
    if (it != clases_.end() && it->second) return it->second(nombre);
    // Windows built by code alone come from the window constructor, as from the editors.
    if (codigo == 4 && ventana_) return ventana_(nombre, 0);
    return nullptr;
}

std::unique_ptr<ObjetoBase> FabricaObjetos::crearVentana(const std::string& nombre,
                                                         unsigned char opcion) const {
    if (!ventana_) return nullptr;
    return ventana_(nombre, opcion);
}

std::unique_ptr<ObjetoBase> FabricaObjetos::crearResultado(unsigned char codigo,
                                                           const std::string& nombre) const {
    auto it = resultados_.find(codigo);
    if (it == resultados_.end() || !it->second) return nullptr;
    return it->second(nombre);
}

void FabricaObjetos::vaciar() {
    clases_.clear();
    resultados_.clear();
    ventana_ = nullptr;
}

FabricaObjetos& dameFabricaObjetos() { return ContextoProceso::actual().dame<FabricaObjetos>(); }
