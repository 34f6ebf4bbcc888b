/*
 * Builds and reads a table of the share of a surface's sample points that nothing blocks, over
 * directions set in that surface's own axes. ponRecinto comes first, then one of the calcular
 * calls, which cast rays through the enclosure and store one fraction per direction.
 * aplicarSombreadoPropio may then rework the fully free cells, and interpolar, on which both
 * tabular methods rest, reads the table for a sun position. The table does not record its surface,
 * so later calls must pass the index it was filled for.
 */
#include "Mattrix.h"

#include "engine/nucleo/FinCalculo.h"

#include "common/Vector3d.h"

#include <cmath>

namespace holva {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kGrado = 0.01745329252;

Vector3d ejes(const PoliArea& s, double x, double y, double z) {
    return Vector3d(s.dameEjeX()) * x + Vector3d(s.dameEjeY()) * y + Vector3d(*s.dameNormal()) * z;
}

}  // namespace

// Only the address is kept: the enclosure must outlive the calls that follow.
void Mattrix::ponRecinto(const IndiceRecinto& recinto, bool conIndice) {
    recinto_ = &recinto;
    conIndice_ = conIndice;
}

// A surface that yields no sample points gets a table of 0 here, but of 1 from calcularConPuntos.
void Mattrix::calcular(int nAlt, int nAz, int s) {
    nAlt_ = nAlt;
    nAz_ = nAz;
    rellenar(s, 9, 0.0f);
}

void Mattrix::calcularConPuntos(int nAlt, int nAz, int s, int n) {
    nAlt_ = nAlt;
    nAz_ = nAz;
    rellenar(s, n, 1.0f);
}

const PoliArea& Mattrix::superficie(int i) const {
    const PoliArea* s = recinto_ && i >= 0 && i < recinto_->dameNumeroSuperficies() ? recinto_->dameSuperficie(i) : nullptr;
    if (!s) throw FinCalculo(3, "Superficie " + std::to_string(i) + " ausente del recinto exterior");
    return *s;
}

bool Mattrix::bloqueado(const Rayo& rayo, const IndiceRecinto& alcanzables) const {
    return conIndice_ ? alcanzables.algunImpacto(rayo) : recinto_->algunImpactoLineal(rayo);
}

void Mattrix::rellenar(int s, int n, float sinPuntos) {
    if (!recinto_ || nAlt_ < 2 || nAz_ < 2)
        throw FinCalculo(3, "Tabla de soleamiento sin recinto o con menos de dos nodos");
    const PoliArea& sup = superficie(s);
    std::vector<Point3> puntos;
    for (int a = 0; a < n; ++a)
        for (int c = 0; c < n; ++c)
            if (auto p = sup.damePuntoMalla(c, n, a, n)) puntos.push_back(*p);
    tabla_.assign(size_t(nAlt_) * size_t(nAz_), sinPuntos);
    if (puntos.empty()) return;
    std::vector<Vector3> direcciones;
    for (int i = 0; i < nAlt_; ++i)
        for (int j = 0; j < nAz_; ++j) direcciones.push_back(direccion(i, j, s));
    // Every ray leaves the surface forward: only the surfaces it could reach, and of those
    // the ones facing it that a ray of its direction could hit, are asked.
    const IndiceRecinto alcanzables = recinto_->alcanzables(puntos, *sup.dameNormal(), direcciones);
    const IndiceRecinto::Caja cajaPuntos = IndiceRecinto::cajaDe(puntos);
    for (int i = 0; i < nAlt_; ++i) {
        for (int j = 0; j < nAz_; ++j) {
            Rayo rayo{Point3(), direcciones[size_t(i * nAz_ + j)]};
            const IndiceRecinto haz = alcanzables.alAlcance(cajaPuntos, rayo.direccion);
            int libres = 0;
            // The count tells emptiness because alAlcance packs its surfaces; alcanzables keeps
            // null positions, so its own count would not. Without conIndice_ the rays are still
            // cast, since bloqueado then asks the whole enclosure.
            if (conIndice_ && haz.dameNumeroSuperficies() == 0) {
                libres = int(puntos.size());   // nothing left to ask: every ray is free
            } else {
                for (const Point3& p : puntos) {
                    rayo.origen = p;
                    if (!bloqueado(rayo, haz)) ++libres;
                }
            }
            tabla_[size_t(i * nAz_ + j)] = float(libres) / float(puntos.size());
        }
    }
}

Vector3 Mattrix::direccion(int i, int j, int s) const {
    // Row 0 is raised by a hundredth of a step, as at zero elevation its rays would run in the
    // surface's own plane: with nAlt_ 10 the step is 10 degrees and row 0 looks 0.1 degrees up.
    const double alfa = (kPi / 2.0) / (nAlt_ - 1) * (i == 0 ? 0.01 : double(i));
    // The first and last columns are one direction a full turn apart, so the last sector finds its
    // right-hand neighbour in its own row.
    const double fi = 2.0 * kPi / (nAz_ - 1) * j;
    const Vector3d d = ejes(superficie(s), std::cos(alfa) * std::cos(fi),
                            std::cos(alfa) * std::sin(fi), std::sin(alfa));
    return Vector3(float(d.x), float(d.y), float(d.z));
}

