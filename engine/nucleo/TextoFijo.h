#pragma once

#include <string>

namespace holva {

// Appends " %f" of v (six decimals, the exact value rounded to nearest with ties to
// even), the same bytes printf writes, without its cost: the zone hour files write a
// year of lines per zone.
void anadirFijo(std::string& linea, double v);

}  // namespace holva
