#pragma once

#include <cstdio>
#include <string>

// What a command (pdftotext, pdfinfo) writes to standard output.
inline std::string salidaDe(const std::string& orden) {
    std::string texto;
    FILE* p = popen(orden.c_str(), "r");
    if (!p)
        return texto;
    char bloque[4096];
    std::size_t n;
    while ((n = std::fread(bloque, 1, sizeof bloque, p)) > 0)
        texto.append(bloque, n);
    pclose(p);
    return texto;
}
