#include "CurvaAngular.h"

#include <algorithm>

namespace holva {

const CurvaAngular::Muestras CurvaAngular::cosenos = {1.0f,     0.984808f, 0.939693f, 0.866025f, 0.776044f,
                                                      0.642788f, 0.5f,      0.34202f,  0.173648f, 0.0f};

CurvaAngular CurvaAngular::ajustar(const Muestras& muestras) {
    float a = 0, b = 0, c = 0, d = 0, e = 0;
    for (size_t k = 0; k < muestras.size(); ++k) {
        const float ck = cosenos[k];
        const float t = ck * (1 - ck) * (1 - ck);
        const float r = ck + 2;
        const float z = muestras[k] - ck * (2 - ck);
        a += t * t * r * r;
        b += t * t * r;
        c += t * r * z;
        d += t * t;
        e += t * z;
    }
    return CurvaAngular((a * e - b * c) / (a * d - b * b), (b * e - c * d) / (b * b - a * d));
}

float CurvaAngular::dameFactor(float c) const {
    return std::min(1.0f, c * ((1 - c) * (1 - c) * ((2 + c) * q_ + p_) + (2 - c)));
}

}  // namespace holva
