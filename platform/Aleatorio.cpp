/*
 * Steps a linear congruential generator and returns bits 16 to 30.
 */
#include "Aleatorio.h"

int Aleatorio::siguiente() {
    estado_ = estado_ * 1103515245u + 12345u;
    return static_cast<int>((estado_ / 65536u) % 32768u);
}
