#include "TrayectoriaSolar.h"

#include "climate/possol.h"
#include "engine/nucleo/FinCalculo.h"

#include <algorithm>
#include <cmath>

namespace holva {

namespace {

constexpr int kDiaVerano = 171;     // 21 June, 0-based
constexpr int kDiaInvierno = 354;   // 21 December
constexpr int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

float alturaMediodia(float latitud, int diaAno) {
    int mes = 0, dia = 0;
    TrayectoriaSolar::diaMes(diaAno, mes, dia);
    possol sol = possol::delMotor();
    float azimut = 0.0f, altura = 0.0f, cenit = 0.0f;
    sol.alturaAzimutSol(latitud, mes, dia, 12.0f, azimut, altura, cenit);
    return altura;
}

}  // namespace

TrayectoriaSolar::TrayectoriaSolar(float latitud, int dias, int posiciones) : latitud_(latitud) {
    if (dias < 2 || posiciones < 2 * dias)
        throw FinCalculo(3, "Trayectoria solar con menos de dos d\xED" "as o dos posiciones por d\xED" "a");
    porDia_ = posiciones / dias;
    alturaInvierno_ = alturaMediodia(latitud, kDiaInvierno);
    alturaVerano_ = alturaMediodia(latitud, kDiaVerano);
    elegirDias(dias);
    calcularVectoresSol();
}

void TrayectoriaSolar::diaMes(int diaAno, int& mes, int& dia) {
    int d = ((diaAno % 365) + 365) % 365;
    mes = 0;
    while (d >= kDiasMes[mes]) d -= kDiasMes[mes++];
    mes += 1;
    dia = d + 1;
}

double TrayectoriaSolar::alturaNormalizada(int mes, int dia) const {
    const double rango = double(alturaVerano_) - alturaInvierno_;
    if (std::fabs(rango) < 1e-6) return 0.0;
    int diaAno = dia - 1;
    for (int m = 1; m < mes; ++m) diaAno += kDiasMes[m - 1];
    return (alturaMediodia(latitud_, diaAno) - alturaInvierno_) / rango;
}

// Walking from 21 June to 21 December, each level from the top takes the day whose
// normalised noon altitude came nearest to it before moving away again.
void TrayectoriaSolar::elegirDias(int dias) {
    dias_.assign(size_t(dias), kDiaInvierno);
    const double rango = double(alturaVerano_) - alturaInvierno_;
    if (std::fabs(rango) < 1e-6) {
        // The noon sun is the same all year: days evenly spread over the half year.
        for (int j = 0; j < dias; ++j)
            dias_[size_t(j)] = kDiaInvierno - (kDiaInvierno - kDiaVerano) * j / (dias - 1);
        return;
    }
    int j = dias - 1;
    double anterior = 1e10;
    for (int y = kDiaVerano; y <= kDiaInvierno + 1 && j >= 0; ++y) {
        const double c = (alturaMediodia(latitud_, y) - alturaInvierno_) / rango;
        const double nivel = double(j) / (dias - 1);
        if (std::fabs(anterior - nivel) <= std::fabs(c - nivel)) {
            dias_[size_t(j--)] = y - 1;
            anterior = 1e10;
        } else {
            anterior = c;
        }
    }
}

double TrayectoriaSolar::dameFraccionDia(int j) const { return 0.1 + 0.8 * j / (porDia_ - 1); }

void TrayectoriaSolar::calcularVectoresSol() {
    possol sol = possol::delMotor();
    vectores_.assign(dias_.size() * size_t(porDia_), Vector3(0.0f, 0.0f, 0.0f));
    for (size_t d = 0; d < dias_.size(); ++d) {
        int mes = 0, dia = 0;
        diaMes(dias_[d], mes, dia);
        float salida = 0.0f, puesta = 0.0f;
        sol.calcularHorasSol(latitud_, mes, dia, salida, puesta);
        if (!(puesta > salida)) continue;
        for (int j = 0; j < porDia_; ++j) {
            const float hora = float(salida + (puesta - salida) * dameFraccionDia(j));
            float sur = 0.0f, oeste = 0.0f, vertical = 0.0f;
            sol.cosenosDirectores(latitud_, mes, dia, hora, sur, oeste, vertical);
            Vector3 u(-oeste, -sur, vertical);
            const double m = std::sqrt(double(u.x) * u.x + double(u.y) * u.y + double(u.z) * u.z);
            if (vertical > 0.0f && m > 0.0)
                vectores_[d * size_t(porDia_) + size_t(j)] =
                    Vector3(float(u.x / m), float(u.y / m), float(u.z / m));
        }
    }
}

std::vector<TrayectoriaSolar::Peso> TrayectoriaSolar::pesosHora(int mes, int dia, float horaSolar) const {
    possol sol = possol::delMotor();
    float salida = 0.0f, puesta = 0.0f;
    sol.calcularHorasSol(latitud_, mes, dia, salida, puesta);
    if (!(puesta > salida)) return {};
    const double f = (double(horaSolar) - salida) / (double(puesta) - salida);
    if (f <= 0.0 || f >= 1.0) return {};

    const int D = dameNumeroDias();
    const double c = std::clamp(alturaNormalizada(mes, dia), 0.0, 1.0);
    int i = std::min(int(std::floor(c * (D - 1))), D - 2);
    const double t = std::clamp(c * (D - 1) - i, 0.0, 1.0);

    int j = 1;
    while (j < porDia_ - 1 && !(dameFraccionDia(j) > f)) ++j;
    const double s = std::clamp((f - dameFraccionDia(j - 1)) / (dameFraccionDia(j) - dameFraccionDia(j - 1)), 0.0, 1.0);

    const int a = i * porDia_ + j - 1, b = (i + 1) * porDia_ + j - 1;
    return {{a, (1 - t) * (1 - s)}, {a + 1, (1 - t) * s}, {b, t * (1 - s)}, {b + 1, t * s}};
}

}  // namespace holva
