#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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

// Fails the test unless the texts appear in `texto` in this order.
inline void enOrden(const std::string& texto, const std::vector<std::string>& orden) {
    std::size_t desde = 0;
    for (const auto& e : orden) {
        SCOPED_TRACE(e);
        const std::size_t p = texto.find(e, desde);
        ASSERT_NE(p, std::string::npos);
        desde = p;
    }
}

// A PDF's pages as PNG files beside it ("<name>-<page>.png"), to look at; the exit code
// of pdftoppm.
inline int renderizar(const std::string& pdf) {
    return std::system(("pdftoppm -r 60 -png '" + pdf + "' '" + pdf.substr(0, pdf.size() - 4) + "'").c_str());
}
