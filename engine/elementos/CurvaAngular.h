#pragma once

#include <array>

namespace holva {

// How a glazing property falls with the angle of incidence: the value at normal
// incidence times f(c) = min(1, c((1 - c)^2((2 + c)q + p) + (2 - c))), c the cosine of
// the incidence. f(1) = 1 and f(0) = 0 whatever p and q.
class CurvaAngular {
public:
    // Samples at 0, 10, ..., 90 degrees, divided by the normal-incidence value.
    using Muestras = std::array<float, 10>;

    CurvaAngular() = default;
    CurvaAngular(float p, float q) : p_(p), q_(q) {}

    // Least-squares fit of p and q to the ten samples.
    static CurvaAngular ajustar(const Muestras& muestras);

    float dameFactor(float coseno) const;
    float dameP() const { return p_; }
    float dameQ() const { return q_; }

    static const Muestras cosenos;

private:
    float p_ = 0.0f;
    float q_ = 0.0f;
};

}  // namespace holva
