#pragma once

#include "common/LeerBDL.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

// Small helpers of the engine's tests.
inline std::string leerFicheroPrueba(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

inline void escribirFicheroPrueba(const std::string& ruta, const std::string& texto) {
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f << texto;
}

inline std::string defectosPrueba() { return leerFicheroPrueba(std::string(ZENDA_TEST_DATA) + "/defectos.inp"); }

// The test defaults with one line removed (the line that starts with `clave`).
inline std::string defectosSin(const std::string& clave) {
    std::string t = defectosPrueba();
    size_t p = t.find("\n" + clave);
    if (p == std::string::npos) return t;
    size_t fin = t.find('\n', p + 1);
    return t.erase(p, fin - p);
}

// The test defaults with the value of a line changed.
inline std::string defectosCon(const std::string& clave, const std::string& valor) {
    std::string t = defectosSin(clave);
    return t + clave + " = " + valor + "\n";
}

// The lines of a text, without their line ends.
inline std::vector<std::string> lineasTexto(const std::string& texto) {
    std::vector<std::string> v;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
}

// The numbers of a line of comma-separated fields; fields that are no number are skipped.
inline std::vector<double> numerosLinea(const std::string& linea) {
    std::vector<double> v;
    std::istringstream in(linea);
    for (std::string campo; std::getline(in, campo, ',');) {
        char* fin = nullptr;
        const double x = std::strtod(campo.c_str(), &fin);
        if (fin != campo.c_str()) v.push_back(x);
    }
    return v;
}
