#include "Radiacion.h"

#include "engine/nucleo/FinCalculo.h"
#include "engine/nucleo/Global2.h"

#include <algorithm>
#include <cmath>

namespace holva {

namespace {

// Correlation coefficients by orientation node 0, 45, ..., 360: k1 .. k5 of winter, then
// of summer. Table P: toward the wall at o + 270 (read at 360 - o for the wall at o + 90);
// table Q: toward the opposite wall.
using Fila = std::array<float, 10>;
const Fila kTablaP[9] = {
    {-0.08887f, 0.1642f, -0.0238f, 0.1353f, 0.4778f, -0.058f, 0.0989f, -0.0794f, 0.3559f, 0.7023f},
    {-0.0492f, 0.0163f, -0.6367f, 0.903f, 0.3884f, -0.1209f, 0.219f, -0.0374f, 0.1818f, 0.5656f},
    {0, 0, 0, 0, 0, -0.0579f, 0.0273f, -1.0259f, 1.324f, 0.4705f},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, -0.0782f, 0.399f, -0.0312f, 0.3392f, 0.0004f},
    {-0.1118f, 0.877f, 0, 0.1249f, 0.0646f, -0.2601f, 0.4454f, -0.064f, 0.3579f, 0.4482f},
    {-0.2825f, 0.6099f, -0.0389f, 0.3839f, 0.1024f, -0.0735f, 0.0644f, -0.1758f, 0.5621f, 0.7544f},
    {-0.1485f, 0.2602f, -0.073f, 0.385f, 0.5228f, -0.0286f, 0.0192f, -0.198f, 0.5556f, 0.8275f},
    {-0.08887f, 0.1642f, -0.0238f, 0.1353f, 0.4778f, -0.058f, 0.0989f, -0.0794f, 0.3559f, 0.7023f},
};
const Fila kTablaQ[9] = {
    {0.3684f, 0.1337f, 0, -0.1325f, 1.4077f, 0.124f, -0.1231f, 0, 0, 0},
    {0.2091f, 0.3172f, 0.0255f, -0.2293f, 1.1788f, 0.1531f, 0.0271f, 0.0092f, -0.1298f, 1.3798f},
    {0.3018f, 0.3172f, 0.0452f, -0.3627f, 1.2242f, 0.1783f, 0.237f, 0.0368f, -0.3283f, 1.4573f},
    {0.2573f, -0.2703f, 0, -0.0943f, 1.3752f, 0.2249f, 0.0821f, 0.039f, -0.3442f, 1.4453f},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0.2573f, -0.2703f, 0, -0.0943f, 1.3752f, 0.2249f, 0.0821f, 0.039f, -0.3442f, 1.4453f},
    {0.3018f, 0.3172f, 0.0452f, -0.3627f, 1.2242f, 0.1783f, 0.237f, 0.0368f, -0.3283f, 1.4573f},
    {0.2091f, 0.3172f, 0.0255f, -0.2293f, 1.1788f, 0.1531f, 0.0271f, 0.0092f, -0.1298f, 1.3798f},
    {0.3684f, 0.1337f, 0, -0.1325f, 1.4077f, 0.124f, -0.1231f, 0, 0, 0},
};

constexpr int kMuroSuelo = 4;
constexpr int kTecho = 5;
constexpr int kPrimerGrupo = 6;

double normalizar(double o) {
    double r = std::fmod(o, 360.0);
    return r < 0.0 ? r + 360.0 : r;
}

// Fraction toward one wall by the correlation of `tabla` at orientation o in (0, 360].
float fraccion(const Fila* tabla, double o, float X, float A, bool verano) {
    if (!(X > 0.0f) || !(A > 0.0f)) return 0.0f;   // no room shape: everything to the floor
    int j = 1;
    while (j < 8 && o > 45.0 * j) ++j;
    const double t = (o - 45.0 * (j - 1)) / 45.0;
    const int b = verano ? 5 : 0;
    double k[5];
    for (int c = 0; c < 5; ++c)
        k[c] = tabla[j - 1][size_t(b + c)] + (tabla[j][size_t(b + c)] - tabla[j - 1][size_t(b + c)]) * t;
    const double D = k[2] * X * X + k[3] * X + k[4];
    const double w = 1.0 - (A - 10.0) * D / A;
    return float(std::clamp((k[0] * std::log(X) + k[1]) * w, 0.0, 1.0));
}

// Wall pseudo-surface (0 .. 3) nearest to orientation o, walls at o0, +270, +180, +90.
int muroDe(double o, double o0) {
    const int cuarto = int(std::lround(normalizar(o - o0) / 90.0)) % 4;
    static const int kMuro[4] = {0, 3, 2, 1};
    return kMuro[cuarto];
}

