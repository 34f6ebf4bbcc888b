#include "HuellaSuperficie.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace holva {

namespace {

Vector3d unitario(const Vector3d& v) { return v * (1.0 / v.modulo()); }

}  // namespace

HuellaSuperficie::HuellaSuperficie(const PoliArea& s) {
    const PLinea* contorno = s.dameNumeroContornos() > 0 ? s.dameContorno(0) : nullptr;
    Vector3 normal;
    s.copiarNormal(normal);
    const Vector3d n(normal);
    if (!contorno || contorno->dameNumeroPuntos() == 0 || !(n.punto(n) > 0.0)) return;
    for (int i = 0; i < contorno->dameNumeroPuntos(); ++i)
        if (!contorno->damePunto(i)) return;
    origen_ = Vector3d(s.dameOrigen());
    normalPlano_ = n;
    toleranciaRayo_ = s.dameCriterio().toleranciaRayo;
    normal_ = unitario(n);
    const double ax = std::fabs(normal_.x), ay = std::fabs(normal_.y), az = std::fabs(normal_.z);
    const Vector3d menor = ax <= ay && ax <= az ? Vector3d(1, 0, 0) : (ay <= az ? Vector3d(0, 1, 0) : Vector3d(0, 0, 1));
    ejeV_ = unitario(normal_.cruz(menor));
    ejeU_ = unitario(ejeV_.cruz(normal_));
    vertices_ = contorno->dameNumeroPuntos();
    minU_ = minV_ = std::numeric_limits<double>::max();
    maxU_ = maxV_ = -std::numeric_limits<double>::max();
    double arista = 0.0;
    for (int i = 0; i < vertices_; ++i) {
        const Vector3d q(*contorno->damePunto(i));
        const Vector3d d = q - origen_;
        minU_ = std::min(minU_, d.punto(ejeU_));
        maxU_ = std::max(maxU_, d.punto(ejeU_));
        minV_ = std::min(minV_, d.punto(ejeV_));
        maxV_ = std::max(maxV_, d.punto(ejeV_));
        alturaVertices_ = std::max(alturaVertices_, std::fabs(d.punto(normal_)));
        arista = std::max(arista, (Vector3d(*contorno->damePunto((i + 1) % vertices_)) - q).modulo());
    }
    // A point on no edge sees it under a sine of at least its distance over the edge.
    margenArista_ = 1.01 * s.dameCriterio().toleranciaArista * arista;
    valida_ = true;
}

double HuellaSuperficie::margen(double altura) const {
    // Seen from a point at least this far off the extent, no vertex lies more than
    // 1 / (100 n) radians off the plane: the contour's winding count and its angle sum
    // (which stays within 4 n times that of 0) both say outside.
    return std::max(100.0 * vertices_ * (alturaVertices_ + altura), margenArista_) + 1e-6;
}

bool HuellaSuperficie::descarta(const Point3& p) const {
    if (!valida_) return false;
    const Vector3d d = Vector3d(p) - origen_;
    const double m = margen(std::fabs(d.punto(normal_)));
    const double u = d.punto(ejeU_), v = d.punto(ejeV_);
    return u < minU_ - m || u > maxU_ + m || v < minV_ - m || v > maxV_ + m;
}

bool HuellaSuperficie::descartaHaz(const float min[3], const float max[3], const Vector3& direccion) const {
    if (!valida_) return false;
    // The plane test's own steps: a direction of no unit length may stop the run; one
    // that does not face the plane misses it.
    const Vector3d d(direccion);
    const double l = d.modulo();
    if (!(l > 1.0 - toleranciaRayo_ && l < 1.0 + toleranciaRayo_)) return false;
    const double k = normalPlano_.punto(d);
    if (!(k <= -1e-10)) return true;
    // Under this, a ray from 1e-10 in front of the plane or more meets it past 1e-10.
    if (!(k >= -(1.0 - 1e-6))) return false;
    // The hit point's distance along the ray and its coordinates on the plane are affine
    // in the origin: over the box, each coordinate of the origin adds its own range.
    const double desde[3] = {min[0] - origen_.x, min[1] - origen_.y, min[2] - origen_.z};
    const double hasta[3] = {max[0] - origen_.x, max[1] - origen_.y, max[2] - origen_.z};
    auto rango = [&](const Vector3d& a, double& menor, double& mayor) {
        const double c[3] = {a.x, a.y, a.z};
        menor = mayor = 0.0;
        for (int e = 0; e < 3; ++e) {
            const double p = desde[e] * c[e], q = hasta[e] * c[e];
            menor += std::min(p, q);
            mayor += std::max(p, q);
        }
    };
    const double inversa = 1.0 / k;
    double menorT, mayorT, menorU, mayorU, menorV, mayorV;
    rango(normalPlano_ * -inversa, menorT, mayorT);
    rango(ejeU_ - normalPlano_ * (d.punto(ejeU_) * inversa), menorU, mayorU);
    rango(ejeV_ - normalPlano_ * (d.punto(ejeV_) * inversa), menorV, mayorV);
    double extension = 0.0;
    for (int e = 0; e < 3; ++e) extension = std::max({extension, std::fabs(desde[e]), std::fabs(hasta[e])});
    const double recorrido = std::max(std::fabs(menorT), std::fabs(mayorT)) + extension * std::fabs(inversa);
    const double alcance = std::max({std::fabs(origen_.x), std::fabs(origen_.y), std::fabs(origen_.z)}) +
                           2.0 * extension + 1.01 * recorrido;
    // How far the hit point worked out in double precision may stray from the exact one.
    const double calculo = 1e-12 * (alcance + recorrido) + 1e-12;
    // Rounded to single precision, each coordinate moves by no more than its magnitude
    // allows, nor by more than its distance to the origin's (a float too), the nearer
    // float. A coordinate along which the normal has no part moves the point along the
    // plane only: what it adds off the plane is weighed by the normal.
    const double o[3] = {origen_.x, origen_.y, origen_.z};
    const double n[3] = {normal_.x, normal_.y, normal_.z};
    const double dir[3] = {d.x, d.y, d.z};
    double altura = 0.0, aLoLargo = 0.0;
    for (int e = 0; e < 3; ++e) {
        const Vector3d eje(e == 0 ? 1.0 : 0.0, e == 1 ? 1.0 : 0.0, e == 2 ? 1.0 : 0.0);
        double menor, mayor;   // of the hit point's coordinate less the origin's
        rango(eje - normalPlano_ * (dir[e] * inversa), menor, mayor);
        const double magnitud = std::max(std::fabs(o[e] + menor), std::fabs(o[e] + mayor)) + calculo;
        const double desvio = std::max(std::fabs(menor), std::fabs(mayor)) + calculo;
        const double error = std::min(1e-7 * magnitud, desvio) + calculo;
        altura += std::fabs(n[e]) * error;
        aLoLargo += error;
    }
    const double m = margen(2.0 * altura) + 2.0 * aLoLargo + 1e-9;
    return mayorU < minU_ - m || menorU > maxU_ + m || mayorV < minV_ - m || menorV > maxV_ + m;
}

}  // namespace holva
