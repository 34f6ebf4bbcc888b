#include "engine/conduccion/FiniteDifferences.h"

#include "engine/nucleo/Global2.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/conduccion/AutovaloresSimetricos.h"

namespace holva {

namespace {

const char* const mensajeFigi2 =
    "Error en Definici\xF3n Constructiva: Error en FIGI2. Puede que T(I,1)*T(I-1,3) sea negativo,o bien "
    "T(I,1)*T(I-1,3) es cero con alguno de los factores no negativo.";

}  // namespace

int FiniteDifferences::nodosPorFourier(float fo) {
    if (fo >= 1.0f) return 3;
    if (fo >= 0.6f) return 6;
    if (fo >= 0.4f) return 7;
    if (fo >= 0.18f) return 10;
    if (fo >= 0.12f) return 11;
    if (fo >= 0.06f) return 14;
    if (fo >= 0.04f) return 15;
    if (fo >= 0.02f) return 16;
    if (fo >= 0.01f) return 20;
    return std::min(int(std::ceil(4.54f * std::pow(fo, -0.32f))), 150);
}

FiniteDifferences::FiniteDifferences(Global2& global, const std::string&, const std::string&, int numCapas,
                                     const float* conductividad, const float* densidad, const float* calor,
                                     const float* espesor, float valorInicial, float paso)
    : intervalo(paso) {
    for (int j = 0; j < numCapas; ++j)
        global.comprobar(conductividad[j] > 0.0f && densidad[j] * calor[j] > 0.0f && espesor[j] > 0.0f,
                         mensajeFigi2);
    dividirEnNodos(numCapas, conductividad, densidad, calor, espesor);
    construirModelo(global);
    reiniciar(valorInicial);
}

void FiniteDifferences::reiniciar(float valor) {
    estado.assign(size_t(numNodos), valor);
    std::fill(std::begin(contorno), std::end(contorno), double(valor));
    calcularHistoria();
}

void FiniteDifferences::dividirEnNodos(int numCapas, const float* k, const float* rho, const float* c,
                                       const float* e) {
    for (int j = 0; j < numCapas; ++j) {
        const float fourier = k[j] / (rho[j] * c[j]) * float(intervalo) / (e[j] * e[j]);
        const int nodos = nodosPorFourier(fourier);
        for (int i = 0; i < nodos; ++i) {
            conductividadNodo.push_back(k[j]);
            capacidadNodo.push_back(double(rho[j]) * double(c[j]));
            espesorNodo.push_back(double(e[j]) / nodos);
        }
    }
    numNodos = int(espesorNodo.size());
}

// Conductances G (face 0 - node 0, node i-1 - node i, node n-1 - face 1), capacities
// C, the tridiagonal system x' = A x + B0 T0 e0 + B1 T1 e(n-1) and its exact step.
// A = C^-1/2 S C^1/2 with S symmetric: the modes of A are C^-1/2 Q, Q those of S.
void FiniteDifferences::construirModelo(Global2& global) {
    const int n = numNodos;
    const auto& k = conductividadNodo;
    const auto& dx = espesorNodo;
    std::vector<double> g(size_t(n) + 1);
    std::vector<double> cap(static_cast<size_t>(n));
    g[0] = 2.0 * k[0] / dx[0];
    g[size_t(n)] = 2.0 * k[size_t(n) - 1] / dx[size_t(n) - 1];
    for (size_t i = 1; i < size_t(n); ++i) g[i] = 2.0 * k[i - 1] * k[i] / (k[i] * dx[i - 1] + k[i - 1] * dx[i]);
    for (size_t i = 0; i < size_t(n); ++i) cap[i] = capacidadNodo[i] * dx[i];
    conductanciaContorno[0] = g[0];
    conductanciaContorno[1] = g[size_t(n)];
    acoplamiento[0] = g[0] / cap[0];
    acoplamiento[1] = g[size_t(n)] / cap[size_t(n) - 1];

    std::vector<double> diagonal(static_cast<size_t>(n)), lateral(static_cast<size_t>(n), 0.0);
    for (int i = 0; i < n; ++i) {
        const auto ii = size_t(i);
        diagonal[ii] = -(g[ii] + g[ii + 1]) / cap[ii];
        if (i == 0) continue;
        const double p = (g[ii] / cap[ii]) * (g[ii] / cap[ii - 1]);
        global.comprobar(p > 0.0, mensajeFigi2);
        lateral[ii] = std::sqrt(p);
    }
    std::vector<double> vectores;   // orthonormal modes of S, [i * n + m]
    autovaloresSimetricos(diagonal, lateral, valoresPropios, vectores);

    std::vector<double> a(static_cast<size_t>(n)), b(static_cast<size_t>(n)), f(static_cast<size_t>(n));
    for (size_t m = 0; m < size_t(n); ++m) {
        const double l = valoresPropios[m];
        f[m] = std::exp(l * intervalo);
        a[m] = (f[m] + (1.0 - f[m]) / (l * intervalo)) / l;
        b[m] = (-1.0 - (1.0 - f[m]) / (l * intervalo)) / l;
    }
    // Row i, column j of a modal sum: sum over modes of Q(i,m) Q(j,m) w(m), scaled by C^-1/2 and C^1/2.
    const auto sumaModal = [&](int i, int j, const std::vector<double>& w) {
        double s = 0.0;
        for (size_t m = 0; m < size_t(n); ++m)
            s += vectores[size_t(i) * size_t(n) + m] * vectores[size_t(j) * size_t(n) + m] * w[m];
        return s;
    };
    const auto escala = [&](int i, int j) { return std::sqrt(cap[size_t(j)] / cap[size_t(i)]); };
    // The step's matrix is symmetric but for the scaling: each modal sum serves (i, j) and (j, i).
    phi.assign(size_t(n) * size_t(n), 0.0);
    for (int i = 0; i < n; ++i)
        for (int j = i; j < n; ++j) {
            const double sf = sumaModal(i, j, f);
            en(phi, i, j) = sf * escala(i, j);
            en(phi, j, i) = sf * escala(j, i);
        }
    // The faces drive nodes 0 and n-1 only: of the input matrices, their two columns.
    for (int lado = 0; lado < 2; ++lado) {
        const int j = lado == 0 ? 0 : n - 1;
        gamma0[lado].resize(size_t(n));
        gamma1[lado].resize(size_t(n));
        for (int i = 0; i < n; ++i) {
            gamma0[lado][size_t(i)] = sumaModal(i, j, a) * escala(i, j);
            gamma1[lado][size_t(i)] = sumaModal(i, j, b) * escala(i, j);
        }
    }
    const double g0 = g[0], gn = g[size_t(n)], b0 = acoplamiento[0], b1 = acoplamiento[1];
    const auto ultimo = size_t(n) - 1;
    coefX = -g0 + g0 * b0 * gamma1[0][0];
    coefZc = gn * b0 * gamma1[0][ultimo];
    coefZc2 = g0 * b1 * gamma1[1][0];
    coefY = -gn + gn * b1 * gamma1[1][ultimo];
}

void FiniteDifferences::calcularHistoria() {
    const int n = numNodos;
    const double t0 = contorno[2], t1 = contorno[3];
    const double b0 = acoplamiento[0], b1 = acoplamiento[1];
    double s0 = 0.0, s1 = 0.0;
    for (int i = 0; i < n; ++i) {
        s0 += en(phi, 0, i) * estado[size_t(i)];
        s1 += en(phi, n - 1, i) * estado[size_t(i)];
    }
    const auto ultimo = size_t(n) - 1;
    historia0 = conductanciaContorno[0] * (s0 + t0 * gamma0[0][0] * b0 + t1 * gamma0[1][0] * b1);
    historia1 = conductanciaContorno[1] * (s1 + t0 * gamma0[0][ultimo] * b0 + t1 * gamma0[1][ultimo] * b1);
}

void FiniteDifferences::avanzar(float t0, float t1) { avanzarPaso(t0, t1); }

void FiniteDifferences::avanzarPaso(double t0, double t1) {
    contorno[0] = contorno[2];
    contorno[1] = contorno[3];
    contorno[2] = t0;
    contorno[3] = t1;
    const int n = numNodos;
    const double b0 = acoplamiento[0], b1 = acoplamiento[1];
    siguiente.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        const auto ii = size_t(i);
        double v = 0.0;
        for (int j = 0; j < n; ++j) v += en(phi, i, j) * estado[size_t(j)];
        v += gamma0[0][ii] * b0 * contorno[0] + gamma0[1][ii] * b1 * contorno[1] + gamma1[0][ii] * b0 * contorno[2] +
             gamma1[1][ii] * b1 * contorno[3];
        siguiente[ii] = v;
    }
    estado.swap(siguiente);
    calcularHistoria();
}

