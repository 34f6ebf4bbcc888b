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

bool HuellaSuperficie::descarta(const Point3& p) const {
    if (!valida_) return false;
    const Vector3d d = Vector3d(p) - origen_;
    // Seen from a point at least `margen` off the extent, no vertex lies more than 1 / (100 n)
    // radians off the plane: the contour's winding count and its angle sum (which stays
    // within 4 n times that of 0) both say outside.
    const double altura = alturaVertices_ + std::fabs(d.punto(normal_));
    const double margen = std::max(100.0 * vertices_ * altura, margenArista_) + 1e-6;
    const double u = d.punto(ejeU_), v = d.punto(ejeV_);
    return u < minU_ - margen || u > maxU_ + margen || v < minV_ - margen || v > maxV_ + margen;
}

}  // namespace holva
