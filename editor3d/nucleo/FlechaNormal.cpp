#include "FlechaNormal.h"

#include <algorithm>
#include <cmath>

FlechaNormal calcularFlechaNormal(const Point3& p0, const Vector3& n) {
    constexpr double kGrados = 180.0 / 3.14159265358979323846;
    FlechaNormal f;
    f.inicio = p0;
    f.fin = Point3(p0, n);
    f.posicionCabeza = Point3(p0.x + 1.4f * n.x, p0.y + 1.4f * n.y, p0.z + 1.4f * n.z);
    double c[3] = {n.x, n.y, n.z};
    const double m = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    if (m == 0) return f;
    for (double& v : c) {
        v /= m;
        if (std::fabs(v) <= 0.00001) v = 0;
    }
    // The azimuth is taken on the plan projection, so a sloping normal's head points along
    // the shaft (taken from n.x alone it turns aside whenever n.z is not 0).
    const double h = std::sqrt(c[0] * c[0] + c[1] * c[1]);
    const double coseno = h > 0 ? std::fabs(c[0]) / h : 0;
    double a = c[0] == -1 ? 0 : std::acos(std::min(1.0, coseno));
    if (c[0] <= 0) a = 3.14159265358979323846 - a;
    f.giroZ = (c[1] < 0 ? -a : a) * kGrados;
    const double b = std::acos(std::min(1.0, std::sqrt(c[0] * c[0] + c[1] * c[1])));
    f.giroY = (c[2] >= 0 ? -b : b) * kGrados;
    return f;
}
