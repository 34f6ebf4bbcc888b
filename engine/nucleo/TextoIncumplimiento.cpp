#include "TextoIncumplimiento.h"

#include <cstdio>

namespace holva {

std::string textoFrenteALimite(const std::string& clave, double valor, const std::string& claveLimite, double limite,
                               const std::string& unidad) {
    char a[64], b[64];
    for (int decimales = 2; decimales <= 9; ++decimales) {
        std::snprintf(a, sizeof a, "%1.*f", decimales, valor);
        std::snprintf(b, sizeof b, "%1.*f", decimales, limite);
        if (valor == limite || std::string(a) != b) break;
    }
    return clave + " = " + a + unidad + " " + claveLimite + " = " + b + unidad;
}

}  // namespace holva
