#pragma once

#include <string>

// Numbers as the climate forms show them: fixed decimals and the regional separator.
namespace FormatoClima {

std::string fijo(double valor, int decimales);
// The same, without the sign of a value that rounds to zero: "0.00", never "-0.00".
std::string fijoSinSignoEnCero(double valor, int decimales);

}  // namespace FormatoClima
