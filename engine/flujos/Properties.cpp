#include "engine/flujos/Properties.h"

#include <cmath>

namespace holva {

void Properties::setAir() {
    rho_ = 1.2042f;
    k_ = 1e-3f * 25.64f;
    mu_ = 1e-6f * 18.17f;
    nu_ = 1e-6f * 15.09f;
    cp_ = 1006.1f;
    alfa_ = k_ / (rho_ * cp_);
    pr_ = 0.713f;
}

float Properties::density(float temperatura) { return 29.0f / (temperatura * 0.082f); }

float Properties::pressure(float temperatura, float densidad) {
    return densidad * 0.082f * temperatura * (1.0f / 29.0f) * 101325.0f - 101325.0f;
}

float Properties::rayleigh(float tAire, float tSuperficie, float l) const {
    return std::fabs(tAire - tSuperficie) * 9.8f * l * l * l / (tAire * nu_ * alfa_);
}

float Properties::hHorizontal(int cara, float tAire, float tSuperficie, float l) const {
    const float ra = rayleigh(tAire, tSuperficie, l);
    const bool estable = (cara == 0 && tSuperficie <= tAire) || (cara == 1 && tSuperficie >= tAire);
    const float nu = estable ? 0.27f * std::pow(ra, 0.25f) : 0.15f * std::pow(ra, 0.3333f);
    return k_ * nu / l;
}

float Properties::hVertical(float tAire, float tSuperficie, float l) const {
    const float ra = rayleigh(tAire, tSuperficie, l);
    const float raiz = 0.825f + 0.387f * std::pow(ra, 0.1667f) /
                                    std::pow(1.0f + std::pow(0.492f / pr_, 0.5625f), 0.2963f);
    return k_ * raiz * raiz / l;
}

void Clock::splitHour(float hora, int& horas, int& minutos) {
    const float entera = float(std::floor(hora));
    horas = int(entera);
    minutos = int((hora - entera) * 60.0f);
}

}  // namespace holva
