#include "engine/numerico/FactoresForma.h"

#include "engine/numerico/Recinto.h"

#include "common/Superficie.h"

#include <cmath>
#include <stdexcept>

namespace holva {

void FactoresForma::calcular() {
    if (!recinto_) throw std::logic_error("FactoresForma: sin recinto");
    n_ = recinto_->dameNumSuperficies();
    const size_t n = size_t(n_);
    factores_.assign(n * n, 0.0f);
    std::vector<Point3> centros(n);
    std::vector<Vector3> normales(n);
    std::vector<bool> presente(n, false);
    for (size_t i = 0; i < n; ++i) {
        Superficie* s = recinto_->dameSuperficie(int(i));
        if (!s) continue;
        s->calcularPlano();
        factores_[i * n + i] = float(s->dameArea());
        centros[i] = *s->dameCentro();
        normales[i] = *s->dameNormal();
        presente[i] = true;
    }
    for (size_t i = 0; i < n; ++i) {
        if (!presente[i]) continue;
        for (size_t j = i + 1; j < n; ++j) {
            if (!presente[j]) continue;
            const Vector3 r(centros[j].x - centros[i].x, centros[j].y - centros[i].y, centros[j].z - centros[i].z);
            const double ri = r.productoEscalar(normales[i]), rj = r.productoEscalar(normales[j]);
            if (ri <= 0.0 || rj >= 0.0) {
                factores_[i * n + j] = factores_[j * n + i] = 0.0f;
                continue;
            }
            const double b = r.modulo();
            const double f = std::fabs(rj * ri) / (3.1416 * b * b * b * b);
            const double ai = factores_[i * n + i], aj = factores_[j * n + j];
            factores_[i * n + j] = float(f * aj);
            factores_[j * n + i] = aj > 0.0 ? float(double(factores_[i * n + j]) * ai / aj) : 0.0f;
        }
        factores_[i * n + i] = 0.0f;
    }
}

}  // namespace holva
