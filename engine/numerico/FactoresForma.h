#pragma once

#include <cstddef>
#include <vector>

namespace holva {

class Recinto;

// View factors between the surfaces of an enclosure by the point-to-point
// approximation between their centres, made reciprocal: entry [i][j] (at i·n + j) is
// the fraction of the radiation leaving surface i that reaches surface j. Rows are not
// normalised; the diagonal is 0.
class FactoresForma {
public:
    void ponRecinto(const Recinto& recinto) { recinto_ = &recinto; }
    void calcular();
    const std::vector<float>& dameFactores() const { return factores_; }
    int dameNumSuperficies() const { return n_; }
    float dameFactor(int i, int j) const { return factores_.at(std::size_t(i) * std::size_t(n_) + std::size_t(j)); }

private:
    const Recinto* recinto_ = nullptr;
    int n_ = 0;
    std::vector<float> factores_;
};

}  // namespace holva
