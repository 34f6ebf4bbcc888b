#pragma once

// Whole files and a writer's output as bytes, and the comparison with golden files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/FicheroTexto.h"

namespace prueba {

// The file's bytes ("" when it cannot be read).
inline std::string leerBytes(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void escribirBytes(const std::string& ruta, const std::string& bytes) {
    std::ofstream(ruta, std::ios::binary | std::ios::trunc) << bytes;
}

// What a writer prints, as bytes.
inline std::string escrito(const std::function<void(FILE*)>& escribir) { return textoEscrito(escribir); }

// Where two written texts part: the first line that differs in each, with its number; empty
// when they are the same.
inline std::string diferencia(const std::string& antes, const std::string& despues) {
    if (antes == despues) return {};
    std::size_t linea = 1, i = 0;
    while (i < antes.size() && i < despues.size() && antes[i] == despues[i])
        if (antes[i++] == '\n') ++linea;
    const auto lineaEn = [i](const std::string& t) {
        const std::size_t ini = t.rfind('\n', i == 0 ? 0 : i - 1);
        const std::size_t desde = ini == std::string::npos ? 0 : ini + 1;
        return t.substr(desde, t.find('\n', desde) - desde);
    };
    return "line " + std::to_string(linea) + ": \"" + lineaEn(antes) + "\" became \"" + lineaEn(despues) + "\"";
}

// Compares `texto` with the golden file `dorado` byte for byte; a differing text is left
// at `actual` to be looked at. ZENDA_REGENERAR=1 rewrites the golden first.
inline void compararConDorado(const std::string& texto, const std::string& dorado, const std::string& actual) {
    if (std::getenv("ZENDA_REGENERAR")) escribirBytes(dorado, texto);
    if (!std::ifstream(dorado)) {
        escribirBytes(actual, texto);
        ADD_FAILURE() << "falta " << dorado << "; escrito en " << actual;
        return;
    }
    const std::string esperado = leerBytes(dorado);
    if (texto != esperado) escribirBytes(actual, texto);
    EXPECT_EQ(texto, esperado) << dorado << " (actual en " << actual << ")";
}

}  // namespace prueba
