#pragma once

#include "PuertoUI.h"

#include <atomic>
#include <cstdio>

// The UI port of programs without windows: every message goes to standard error as
// "caption: text" in the terminal's character set, and a question gets the default answer without waiting
// for anyone (nothing ever reads standard input).
class PuertoUIConsola : public PuertoUI {
public:
    // `salida` is where messages go (standard error unless a test passes its own file).
    explicit PuertoUIConsola(std::FILE* salida = nullptr);

    void mostrar(const std::string& texto, const std::string& titulo, Icono icono) override;
    bool preguntar(const std::string& texto, const std::string& titulo) override;

    // The answer to every question; "no" until the program sets it.
    void ponRespuestaPorDefecto(bool respuesta) { respuesta_ = respuesta; }
    bool dameRespuestaPorDefecto() const { return respuesta_; }

private:
    void escribir(const std::string& linea);

    std::FILE* salida_;
    std::atomic<bool> respuesta_{false};
};