void comprobarZona(const Radiacion::Zona& z, size_t entradas) {
    const int K = z.dameGrupos();
    const size_t N = size_t(kPrimerGrupo + K + (z.fraccionMuebles > 0.0f ? 1 : 0));
    if (K < 1 || K > 4 || z.ratios.size() != size_t(K) || entradas != size_t(K) ||
        z.areas.size() != N || z.reflectancias.size() != N || z.transmitancias.size() != N)
        throw FinCalculo(3, "Reparto aproximado de la radiaci\xF3n interior con datos incompletos");
}

}  // namespace

std::array<float, 4> Radiacion::repartoHaz(float o, float X, float A, bool verano) {
    double oo = normalizar(o);
    if (oo == 0.0) oo = 360.0;
    std::array<float, 4> f = {fraccion(kTablaP, oo, X, A, verano),
                              fraccion(kTablaQ, oo, X, A, verano),
                              fraccion(kTablaP, oo >= 360.0 ? 360.0 : 360.0 - oo, X, A, verano), 0.0f};
    // More than all of it toward the walls would create energy: scale them to the whole.
    const float paredes = f[0] + f[1] + f[2];
    if (paredes > 1.0f)
        for (int i = 0; i < 3; ++i) f[size_t(i)] /= paredes;
    f[3] = std::clamp(1.0f - (f[0] + f[1] + f[2]), 0.0f, 1.0f);
    return f;
}

