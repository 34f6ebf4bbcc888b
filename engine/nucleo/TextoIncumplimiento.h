#pragma once

#include <string>

namespace holva {

// A checked value beside its limit, as a failed requirement reads:
// "<clave> = <valor><unidad> <claveLimite> = <limite><unidad>". Both numbers take two
// decimals, or as many more (up to nine) as it takes for two different numbers not to read
// the same: "U = 1.074W/m2K Ulimite = 1.070W/m2K", not "U = 1.07W/m2K Ulimite = 1.07W/m2K".
std::string textoFrenteALimite(const std::string& clave, double valor, const std::string& claveLimite, double limite,
                               const std::string& unidad = "");

}  // namespace holva
