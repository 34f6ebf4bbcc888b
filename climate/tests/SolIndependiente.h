#pragma once

// An independent sun-position reference for the tests: the NOAA general solar position
// formulation (Spencer's series for declination and equation of time) and a plain
// east-north-up rotation for the sun vector. It shares no code with the library.

#include <cmath>

namespace solref {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRad = kPi / 180.0;

// Fractional year of day n (1..365) at noon, radians.
inline double anoFraccional(int n) { return 2 * kPi / 365.0 * (n - 1); }

// Spencer's declination, degrees.
inline double declinacionSpencer(int n) {
    const double g = anoFraccional(n);
    return (0.006918 - 0.399912 * std::cos(g) + 0.070257 * std::sin(g) - 0.006758 * std::cos(2 * g)
            + 0.000907 * std::sin(2 * g) - 0.002697 * std::cos(3 * g) + 0.00148 * std::sin(3 * g))
           / kRad;
}

// NOAA equation of time, minutes.
inline double ecuacionTiempo(int n) {
    const double g = anoFraccional(n);
    return 229.18 * (0.000075 + 0.001868 * std::cos(g) - 0.032077 * std::sin(g)
                     - 0.014615 * std::cos(2 * g) - 0.040849 * std::sin(2 * g));
}

struct Posicion {
    double altura;   // degrees above the horizon
    double rumbo;    // compass bearing, degrees from north through east (0..360)
};

// Sun vector for a latitude, a declination and a solar hour, rotated into east-north-up.
inline Posicion posicion(double latitud, double declinacion, double horaSolar) {
    const double w = (horaSolar - 12.0) * 15.0 * kRad;
    const double f = latitud * kRad, d = declinacion * kRad;
    const double este = -std::cos(d) * std::sin(w);
    const double norte = std::sin(d) * std::cos(f) - std::cos(d) * std::cos(w) * std::sin(f);
    const double arriba = std::sin(d) * std::sin(f) + std::cos(d) * std::cos(w) * std::cos(f);
    double rumbo = std::atan2(este, norte) / kRad;
    if (rumbo < 0)
        rumbo += 360;
    return {std::asin(std::fmax(-1.0, std::fmin(1.0, arriba))) / kRad, rumbo};
}

// Sunrise solar hour from the hour angle at which the centre of the sun meets the
// horizon (no refraction); negative when the sun does not rise or set that day.
inline double salida(double latitud, double declinacion) {
    const double c = -std::tan(latitud * kRad) * std::tan(declinacion * kRad);
    if (c <= -1 || c >= 1)
        return -1;
    return 12.0 - std::acos(c) / kRad / 15.0;
}

// Compass bearing of an azimuth measured from the equator-ward direction, positive to the west.
inline double rumboDesdeAcimut(double latitud, double acimut) {
    double r = latitud >= 0 ? 180.0 + acimut : -acimut;
    r = std::fmod(r, 360.0);
    if (r < 0)
        r += 360;
    return r;
}

// Smallest difference between two bearings, degrees.
inline double diferenciaAngular(double a, double b) {
    double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

}  // namespace solref
