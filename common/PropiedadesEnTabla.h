#pragma once

#include <string>

#include "common/ObjetoBase.h"
#include "common/TablaPropiedades.h"

// A class whose named properties are the rows of its property table (T::propiedades()),
// on top of those its base answers: each getter asks the table first, then the base.
template <class T, class Base>
class PropiedadesEnTabla : public Base {
public:
    using Base::Base;

    void dameTexto(const std::string& propiedad, std::string& valor) override {
        if (!T::propiedades().dameTexto(propio(), propiedad, valor)) Base::dameTexto(propiedad, valor);
    }
    void dameReal(const std::string& propiedad, float& valor) override {
        if (!T::propiedades().dameReal(propio(), propiedad, valor)) Base::dameReal(propiedad, valor);
    }
    void dameEntero(const std::string& propiedad, int& valor) override {
        if (!T::propiedades().dameEntero(propio(), propiedad, valor)) Base::dameEntero(propiedad, valor);
    }
    void dameEstado(const std::string& propiedad, Estado& estado) override {
        if (!T::propiedades().dameEstado(propio(), propiedad, estado)) Base::dameEstado(propiedad, estado);
    }
    void dameBooleano(const std::string& propiedad, unsigned char& valor) override {
        if (!T::propiedades().dameBooleano(propio(), propiedad, valor)) Base::dameBooleano(propiedad, valor);
    }

    // The range a typed number of the property must fall in, from the table or else the
    // base's; false for a property without one.
    static bool dameRango(const std::string& propiedad, float& minimo, float& maximo) {
        if (T::propiedades().dameRango(propiedad, minimo, maximo)) return true;
        if constexpr (requires { Base::dameRango(propiedad, minimo, maximo); })
            return Base::dameRango(propiedad, minimo, maximo);
        return false;
    }

protected:
    T& propio() { return static_cast<T&>(*this); }
};
