#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "results/FicheroCargas.h"

// A window file of the peak-load run as the engine writes it: the heading, then one row per
// hour of the run, the hour and 14 values; `valor(hora, columna)` gives column 1..14.
inline std::string ficheroVentanaPunta(const std::string& nombre, double area,
                                       const std::function<double(int hora, int columna)>& valor,
                                       int horas = horaDeLaCorrida(kRegistrosPorEspacio, 0)) {
    char linea[400];
    std::snprintf(linea, sizeof linea, "%s Area: %f m2\n", nombre.c_str(), area);
    std::string t = linea;
    for (int i = 0; i < horas; ++i) {
        t += std::to_string(i);
        for (int c = 1; c <= 14; ++c) {
            std::snprintf(linea, sizeof linea, " %f", valor(i, c));
            t += linea;
        }
        t += " \n";
    }
    return t;
}
