#pragma once

// What the getters of a model object answer for one property name.

#include <ostream>
#include <string>

#include "common/ObjetoBase.h"

namespace prueba {

// A getter that does not answer leaves its starting value: "-", -1, kSinEstado.
struct Respuestas {
    static constexpr Estado kSinEstado = 0x123456;
    std::string texto = "-";
    float real = -1;
    int entero = -1;
    Estado estado = kSinEstado;

    bool operator==(const Respuestas&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Respuestas& r) {
    return os << "{\"" << r.texto << "\", " << r.real << ", " << r.entero << ", 0x" << std::hex << r.estado
              << std::dec << "}";
}

inline Respuestas preguntar(ObjetoBase& objeto, const std::string& nombre) {
    Respuestas r;
    objeto.dameTexto(nombre, r.texto);
    objeto.dameReal(nombre, r.real);
    objeto.dameEntero(nombre, r.entero);
    objeto.dameEstado(nombre, r.estado);
    return r;
}

}  // namespace prueba
