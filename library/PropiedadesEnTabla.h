#pragma once

#include <string>

#include "common/ObjetoBase.h"
#include "common/TablaPropiedades.h"

// A library class whose named properties are the rows of its property table
// (T::propiedades()): the getters answer through the table, and a name that is no row of
// the kind asked leaves the output untouched. Setters stay with the class, which checks
// typed names and marks used entries its own way.
template <class T, class Base>
class PropiedadesEnTabla : public Base {
public:
    using Base::Base;

    void dameTexto(const std::string& propiedad, std::string& valor) override {
        T::propiedades().dameTexto(propio(), propiedad, valor);
    }
    void dameReal(const std::string& propiedad, float& valor) override {
        T::propiedades().dameReal(propio(), propiedad, valor);
    }
    void dameEstado(const std::string& propiedad, Estado& estado) override {
        T::propiedades().dameEstado(propio(), propiedad, estado);
    }
    void dameBooleano(const std::string& propiedad, unsigned char& valor) override {
        T::propiedades().dameBooleano(propio(), propiedad, valor);
    }

private:
    const T& propio() const { return static_cast<const T&>(*this); }
};
