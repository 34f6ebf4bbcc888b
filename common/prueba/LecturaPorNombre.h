#pragma once

// What every getter of an object answers for one property name. A getter that does not
// answer leaves the starting value the caller gives it.
#include <cstdio>
#include <ostream>
#include <string>

#include "common/ObjetoBase.h"

namespace prueba {

struct Respuestas {
    static constexpr Estado kSinEstado = 0x123456;
    std::string texto = "-";
    float real = -1;
    int entero = -1;
    Estado estado = kSinEstado;
    unsigned char booleano = 0xEE;

    bool operator==(const Respuestas&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Respuestas& r) {
    return os << "{\"" << r.texto << "\", " << r.real << ", " << r.entero << ", 0x" << std::hex << r.estado
              << ", 0x" << static_cast<int>(r.booleano) << std::dec << "}";
}

inline Respuestas preguntar(ObjetoBase& objeto, const std::string& nombre, Respuestas r = {}) {
    objeto.dameTexto(nombre, r.texto);
    objeto.dameReal(nombre, r.real);
    objeto.dameEntero(nombre, r.entero);
    objeto.dameEstado(nombre, r.estado);
    objeto.dameBooleano(nombre, r.booleano);
    return r;
}

// The answers as one line of a golden file: text ("-" when left untouched), real, integer,
// flag and state (each its own sentinel when left untouched).
inline std::string lecturaPorNombre(ObjetoBase& objeto, const std::string& nombre) {
    const Respuestas r = preguntar(objeto, nombre, {"-", -999, -999, 12345, 99});
    char linea[256];
    std::snprintf(linea, sizeof linea, "%s | %g | %d | %d | %u", r.texto.c_str(), static_cast<double>(r.real),
                  r.entero, static_cast<int>(r.booleano), static_cast<unsigned>(r.estado));
    return linea;
}

}  // namespace prueba
