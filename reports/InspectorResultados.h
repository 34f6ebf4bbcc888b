#pragma once

#include "Inspector.h"

#include <string>

// Code of a result file: derived from the file's digest followed by the digest of the
// engine input's data section, kept beside it in "<name>.cl" (code, then section
// digest, 64 characters, no line end).
class inspectorResultados : public inspector {
public:
    // `carpetaResultados` holds "<name>.res" and "<name>.cl".
    explicit inspectorResultados(std::string carpetaResultados);

    // With `seccionDeEntrada` the section digest comes from the input at `rutaEntrada`,
    // otherwise from the code file. No code when the result file cannot be read.
    void calcularCodigo(const std::string& nombre, const std::string& rutaEntrada,
                        bool seccionDeEntrada);
    bool escribirFicheroCodigo();
    bool leerFicheroCodigo();
    // True when a code was read and equals the computed one.
    bool comprobarCodigo() const;

    const std::string& dameCodigo() const { return codigo_; }

private:
    std::string fichero(const char* extension) const;

    std::string carpeta_;
    std::string nombre_;
    std::string md5_;
    std::string codigo_;
    std::string codigoLeido_;
    std::string seccionLeida_;
    std::string seccion_;
};
