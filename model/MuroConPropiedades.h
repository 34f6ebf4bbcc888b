#pragma once

#include <string>

#include "Muro.h"
#include "common/PropiedadesEnTabla.h"

// A wall kind with named properties of its own on top of those of every surface: each
// name is looked up in the kind's table (`Pared::propiedades()`) first, then in the wall's,
// typed values too.
template <class Pared>
class MuroConPropiedades : public PropiedadesEnTabla<Pared, Muro> {
public:
    using PropiedadesEnTabla<Pared, Muro>::PropiedadesEnTabla;

    void ponTexto(const std::string& propiedad, const std::string& valor) override {
        if (!Pared::propiedades().ponTexto(this->propio(), propiedad, valor)) Muro::ponTexto(propiedad, valor);
    }
};
