#pragma once

// Seeds and sizes of the long random runs of the editors, from the environment
// (ZENDA_SECUENCIA_SEMILLAS, ZENDA_SECUENCIA_PASOS), with the short run's defaults.

#include <cstdlib>
#include <string>
#include <vector>

namespace prueba {

inline int entornoEntero(const char* nombre, int porDefecto) {
    const char* v = std::getenv(nombre);
    return v && *v ? std::atoi(v) : porDefecto;
}

// "7" or "1-10".
inline std::vector<unsigned> semillas(const std::vector<unsigned>& porDefecto) {
    const char* v = std::getenv("ZENDA_SECUENCIA_SEMILLAS");
    if (!v || !*v) return porDefecto;
    const std::string t = v;
    const std::size_t guion = t.find('-');
    const unsigned primera = static_cast<unsigned>(std::stoul(t.substr(0, guion)));
    const unsigned ultima = guion == std::string::npos ? primera : static_cast<unsigned>(std::stoul(t.substr(guion + 1)));
    std::vector<unsigned> r;
    for (unsigned s = primera; s <= ultima; ++s) r.push_back(s);
    return r;
}

}  // namespace prueba
