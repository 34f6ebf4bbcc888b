#pragma once

#include <string>

namespace holva {

// State of one run of the root finder shared by the iterative moist-air operations:
// the last two points and their residuals, and the relative tolerance.
struct EstadoRaiz {
    double x1 = 0.0, x2 = 0.0, f1 = 0.0, f2 = 0.0;
    double tol = 1e-5;
};

// One step of the root finder: from the point x and its residual f at step `paso`
// (0 first) the next point; `convergido` tells when x is the root.
float resolverRaiz(EstadoRaiz& estado, float x, float f, int paso, bool& convergido);

// A stream of moist air: mass flow and psychrometric state (dry bulb, total pressure,
// humidity ratio). Setters clamp out-of-range inputs; failures end the run
// (FinCalculo, exit 3).
class CorrienteAire {
public:
    static constexpr float epsilon = 0.6219779f;   // molar-mass ratio water / dry air

    CorrienteAire();   // 15 kg/s, 25 degC, 50 %, 101325 Pa

    void pont_w(float t, float w, float p);     // dry bulb, humidity ratio, Pa
    void pont_hr(float t, float hr, float p);   // dry bulb, relative humidity %, Pa
    void pont_th(float t, float th, float p);   // dry bulb, wet bulb, Pa
    void ponw_h(float w, float h, float p);     // humidity ratio, enthalpy J/kg, Pa
    void ponhr_h(float hr, float h, float p);   // relative humidity %, enthalpy, Pa
    // Mass flow from a value in "kg/s", "kg/h", "m3/s" or "m3/h".
    void ponm(float valor, const std::string& unidad);

    // A property by code: m p t w th tr hr h ro ve pv psat.
    float dame(const std::string& codigo) const;

    // Saturation pressure (Pa) over ice below 0 degC, over liquid water above.
    static float psat(float t);
    // The temperature whose saturation pressure is pv, searched from `inicio` (degC).
    static float tsat(float pv, float inicio = 100.0f);
    // Dew point of humidity ratio w at this stream's pressure.
    float trocio(float w) const;
    static float thumeda(float t, float w, float p);

    float m = 15.0f;        // kg/s
    float t = 25.0f;        // degC
    float p = 101325.0f;    // Pa
    float w = 0.0f;         // kg/kg
};

// Adiabatic mixing of a and b into salida.
void mezclar(const CorrienteAire& a, const CorrienteAire& b, CorrienteAire& salida);
// Splits cSal's flow between c1 and c2 so that their mixture has cSal's temperature.
void mezclartSal(CorrienteAire& c1, CorrienteAire& c2, CorrienteAire& cSal);
// Sensible and latent heat (W) added to the stream between inlet and outlet.
float dameQSen(const CorrienteAire& cEnt, const CorrienteAire& cSal);
float dameQLat(const CorrienteAire& cEnt, const CorrienteAire& cSal);
// Outlet of a cooling coil (bypass factor 0.3) leaving at tSalida.
CorrienteAire enfriar(const CorrienteAire& entrada, float tSalida);
// Outlet of a heater at constant humidity ratio; codigo "t" (outlet temperature) or
// "h" (outlet enthalpy). Any other code ends the run (exit 3).
CorrienteAire calentar(const CorrienteAire& entrada, const std::string& codigo, float valor);

}  // namespace holva
