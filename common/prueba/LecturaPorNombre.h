#pragma once

// What every getter of an object answers for one property name, as one line of a golden
// file: text ("-" when left untouched), real, integer, flag and state (each its own
// sentinel when left untouched).
#include <cstdio>
#include <string>

#include "common/ObjetoBase.h"

namespace prueba {

inline std::string lecturaPorNombre(ObjetoBase& objeto, const std::string& nombre) {
    std::string texto = "-";
    float real = -999;
    int entero = -999;
    unsigned char booleano = 99;
    Estado estado = 12345;
    objeto.dameTexto(nombre, texto);
    objeto.dameReal(nombre, real);
    objeto.dameEntero(nombre, entero);
    objeto.dameBooleano(nombre, booleano);
    objeto.dameEstado(nombre, estado);
    char linea[256];
    std::snprintf(linea, sizeof linea, "%s | %g | %d | %d | %u", texto.c_str(), static_cast<double>(real), entero,
                  static_cast<int>(booleano), static_cast<unsigned>(estado));
    return linea;
}

}  // namespace prueba
