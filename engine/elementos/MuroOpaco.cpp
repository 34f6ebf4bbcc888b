#include "engine/elementos/MuroOpaco.h"

namespace holva {

void MuroOpaco::dameUAConSuperficies(float& salida, float h1, float h2) const {
    salida = area[0] / (1.0f / u + 1.0f / h1 + 1.0f / h2);
}

void MuroOpaco::dameUAConSuperficies2(float& salida, float h1, float h2) const { dameUAConSuperficies(salida, h1, h2); }

}  // namespace holva
