#pragma once

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>

// Reading the engine's result texts as they are written: a line at a time, and numbers
// with the C scan formats, whose closing "\n" also passes every blank line after the
// number (the layouts line up only because of that).

// A result file that ends, or holds no number, where its layout needs one.
class ErrorResultados : public std::runtime_error {
public:
    explicit ErrorResultados(const std::string& mensaje);
};

// A result text read in text mode (CR LF as LF, 0x1A ends it) behind a C stream.
class FicheroResultados {
public:
    FicheroResultados() = default;
    ~FicheroResultados();
    FicheroResultados(const FicheroResultados&) = delete;
    FicheroResultados& operator=(const FicheroResultados&) = delete;

    // False when the file cannot be read.
    bool abrir(const std::string& ruta);
    // The same over a text in memory (tests and readers of copies).
    bool abrirTexto(const std::string& texto);
    std::FILE* dameFichero() const { return fichero_; }

private:
    void cerrar();

    std::string texto_;
    std::FILE* fichero_ = nullptr;
};

// The next line without its line end; throws ErrorResultados at the end of the text.
std::string leerLineaResultados(std::FILE* f);
// Passes n lines; false when the text ended first.
bool saltarLineas(std::FILE* f, int n = 1);
// "%d\n"; a count below 0 or no number throws ErrorResultados.
int leerCuenta(std::FILE* f);
// "%f, %f\n".
void leerDosReales(std::FILE* f, float& a, float& b);
// Twelve monthly values separated by commas, "\n" after the last.
void leerDoceReales(std::FILE* f, std::array<float, 12>& valores);