void FiniteDifferences::dameTemperaturasNodos(float* salida) const {
    for (size_t i = 0; i < estado.size(); ++i) salida[i] = float(estado[i]);
}

void FiniteDifferences::damePosicionesNodos(float* salida) const {
    double x = 0.0;
    for (size_t i = 0; i < espesorNodo.size(); ++i) {
        x += (i == 0 ? 0.0 : espesorNodo[i - 1] / 2.0) + espesorNodo[i] / 2.0;
        salida[i] = float(x);
    }
}

void FiniteDifferences::dameValoresPropios(float* salida, int& cuenta) const {
    cuenta = numNodos;
    for (size_t i = 0; i < valoresPropios.size(); ++i) salida[i] = float(valoresPropios[i]);
}

template <typename T>
void FiniteDifferences::simularSerie(T* q0, T* q1, const T* t0, const T* t1, int pasos) {
    for (int i = 0; i < pasos; ++i) {
        q0[i] = T(coefX * t0[i] + coefZc * t1[i] + historia0);
        q1[i] = T(coefY * t1[i] + coefZc * t0[i] + historia1);
        avanzarPaso(t0[i], t1[i]);
    }
}

void FiniteDifferences::simular(float* q0, float* q1, const float* t0, const float* t1, int pasos) {
    simularSerie(q0, q1, t0, t1, pasos);
}

void FiniteDifferences::simular(double* q0, double* q1, const double* t0, const double* t1, int pasos) {
    simularSerie(q0, q1, t0, t1, pasos);
}

}  // namespace holva
