#include "engine/numerico/CorrienteAire.h"

#include "engine/nucleo/FinCalculo.h"

#include <algorithm>
#include <cmath>

namespace holva {

namespace {

void limitarEstado(float& t, float& p) {
    t = std::clamp(t, -100.0f, 99.0f);
    p = std::clamp(p, 0.0014f, 1555070.0f);
}

// Secant search for f(x) = 0 from x0, at most 50 steps.
template <class F>
double raiz(F f, double x0, double x1) {
    double f0 = f(x0), f1 = f(x1);
    for (int i = 0; i < 50; ++i) {
        if (f1 == f0) break;
        double x2 = x1 - f1 * (x1 - x0) / (f1 - f0);
        x0 = x1, f0 = f1;
        x1 = x2, f1 = f(x1);
        if (std::fabs(x1 - x0) <= 1e-5 * std::max(1.0, std::fabs(x1))) break;
    }
    return x1;
}

}  // namespace

CorrienteAire::CorrienteAire() { pont_hr(25.0f, 50.0f, 101325.0f); }

double CorrienteAire::psat(double t) {
    const double T = t + 273.15;
    if (T < 273.15) {
        return std::exp(-5.6745359e+03 / T + 6.3925247e+00 - 9.6778430e-03 * T + 6.2215701e-07 * T * T
                        + 2.0747825e-09 * T * T * T - 9.4840240e-13 * T * T * T * T + 4.1635019e+00 * std::log(T));
    }
    return std::exp(-5.8002206e+03 / T + 1.3914993e+00 - 4.8640239e-02 * T + 4.1764768e-05 * T * T
                    - 1.4452093e-08 * T * T * T + 6.5459673e+00 * std::log(T));
}

double CorrienteAire::wSaturacion(double t, double p) {
    const double ps = psat(t);
    return epsilon * ps / (p - ps);
}

double CorrienteAire::wDesdeHumeda(double t, double th, double p) {
    const double ws = wSaturacion(th, p);
    return ((2501000.0 - 2381.0 * th) * ws - 1006.0 * (t - th)) / (2501000.0 + 1805.0 * t - 4186.0 * th);
}

void CorrienteAire::pont_w(float t, float w, float p) {
    limitarEstado(t, p);
    t_ = t, p_ = p;
    w_ = float(std::clamp(double(w), 0.0, wSaturacion(t, p)));
}

void CorrienteAire::pont_th(float t, float th, float p) {
    limitarEstado(t, p);
    th = std::clamp(th, -100.0f, t);
    t_ = t, p_ = p;
    w_ = float(std::clamp(wDesdeHumeda(t, th, p), 0.0001, wSaturacion(t, p)));
}

void CorrienteAire::pont_hr(float t, float hr, float p) {
    limitarEstado(t, p);
    hr = std::clamp(hr, 0.0f, 100.0f);
    t_ = t, p_ = p;
    const double pv = 0.01 * hr * psat(t);
    w_ = float(std::clamp(epsilon * pv / (p - pv), 0.0001, wSaturacion(t, p)));
}

float CorrienteAire::temperaturaSaturacion(double pv) {
    if (pv <= 0) return -100.0f;
    return float(raiz([pv](double t) { return std::log(psat(t)) - std::log(pv); }, 100.0, 99.0));
}

float CorrienteAire::temperaturaRocio() const { return temperaturaSaturacion(dame("pv")); }

float CorrienteAire::temperaturaHumeda() const {
    const double t = t_, w = w_, p = p_;
    return float(raiz([=](double th) { return wDesdeHumeda(t, th, p) - w; }, t, t - 1.0));
}

float CorrienteAire::dame(const std::string& c) const {
    const double pv = double(p_) * w_ / (epsilon + w_);
    if (c == "m") return m_;
    if (c == "t") return t_;
    if (c == "p") return p_;
    if (c == "w") return w_;
    if (c == "pv") return float(pv);
    if (c == "psat") return float(psat(t_));
    if (c == "hr") return float(100.0 * pv / psat(t_));
    if (c == "h") return float((1805.0 * t_ + 2501000.0) * w_ + 1006.0 * t_);
    if (c == "ro") return float(p_ / ((t_ + 273.15) * 287.055 * (1 + 1.6078 * w_)));
    if (c == "ve") return float(((t_ + 273.15) * 287.055 * (1 + 1.6078 * w_)) / p_);
    if (c == "tr") return temperaturaRocio();
    if (c == "th") return temperaturaHumeda();
    throw FinCalculo(3, "** cod no valido: float CorrienteAire::dame(char* cod)");
}

}  // namespace holva
