#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/nucleo/FicheroClimaEmpaquetado.h"
#include "NormalesClima.h"

// A typical year of hourly weather for one site, drawn from its monthly normals with a
// fixed seed, so the same table always gives the same bytes:
// - daily clearness indices with day-to-day persistence (first-order autoregression),
//   scaled so that every month holds its normal global irradiation;
// - hourly global irradiation around the day's clearness, lower at low sun, split into beam and diffuse
//   with the Erbs correlation, the beam turned into direct normal irradiance;
// - daily maximum and minimum around the smoothed normals, with a daily range that
//   widens on clear days, joined by a cosine course from the minimum at sunrise to the
//   maximum in the afternoon; every month holds its normal mean;
// - vapour pressure following the night minimum, scaled to the monthly relative
//   humidity and kept below saturation.
// Hours are local standard time; the values of hour h stand for the interval h - 0.5
// to h + 0.5 (radiation its mean, the rest their value at h).
class GeneradorClima {
public:
    // Watts per square metre in one Btu/(ft2 h), as the weather readers convert.
    static constexpr double wattsPorBtu = 1055.05585262 / 334.450944;
    // Highest direct normal irradiance generated, as a fraction of the extraterrestrial.
    static constexpr double maximaDirecta = 0.9;

    explicit GeneradorClima(const SitioClima& sitio);

    // The year, with `identificador` as the station text of its records.
    holva::FicheroClimaEmpaquetado generar(const std::string& identificador);

    // Seed of a site: fixed, from its file name.
    static std::uint32_t semilla(const std::string& fichero);
    // The values an hour derives from its dry bulb (whole degF), pressure (inHg), humidity
    // ratio and cloud amount: wet bulb (whole degF, never above the dry bulb), enthalpy,
    // density and cloud type.
    static void completarHora(holva::FicheroClimaEmpaquetado::Hora& hora);
    // Diffuse fraction of an hourly clearness index (Erbs, Klein and Duffie 1982).
    static double fraccionDifusa(double kt);

private:
    struct Serie;

    double uniforme();
    double normal();

    void sol(Serie& serie) const;
    void claridad(Serie& serie);
    void radiacionHoraria(Serie& serie);
    void extremosDiarios(Serie& serie);
    void temperaturaSeca(Serie& serie) const;
    void vaporAgua(Serie& serie);
    void vientos(Serie& serie);
    holva::FicheroClimaEmpaquetado codificar(const Serie& serie, const std::string& identificador) const;
    void cabeceraMensual(const Serie& serie, holva::FicheroClimaEmpaquetado& fichero) const;

    const SitioClima& sitio_;
    std::mt19937 azar_;
    bool hayNormal_ = false;
    double normalGuardada_ = 0;
};
