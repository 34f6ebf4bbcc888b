#pragma once

#include <string>

#include "engine/nucleo/FicheroClimaEmpaquetado.h"

// A measured weather year in the EnergyPlus text layout (".epw": a LOCATION line, seven
// more header lines and 8760 hour rows in local standard time) turned into the packed
// year the engine reads. An EPW row's temperatures are those at the end of its hour and
// its irradiances the means over that hour; the packed hour h stands for h - 0.5 to
// h + 0.5, so its irradiances are the mean of the rows ending at h and at h + 1 (the
// last hour of the year takes its own row) and its temperatures, humidity, pressure, wind
// and opaque sky cover those of the row ending at h.
class ClimaEPW {
public:
    // Throws holva::ErrorFicheroClima naming what is wrong: no LOCATION line, fewer or
    // more than 8760 rows, a row that does not read or holds a value out of its range.
    static holva::FicheroClimaEmpaquetado convertir(const std::string& texto, const std::string& nombre);
};
