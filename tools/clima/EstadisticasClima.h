#pragma once

#include <array>

#include "engine/nucleo/FicheroClimaEmpaquetado.h"

// Monthly figures of a packed weather year, in SI units: what the design-day statistics
// file holds and what the checks of the installed files compare with the normals.
struct EstadisticasClima {
    std::array<double, 12> media{};            // mean hourly dry bulb, degC
    std::array<double, 12> maximaMedia{};      // mean daily maximum, degC
    std::array<double, 12> minimaMedia{};      // mean daily minimum, degC
    std::array<double, 12> desviacionMaxima{}; // standard deviation of the daily maximum
    std::array<double, 12> desviacionMinima{}; // standard deviation of the daily minimum
    std::array<double, 12> globalDiaria{};     // mean daily global horizontal, kJ/m2
    std::array<double, 12> humedad{};          // mean humidity ratio, g/kg

    static EstadisticasClima calcular(const holva::FicheroClimaEmpaquetado& clima);
    // Dry bulb of a decoded hour in degC, global irradiance in W/m2.
    static double seca(const holva::FicheroClimaEmpaquetado::Hora& h);
    static double global(const holva::FicheroClimaEmpaquetado::Hora& h);
    static double directa(const holva::FicheroClimaEmpaquetado::Hora& h);
};
