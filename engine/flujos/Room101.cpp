#include "engine/flujos/Room101.h"

#include "engine/flujos/Algebra.h"

#include <limits>

namespace holva {

bool Room101::checkConvergence(const std::vector<float>& viejo, const std::vector<float>& nuevo, float tolerancia,
                               float& ratio) {
    const int n = int(viejo.size());
    std::vector<float> cambio(viejo.size());
    Algebra::difference(cambio.data(), nuevo.data(), viejo.data(), n);
    const float normaCambio = Algebra::norm(cambio.data(), n);
    const float normaVieja = Algebra::norm(viejo.data(), n);
    if (normaVieja == 0.0f) {
        ratio = normaCambio == 0.0f ? 0.0f : std::numeric_limits<float>::infinity();
        return normaCambio == 0.0f;
    }
    ratio = normaCambio / normaVieja;
    return ratio < tolerancia;
}

std::vector<float> Room101::relax(float f, const std::vector<float>& viejo, const std::vector<float>& nuevo) {
    std::vector<float> r(viejo.size());
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = (1.0f - f) * viejo[i] + f * nuevo[i];
    return r;
}

float Room101::temperatureFactor(int pasada) {
    const float f = float(pasada * 0.01 * 2);
    return double(f) > 0.2 ? 0.25f : f;
}

}  // namespace holva
