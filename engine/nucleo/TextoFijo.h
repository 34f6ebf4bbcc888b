#pragma once

#include <cstddef>

namespace holva {

// The room one " %f" number may take.
constexpr std::size_t maxFijo = 352;

// Writes " %f" of v at p (six decimals, the exact value rounded to nearest with ties to
// even), the same bytes printf writes, without its cost: the zone hour files write a year
// of lines per zone. Answers the end of what it wrote.
char* escribirFijo(char* p, double v);

// The same for a float; `leido` gets the float the C library reads those bytes back as.
char* escribirFijoLeido(char* p, float v, float& leido);

// The float the C library reads " %f" of v back as, without writing the text.
float leidoFijo(float v);

}  // namespace holva
