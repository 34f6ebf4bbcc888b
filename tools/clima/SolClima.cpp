#include "SolClima.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kRad = kPi / 180.0;
}  // namespace

double SolClima::declinacion(int dia) { return 23.45 * std::sin(2 * kPi * (284 + dia) / 365.0); }

double SolClima::ecuacionTiempo(int dia) {
    double b = 2 * kPi * (dia - 1) / 365.0;
    return 229.2 * (0.000075 + 0.001868 * std::cos(b) - 0.032077 * std::sin(b) - 0.014615 * std::cos(2 * b) -
                    0.04089 * std::sin(2 * b));
}

double SolClima::horaSolar(int dia, double horaReloj, double longitud, double meridiano) {
    return horaReloj + (longitud - meridiano) / 15.0 + ecuacionTiempo(dia) / 60.0;
}

double SolClima::senoAltura(double latitud, int dia, double horaSolar) {
    double d = declinacion(dia) * kRad, f = latitud * kRad, w = (horaSolar - 12.0) * 15.0 * kRad;
    return std::sin(f) * std::sin(d) + std::cos(f) * std::cos(d) * std::cos(w);
}

double SolClima::extraterrestreNormal(int dia) {
    return constanteSolar * (1.0 + 0.033 * std::cos(2 * kPi * dia / 365.0));
}

double SolClima::senoAlturaMedio(double latitud, double longitud, double meridiano, int dia, int hora) {
    const int pasos = 20;
    double suma = 0;
    for (int k = 0; k < pasos; ++k) {
        double reloj = hora - 0.5 + (k + 0.5) / pasos;
        suma += std::max(0.0, senoAltura(latitud, dia, horaSolar(dia, reloj, longitud, meridiano)));
    }
    return suma / pasos;
}

double SolClima::senoAlturaHora(double latitud, double longitud, double meridiano, int dia, int hora) {
    return senoAltura(latitud, dia, horaSolar(dia, hora, longitud, meridiano));
}

double SolClima::salidaSol(double latitud, int dia) {
    double x = -std::tan(latitud * kRad) * std::tan(declinacion(dia) * kRad);
    if (x <= -1) return -1;
    if (x >= 1) return 25;
    return 12.0 - std::acos(x) / kRad / 15.0;
}

double SolClima::presionSaturacion(double t) {
    // Magnus forms (WMO), over water and over ice.
    if (t >= 0) return 611.2 * std::exp(17.62 * t / (243.12 + t));
    return 611.2 * std::exp(22.46 * t / (272.62 + t));
}

double SolClima::bulboHumedo(double t, double w, double p) {
    // Psychrometric equation of the ASHRAE handbook, solved by bisection.
    auto humedad = [&](double tw) {
        double ws = humedadSaturacion(tw, p);
        if (tw >= 0) return ((2501.0 - 2.326 * tw) * ws - 1.006 * (t - tw)) / (2501.0 + 1.86 * t - 4.186 * tw);
        return ((2830.0 - 0.24 * tw) * ws - 1.006 * (t - tw)) / (2830.0 + 1.86 * t - 2.1 * tw);
    };
    double a = t - 60.0, b = t;
    for (int i = 0; i < 60; ++i) {
        double c = 0.5 * (a + b);
        if (humedad(c) > w) b = c;
        else a = c;
    }
    return 0.5 * (a + b);
}

double SolClima::presionAltitud(double altitud) { return 101325.0 * std::pow(1.0 - 2.25577e-5 * altitud, 5.25588); }
