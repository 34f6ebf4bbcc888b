#pragma once

#include <string>

#include "Muro.h"
#include "common/TablaPropiedades.h"

// A wall kind with named properties of its own on top of those of every surface: each
// name is looked up in the kind's table (`Pared::propiedades()`) first, then in the wall's.
template <class Pared>
class MuroConPropiedades : public Muro {
public:
    using Muro::Muro;

    void dameTexto(const std::string& propiedad, std::string& valor) override {
        if (!Pared::propiedades().dameTexto(propia(), propiedad, valor)) Muro::dameTexto(propiedad, valor);
    }
    void dameReal(const std::string& propiedad, float& valor) override {
        if (!Pared::propiedades().dameReal(propia(), propiedad, valor)) Muro::dameReal(propiedad, valor);
    }
    void dameEstado(const std::string& propiedad, Estado& estado) override {
        if (!Pared::propiedades().dameEstado(propia(), propiedad, estado)) Muro::dameEstado(propiedad, estado);
    }
    void ponTexto(const std::string& propiedad, const std::string& valor) override {
        if (!Pared::propiedades().ponTexto(propia(), propiedad, valor)) Muro::ponTexto(propiedad, valor);
    }

private:
    Pared& propia() { return static_cast<Pared&>(*this); }
};
