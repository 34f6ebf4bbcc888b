/*
 * Converts the peak-load choice to and from its stored text. Both directions walk one table, so a
 * mode absent from it can be neither read nor written. Reading a known text sets one of the two
 * flags and clears the other.
 */
#include "ModoCargaPunta.h"

#include <array>
#include <utility>

namespace {

const std::array<std::pair<const char*, ModoCargaPunta::Modo>, 4>& textosAcondicionado() {
    static const std::array<std::pair<const char*, ModoCargaPunta::Modo>, 4> t = {{
        {"CONDITIONED", ModoCargaPunta::multizona},
        {"CONDITIONED-TI", ModoCargaPunta::temperaturaImpuesta},
        {"CONDITIONED-TM", ModoCargaPunta::temperaturaMedia},
        {"CONDITIONED-TP", ModoCargaPunta::temperaturaPonderada},
    }};
    return t;
}

constexpr const char* noAcondicionadoTexto = "UNCONDITIONED";

}  // namespace

bool ModoCargaPunta::leerTexto(const std::string& texto) {
    if (texto == noAcondicionadoTexto) {
        // The old mode is left in place; dameTexto looks at it only while acondicionado is true.
        acondicionado = false;
        noAcondicionado = true;
        return true;
    }
    for (const auto& [t, m] : textosAcondicionado())
        if (texto == t) {
            acondicionado = true;
            noAcondicionado = false;
            modo = m;
            return true;
        }
    return false;
}

std::string ModoCargaPunta::dameTexto() const {
    if (acondicionado) {
        for (const auto& [t, m] : textosAcondicionado())
            if (m == modo) return t;
        return {};
    }
    return noAcondicionado ? noAcondicionadoTexto : std::string();
}
