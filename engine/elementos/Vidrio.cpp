#include "Vidrio.h"

namespace holva {

void Vidrio::ponMultiplicadores(float c0, float c1, float c2, float c3) {
    c0_ = c0;
    c1_ = c1;
    c2_ = c2;
    c3_ = c3;
}

}  // namespace holva
