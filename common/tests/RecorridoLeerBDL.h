#pragma once

// Every operation of the keyword reader once over its text, as the robustness tests and the
// fuzz target drive it. No test framework here, so the fuzz target shares it.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/ErrorLectura.h"
#include "common/LeerBDL.h"

namespace prueba {

inline const char* const kTipos[] = {"FLOOR", "SPACE", "EXTERIOR-WALL", "INTERIOR-WALL", "ROOF",
                                     "WINDOW", "POLYGON", "TROMBE-WALL"};

// Every operation once; answers a digest so that nothing is optimised away.
inline long recorrer(LeerBDL& l, int maxCortes) {
    long suma = 0;
    float f = 0;
    int e = 0;
    std::string t;
    std::vector<float> vf;
    std::vector<int> vi;
    std::vector<std::string> vt;
    suma += l.leerReal("HEIGHT", f) + l.leerEntero("MULTIPLIER", e) + l.leerTexto("POLYGON", t);
    try {
        suma += l.leerValoresHorario("VALUES", 24, vf);
    } catch (const ErrorLectura&) {
        ++suma;
    }
    suma += l.leerListaReales("VALUES", vf) + l.leerListaEnteros("VALUES", vi) + l.leerListaTextos("LIST", vt);
    const int nv = l.contarVertices();
    std::vector<std::array<float, 2>> v2;
    std::vector<std::array<float, 3>> v3;
    l.leerVertices2D(std::min(nv, 1000), v2);
    l.leerVertices3D(std::min(nv, 1000), v3);
    suma += nv;
    for (const char* tipo : kTipos) {
        suma += l.contarRegistros(tipo);
        l.rebobinar();
        std::string nombre;
        for (int i = 0; i < maxCortes && l.leerSiguienteNombre(tipo, nombre); ++i) {
            bool encontrado = true;
            const LeerBDL r(l, tipo, "\"" + nombre + "\"", encontrado);
            suma += static_cast<long>(r.dameTexto().size());
            std::size_t ini = 0, fin = 0;
            if (l.delimitarRegistro(tipo, nombre, ini, fin)) suma += l.contarRegistrosHasta(ini, fin, "WINDOW");
            if (l.delimitarMuro(tipo, nombre, ini, fin)) suma += l.contarRegistrosHasta(ini, fin, "WINDOW");
        }
    }
    suma += l.contarEntradasLibreria("GLASS-TYPE");
    l.rebobinar();
    std::string a, b, c;
    for (int i = 0; i < maxCortes && l.leerEntradaLibreria("GLASS-TYPE", a, b, c); ++i) ++suma;
    return suma;
}

}  // namespace prueba
