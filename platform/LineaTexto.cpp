#include "LineaTexto.h"

void escribirLineaFueraDelBuffer(std::FILE* f, std::initializer_list<std::string_view> partes) {
    char linea[256];
    std::size_t n = 0;
    for (std::string_view parte : partes) {
        if (parte.empty()) continue;
        if (n + parte.size() >= sizeof linea) {
            std::fwrite(linea, 1, n, f);
            std::fwrite(parte.data(), 1, parte.size(), f);
            n = 0;
            continue;
        }
        std::memcpy(linea + n, parte.data(), parte.size());
        n += parte.size();
    }
    linea[n++] = '\n';
    std::fwrite(linea, 1, n, f);
}
