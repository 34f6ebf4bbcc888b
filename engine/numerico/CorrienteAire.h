#pragma once

#include <string>

namespace holva {

// A moist-air state (dry bulb, humidity ratio, pressure, mass flow) with the
// psychrometric relations the climate reader needs to turn temperatures and humidity
// ratios into relative humidity. Out-of-range states are clamped.
class CorrienteAire {
public:
    static constexpr double epsilon = 0.6219779385109357;   // molecular-mass ratio

    CorrienteAire();   // 15 kg/s, 25 degC, 50 %, 101325 Pa

    void pont_w(float t, float w, float p);     // dry bulb, humidity ratio, Pa
    void pont_th(float t, float th, float p);   // dry bulb, wet bulb, Pa
    void pont_hr(float t, float hr, float p);   // dry bulb, relative humidity %, Pa

    // A property by code: m t p w pv psat hr h ro ve tr th. Any other code throws
    // FinCalculo (exit 3).
    float dame(const std::string& codigo) const;

    // Saturation pressure of water vapour (Pa) over ice below 0 degC, over water above.
    static double psat(double t);
    // The temperature whose saturation pressure is pv (degC).
    static float temperaturaSaturacion(double pv);
    float temperaturaRocio() const;
    float temperaturaHumeda() const;

private:
    static double wSaturacion(double t, double p);
    // Humidity ratio of a state of dry bulb t and wet bulb th.
    static double wDesdeHumeda(double t, double th, double p);

    float m_ = 15.0f;
    float t_ = 25.0f;
    float p_ = 101325.0f;
    float w_ = 0.0f;
};

}  // namespace holva
