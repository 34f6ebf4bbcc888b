#pragma once

#include "app/Inspector.h"

#include <string>

// Code of a report: derived from the digest of the whole PDF, kept in a code file of
// its own (32 characters, no line end).
class inspectorPDF : public inspector {
public:
    // No code when the PDF cannot be read.
    void calcularCodigo(const std::string& rutaPDF);
    // False when there is no code or the file cannot be written.
    bool escribirFicheroCodigo(const std::string& rutaCodigo) const;

    const std::string& dameCodigo() const { return codigo_; }

private:
    std::string codigo_;
};
