#include "TablaSoleamiento.h"

#include <cmath>

namespace holva {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kGrado = kPi / 180.0;

// The azimuth brought into [0, 2 pi), radians.
double azimutPositivo(double A) {
    const double c = std::cos(A), s = std::sin(A);
    if (c == 0.0 && s == 0.0) return kPi / 2.0;
    if (c > 0.0 && s > 0.0) return std::atan(s / c);
    if (c <= 0.0 && s != 0.0) return kPi + std::atan(s / c);
    if (c > 0.0) return 2.0 * kPi + std::atan(s / c);
    return kPi;
}

// The first node index whose angle reaches `x`, less one unless x is 0, within [0, ultimo].
int intervalo(double x, double paso, int ultimo) {
    int i = 0;
    while (paso * i < x) ++i;
    if (x != 0.0) --i;
    if (i > ultimo) i = ultimo;
    return i < 0 ? 0 : i;
}

}  // namespace

double TablaSoleamiento::azimutSolar(float A) { return azimutPositivo(A * kGrado); }

namespace {

constexpr double kPasoAzimut = 36.0 * kGrado, kPasoAltura = 15.0 * kGrado;

}  // namespace

TablaSoleamiento::Posicion TablaSoleamiento::posicion(double a, float h) {
    const double l = h * kGrado;
    const int i = intervalo(a, kPasoAzimut, kAzimuts - 2);
    const int j = intervalo(l, kPasoAltura, kAlturas - 2);
    return {j + kAlturas * i, (l - kPasoAltura * j) / kPasoAltura, a - kPasoAzimut * i};
}

float TablaSoleamiento::fraccionSoleadaEn(const Posicion& p) const {
    const int o = p.nodo;
    auto valor = [&](int k) { return k >= kValores ? 1.0 : double(valores_[size_t(k)]); };
    const double v0 = valor(o), v1 = valor(o + 1), v2 = valor(o + kAlturas),
                 v3 = valor(o + kAlturas + 1);
    const double w1 = v0 + (v1 - v0) * p.altura;
    const double w2 = v2 + (v3 - v2) * p.altura;
    return float(w1 + (w2 - w1) * p.azimut / kPasoAzimut);
}

float TablaSoleamiento::calcularFactorCielo(const Vector3& n, bool pesosUnidad) const {
    auto peso = [&](double x, double y, double z) {
        if (pesosUnidad) return 1.0;
        return std::fabs(x * n.x + y * n.y + z * n.z) > 0.06 ? 1.0 : 0.5;
    };
    auto fila = [&](int i, double altura) {
        double suma = 0.0;
        for (int j = 0; j < kAzimuts - 1; ++j) {
            const double c = std::cos(altura), az = 36.0 * kGrado * j;
            suma += peso(-c * std::sin(az), c * std::cos(az), std::sin(altura)) *
                    valores_[size_t(kAlturas * j + i)];
        }
        return suma;
    };
    double suma = 0.0;
    for (int i = 0; i < kAlturas - 1; ++i) suma += std::sin(15.0 * kGrado * i) * fila(i, 15.0 * kGrado * i);
    suma += fila(kAlturas - 1, kPi / 2.0) / 2.0;
    return float(kPi / 120.0 * suma);
}

}  // namespace holva
