#pragma once

#include "Inspector.h"

#include <string>

// Code of an engine input: derived from the digest of its data section and appended to
// the file as a last line "$CODE = <code>", which leaves the section unchanged.
class inspectorCTE : public inspector {
public:
    void calcularCodigo(const std::string& ruta);
    // Appends the code line; false when the file has no data section or cannot be opened.
    bool escribirCodigo();
    // The 32 characters after the first "$CODE = "; false when the file cannot be read.
    bool leerCodigo();
    // leerCodigo, then true when the file has a data section and the code read equals
    // the code of that section.
    bool comprobarCodigo();

    const std::string& dameCodigo() const { return codigo_; }

private:
    std::string ruta_;
    std::string seccion_;   // digest of the data section
    std::string codigo_;
};