float Mattrix::interpolar(float az, float alt, int s) const {
    const PoliArea& sup = superficie(s);
    const double a = az * kGrado, e = alt * kGrado;
    const Vector3d sol(-std::cos(e) * std::sin(a), -std::cos(e) * std::cos(a), std::sin(e));
    const double cn = sol.punto(Vector3d(*sup.dameNormal()));
    // A sun grazing just behind the plane passes: beta is then barely negative, l stays 0 and row
    // 0 answers.
    if (cn <= -1e-5) return 0.0f;
    const double h = sol.punto(Vector3d(sup.dameEjeX()));
    const double w = sol.punto(Vector3d(sup.dameEjeY()));
    double g;
    if (std::fabs(h) < 1e-5 && std::fabs(w) < 1e-5) g = kPi / 2.0;
    else if (h > 0.0 && w > 0.0) g = std::atan(w / h);
    else if (h < 0.0 && w != 0.0) g = kPi + std::atan(w / h);
    else if (h > 0.0) g = 2.0 * kPi + std::atan(w / h);
    else if (h < 0.0) g = kPi;
    else g = w > 0.0 ? kPi / 2.0 : 1.5 * kPi;
    // Rounding can push cn above 1, where asin would give NaN.
    const double beta = std::asin(std::min(1.0, cn));
    const double dFi = 2.0 * kPi / (nAz_ - 1);
    const double dAlfa = (kPi / 2.0) / (nAlt_ - 1);
    // Steps past g, then back one: with nAz_ 37 (10 degree steps) and g at 25 degrees, k stops at
    // 3, drops to 2, and r is 0.5. At g = 0 stepping back would give -1.
    int k = 0;
    while (k * dFi < g) ++k;
    if (g != 0.0) --k;
    int l = 0;
    while (l * dAlfa < beta) ++l;
    if (beta > 0.0) --l;
    const int total = nAlt_ * nAz_;
    // kPi lies just under pi, so a sun along the normal can leave l on the last row; the row above
    // does not exist, and 1 stands in for a read past the end.
    auto valor = [&](int idx) { return idx >= total ? 1.0 : double(tabla_[size_t(idx)]); };
    const double f00 = valor(l * nAz_ + k), f01 = valor(l * nAz_ + k + 1);
    const double f10 = valor((l + 1) * nAz_ + k), f11 = valor((l + 1) * nAz_ + k + 1);
    if (l == nAlt_ - 1) return float(f00);
    const double t = (beta - l * dAlfa) / dAlfa;
    const double r = (g - k * dFi) / dFi;
    const double a0 = f00 + (f10 - f00) * t;
    const double a1 = f01 + (f11 - f01) * t;
    return float(a0 + (a1 - a0) * r);
}

// Azimuth is the outer index in out, while elevation is in tabla_. Both counts must be at least 2,
// as the steps divide by the count less one.
void Mattrix::tabular(float* out, int nAzOut, int nAltOut, int s) const {
    for (int a = 0; a < nAzOut; ++a)
        for (int b = 0; b < nAltOut; ++b)
            out[a * nAltOut + b] =
                interpolar(float(a * 360.0 / (nAzOut - 1)), float(b * 90.0 / (nAltOut - 1)), s);
}

void Mattrix::tabularComponentes(float* out[3], int nAzOut, int nAltOut, int s) const {
    const Vector3 n = *superficie(s).dameNormal();
    const float proyeccion[3] = {std::fabs(n.x), std::fabs(n.y), std::fabs(n.z)};
    for (int a = 0; a < nAzOut; ++a)
        for (int b = 0; b < nAltOut; ++b) {
            const float f =
                interpolar(float(a * 360.0 / (nAzOut - 1)), float(b * 90.0 / (nAltOut - 1)), s);
            for (int k = 0; k < 3; ++k) out[k][a * nAltOut + b] = f * proyeccion[k];
        }
}

float Mattrix::aplicarSombreadoPropio(int s, const float W[16], const SombreadoVentana& sombreado) {
    const float registro[19] = {W[0],  W[1],  W[15], W[4],  0.0f,  W[3],  W[2],
                                W[6] - W[2] - W[0],  W[5],  W[9],  W[7],  -W[8],
                                W[10] - W[8] - W[1], 90.0f, W[13], W[11], -W[12],
                                W[14] - W[12] - W[1], 90.0f};
    for (int i = 0; i < nAlt_; ++i)
        for (int j = 0; j < nAz_; ++j) {
            float& v = tabla_[size_t(i * nAz_ + j)];
            // Exact comparison works because equal counts divide to exactly 1. Partly blocked
            // cells keep their fraction; the two shadings are not combined.
            if (v == 1.0f) v = fraccionSoleadaVentana(registro, i, j, s, sombreado);
        }
    return tabla_.empty() ? 0.0f : tabla_[0];
}

float Mattrix::fraccionSoleadaVentana(const float R[19], int i, int j, int s,
                                      const SombreadoVentana& sombreado) const {
    const Vector3d n(*superficie(s).dameNormal());
    const Vector3d d(direccion(i, j, s));
    const double cn = n.punto(d);
    const double e = std::sqrt(n.x * n.x + n.y * n.y);
    // Up within the window's plane; a horizontal surface has none, so a fixed horizontal direction
    // serves. For n = (0, -1, 0) it is (0, 0, 1), and d = (0.6, -0.8, 0) gives cn 0.8, cv 0, ch
    // +0.6.
    const Vector3d arriba = e == 0.0 ? Vector3d(std::sqrt(0.5), std::sqrt(0.5), 0.0)
                                     : Vector3d(-n.z * n.x / e, -n.z * n.y / e, e);
    const double cv = arriba.punto(d);
    // Signed: the right of the window seen from outside is up x normal.
    double ch = 0.0;
    // Past this limit ch would be under 0.01 and stays 0, which also keeps a negative value out of
    // the root.
    if (cn * cn + cv * cv <= 0.9999) {
        const double modulo = std::sqrt(1.0 - cn * cn - cv * cv);
        ch = arriba.cruz(n).punto(d) < 0.0 ? -modulo : modulo;
    }
    return sombreado(float(ch), float(cv), float(cn), R);
}

}  // namespace holva
