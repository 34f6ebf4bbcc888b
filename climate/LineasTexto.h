#pragma once

#include <string>
#include <vector>

// The lines of a text read whole, split at '\n' (a last line without one is kept; the
// '\r' of a CR LF file stays at the end of its line).
inline std::vector<std::string> lineasDe(const std::string& texto) {
    std::vector<std::string> lineas;
    std::size_t ini = 0;
    while (ini < texto.size()) {
        std::size_t fin = texto.find('\n', ini);
        if (fin == std::string::npos)
            fin = texto.size();
        lineas.push_back(texto.substr(ini, fin - ini));
        ini = fin + 1;
    }
    return lineas;
}
