#pragma once

#include <vector>

namespace holva {

// Convergence test and linear relaxation of the fixed-point loops of the zonal
// model's step (the pressures inside, the temperatures outside).
class Room101 {
public:
    // ratio = |new - old| / |old|; converged when below the tolerance. An all-zero old
    // vector counts as converged when the new one is all zero too (ratio 0), and as
    // not converged otherwise.
    static bool checkConvergence(const std::vector<float>& viejo, const std::vector<float>& nuevo, float tolerancia,
                                 float& ratio);
    static std::vector<float> relax(float f, const std::vector<float>& viejo, const std::vector<float>& nuevo);
    // Relaxation factor of outer pass k (1, 2, ...): 0.02 k up to 0.18, then 0.25.
    static float temperatureFactor(int pasada);
};

}  // namespace holva
