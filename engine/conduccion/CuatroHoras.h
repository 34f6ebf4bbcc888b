#pragma once

#include <cstring>

namespace holva {

// Four hours of a whole-run series side by side in one register. A series worked four hours
// at a time gives each hour the operations it gets alone, lane by lane.
using Cuatro = float __attribute__((vector_size(4 * sizeof(float))));

// Hour i of a series (T float) or hours i to i + 3 (T Cuatro).
template <typename T>
T leerHoras(const float* serie, int i) {
    T v;
    std::memcpy(&v, serie + i, sizeof v);
    return v;
}

template <typename T>
void escribirHoras(float* serie, int i, T v) {
    std::memcpy(serie + i, &v, sizeof v);
}

// hora.template operator()<T>(i) over hours 0 to n - 1: four at a time (T Cuatro) while four
// remain, then one (T float).
template <typename F>
void porCuatroHoras(int n, F&& hora) {
    int i = 0;
    for (; i + 4 <= n; i += 4) hora.template operator()<Cuatro>(i);
    for (; i < n; ++i) hora.template operator()<float>(i);
}

}  // namespace holva
