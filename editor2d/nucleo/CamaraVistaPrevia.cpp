/*
 * Derives a camera from an outline: the vertex average becomes the focus, and the polygon's normal
 * sets the side it is seen from. The fields are assigned after the last rejection, so a refused
 * outline leaves them untouched.
 */
#include "CamaraVistaPrevia.h"

#include <cmath>

namespace {

using Punto = CamaraVistaPrevia::Punto;

Punto restar(const Punto& a, const Punto& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
Punto cruz(const Punto& a, const Punto& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double largo(const Punto& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

// The unit normal of the outline's plane by Newell's sums (every vertex counts).
Punto normalNewell(const std::vector<Punto>& v) {
    Punto n{};
    for (std::size_t i = 0; i < v.size(); ++i) {
        const Punto& p = v[i];
        const Punto& q = v[(i + 1) % v.size()];
        // A unit square run counterclockwise in XY sums to (0, 0, 2), so the normal is +Z and the
        // camera stands above it.
        n[0] += (p[1] - q[1]) * (p[2] + q[2]);
        n[1] += (p[2] - q[2]) * (p[0] + q[0]);
        n[2] += (p[0] - q[0]) * (p[1] + q[1]);
    }
    double l = largo(n);
    // A null sum is returned near zero instead of dividing by it; the caller detects that by a
    // length under 0.5.
    if (l < 1e-10) l = 1;
    return {n[0] / l, n[1] / l, n[2] / l};
}

}  // namespace

bool CamaraVistaPrevia::situar(const std::vector<Punto>& v) {
    if (v.size() < 3) return false;
    Punto centro{};
    for (const Punto& p : v)
        for (int k = 0; k < 3; ++k) centro[k] += p[k] / static_cast<double>(v.size());
    const Punto a = restar(v[1], v[0]);
    Punto b = restar(v[2], v[0]);
    if (largo(a) == 0 || largo(b) == 0) return false;
    if (largo(cruz(a, b)) <= 1e-6 && v.size() > 4) {
        b = restar(v.back(), v[0]);
        if (largo(b) == 0) return false;
    }
    Punto n = normalNewell(v);
    if (largo(n) < 0.5) {
        n = cruz(a, b);
        const double l = largo(n) < 1e-10 ? 1 : largo(n);
        n = {n[0] / l, n[1] / l, n[2] / l};
    }
    foco = centro;
    posicion = {centro[0] + 2 * n[0], centro[1] + 2 * n[1], centro[2] + 2 * n[2]};
    // An up vector parallel to the line of sight would leave the view's roll undefined.
    arriba = n[0] * n[0] + n[1] * n[1] < 0.01 ? Punto{0, 1, 0} : Punto{0, 0, 1};
    return true;
}
