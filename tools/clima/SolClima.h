#pragma once

// Sun and moist air for the weather generator and its checks: declination, equation of
// time, sun height for a clock time, extraterrestrial irradiance, saturation pressure.
// Days are 1..365 (no leap day); clock hours in local standard time.
class SolClima {
public:
    static constexpr double constanteSolar = 1367.0;   // W/m2

    static double declinacion(int dia);          // degrees
    static double ecuacionTiempo(int dia);       // minutes
    // Solar hour of a clock hour at a longitude and legal-time meridian (east positive).
    static double horaSolar(int dia, double horaReloj, double longitud, double meridiano);
    // Sine of the sun's height (negative below the horizon).
    static double senoAltura(double latitud, int dia, double horaSolar);
    // Normal extraterrestrial irradiance of the day, W/m2.
    static double extraterrestreNormal(int dia);
    // Mean over the clock interval [hora - 0.5, hora + 0.5] of max(0, sine of the height).
    static double senoAlturaMedio(double latitud, double longitud, double meridiano, int dia, int hora);
    // Sine of the height at clock hour `hora` itself.
    static double senoAlturaHora(double latitud, double longitud, double meridiano, int dia, int hora);
    // Sunrise, solar hours (-1 without sunrise, 25 for polar day).
    static double salidaSol(double latitud, int dia);

    // Saturation vapour pressure over water (ice below 0 degC), Pa.
    static double presionSaturacion(double t);
    // Humidity ratio of a vapour pressure at a total pressure (Pa), kg/kg.
    static double humedadDesdePresion(double pv, double p) { return 0.621945 * pv / (p - pv); }
    // Saturation humidity ratio at a temperature and total pressure.
    static double humedadSaturacion(double t, double p) { return humedadDesdePresion(presionSaturacion(t), p); }
    // Wet-bulb temperature of dry bulb (degC), humidity ratio and pressure (Pa).
    static double bulboHumedo(double t, double w, double p);
    // Standard atmosphere pressure at an altitude, Pa.
    static double presionAltitud(double altitud);
};