namespace {

using Matriz = Global2::MatrizD;

// Wall pseudo-surface (0 .. 3) of each window group.
std::vector<int> murosDeGrupos(const Radiacion::Zona& z) {
    const double o0 = z.orientaciones[0];
    std::vector<int> muroGrupo(size_t(z.dameGrupos()));
    for (size_t k = 0; k < muroGrupo.size(); ++k) muroGrupo[k] = muroDe(z.orientaciones[k], o0);
    return muroGrupo;
}

int indiceMuebles(const Radiacion::Zona& z) {
    return z.fraccionMuebles > 0.0f ? int(z.areas.size()) - 1 : -1;
}

// Beam first reaching each pseudo-surface, and the areas net of the windows on them.
struct Incidencia {
    std::vector<double> incidente;
    std::vector<double> areaNeta;
};

// Beam: correlations toward the walls and the floor; a wall's share falls on its
// windows in proportion to their area.
Incidencia repartirHazDirecto(const Radiacion::Zona& z, const std::vector<Radiacion::Entrada>& entradas,
                              const std::vector<int>& muroGrupo, bool verano) {
    const int K = z.dameGrupos();
    const double o0 = z.orientaciones[0];
    Incidencia r{std::vector<double>(z.areas.size(), 0.0), std::vector<double>(z.areas.begin(), z.areas.end())};
    double hacia[4] = {0, 0, 0, 0}, suelo = 0.0;
    for (int k = 0; k < K; ++k) {
        const double b = entradas[size_t(k)].haz;
        const float o = z.orientaciones[size_t(k)];
        const auto f = Radiacion::repartoHaz(o, z.ratios[size_t(k)], z.areas[kMuroSuelo], verano);
        hacia[muroDe(o + 270.0, o0)] += b * f[0];
        hacia[muroDe(o + 180.0, o0)] += b * f[1];
        hacia[muroDe(o + 90.0, o0)] += b * f[2];
        suelo += b * std::max(0.0, 1.0 - double(f[0]) - f[1] - f[2]);   // the rest, unrounded
    }
    for (int w = 0; w < 4; ++w) {
        double cubierto = 0.0;
        for (int k = 0; k < K; ++k) {
            if (muroGrupo[size_t(k)] != w) continue;
            const double h = z.areas[size_t(w)] > 0.0f
                                 ? std::min(1.0, double(z.areas[size_t(kPrimerGrupo + k)]) / z.areas[size_t(w)])
                                 : 1.0;
            r.incidente[size_t(kPrimerGrupo + k)] += h * hacia[w];
            cubierto += h;
            r.areaNeta[size_t(w)] -= z.areas[size_t(kPrimerGrupo + k)];
        }
        r.incidente[size_t(w)] += std::max(0.0, 1.0 - cubierto) * hacia[w];
        r.areaNeta[size_t(w)] = std::max(0.0, r.areaNeta[size_t(w)]);
    }
    r.incidente[kMuroSuelo] += suelo;
    const int muebles = indiceMuebles(z);
    if (muebles >= 0) {
        r.incidente[size_t(muebles)] += z.fraccionMuebles * r.incidente[kMuroSuelo];
        r.incidente[kMuroSuelo] *= 1.0 - z.fraccionMuebles;
        r.areaNeta[kMuroSuelo] = std::max(0.0, r.areaNeta[kMuroSuelo] - z.areas[size_t(muebles)]);
    }
    return r;
}

// Exchange by area: V[j][m], the part of what leaves j that reaches m, among surfaces
// of other orientations (windows share their wall's); the furniture takes the floor's
// row and FURN-FRACTION of everything sent to the floor.
Matriz intercambioPorArea(const Radiacion::Zona& z, const std::vector<int>& muroGrupo,
                          const std::vector<double>& areaNeta) {
    const int K = z.dameGrupos();
    const int N = int(z.areas.size());
    const double o0 = z.orientaciones[0];
    std::vector<double> orientacion(static_cast<size_t>(N));
    for (int w = 0; w < 4; ++w) orientacion[size_t(w)] = normalizar(o0 + (w == 0 ? 0 : 360 - 90 * w));
    orientacion[kMuroSuelo] = -4.0;
    orientacion[kTecho] = -5.0;
    for (int k = 0; k < K; ++k) orientacion[size_t(kPrimerGrupo + k)] = orientacion[size_t(muroGrupo[size_t(k)])];
    const int sinMuebles = kPrimerGrupo + K;
    Matriz V(size_t(N), std::vector<double>(size_t(N), 0.0));
    for (int j = 0; j < sinMuebles; ++j) {
        double total = 0.0;
        for (int l = 0; l < sinMuebles; ++l)
            if (l != j && orientacion[size_t(l)] != orientacion[size_t(j)]) total += areaNeta[size_t(l)];
        for (int m = 0; m < sinMuebles; ++m)
            if (m != j && total > 0.0 && orientacion[size_t(m)] != orientacion[size_t(j)])
                V[size_t(j)][size_t(m)] = areaNeta[size_t(m)] / total;
    }
    const int muebles = indiceMuebles(z);
    if (muebles >= 0) {
        V[size_t(muebles)] = V[kMuroSuelo];
        for (int j = 0; j < N; ++j) {
            V[size_t(j)][size_t(muebles)] = z.fraccionMuebles * V[size_t(j)][kMuroSuelo];
            V[size_t(j)][kMuroSuelo] *= 1.0 - z.fraccionMuebles;
        }
    }
    return V;
}

// Diffuse: each window group's row without the ceiling, which the sky's diffuse does
// not reach first.
void repartirDifusa(const std::vector<Radiacion::Entrada>& entradas, const Matriz& V,
                    std::vector<double>& incidente) {
    const size_t N = incidente.size();
    for (size_t k = 0; k < entradas.size(); ++k) {
        const auto& fila = V[kPrimerGrupo + k];
        const double sinTecho = 1.0 - fila[kTecho];
        if (sinTecho <= 0.0) continue;
        for (size_t m = 0; m < N; ++m)
            if (m != kTecho) incidente[m] += entradas[k].difusa * fila[m] / sinTecho;
    }
}

// Reflections: Q = incidente + V^T diag(rho) Q; each surface absorbs what it neither
// reflects nor transmits.
Radiacion::Balance reflejar(const Radiacion::Zona& z, const std::vector<Radiacion::Entrada>& entradas,
                            const Matriz& V, const std::vector<double>& incidente) {
    const int N = int(z.areas.size());
    Matriz M(size_t(N), std::vector<double>(size_t(N), 0.0));
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < N; ++j)
            M[size_t(i)][size_t(j)] = (i == j ? 1.0 : 0.0) - V[size_t(j)][size_t(i)] * z.reflectancias[size_t(j)];
    Global2 algebra;
    algebra.invertirMatrizDoble(M);
    Radiacion::Balance r;
    r.absorbida.assign(size_t(N), 0.0);
    r.fracciones.assign(size_t(N), 0.0f);
    for (const Radiacion::Entrada& e : entradas) r.entrante += double(e.haz) + e.difusa;
    for (int i = 0; i < N; ++i) {
        double Q = 0.0;
        for (int j = 0; j < N; ++j) Q += M[size_t(i)][size_t(j)] * incidente[size_t(j)];
        const double rho = z.reflectancias[size_t(i)], tau = z.transmitancias[size_t(i)];
        r.absorbida[size_t(i)] = Q * (1.0 - rho - tau);
        r.saliente += Q * tau;
        if (r.entrante > 0.0) r.fracciones[size_t(i)] = float(r.absorbida[size_t(i)] / r.entrante);
    }
    return r;
}

}  // namespace

Radiacion::Balance Radiacion::repartir(const Zona& z, const std::vector<Entrada>& entradas, bool verano) {
    comprobarZona(z, entradas.size());
    const std::vector<int> muroGrupo = murosDeGrupos(z);
    Incidencia haz = repartirHazDirecto(z, entradas, muroGrupo, verano);
    const Matriz V = intercambioPorArea(z, muroGrupo, haz.areaNeta);
    repartirDifusa(entradas, V, haz.incidente);
    return reflejar(z, entradas, V, haz.incidente);
}

}  // namespace holva
