#pragma once

#include <stdexcept>
#include <string>

// A file that cannot be read or saved: a missing file, a folder instead of a file,
// no permission, a full disk. The message names the file; `dameCodigo` is the errno seen.
class ErrorFichero : public std::runtime_error {
public:
    // `motivo`: why, when the code alone does not tell it.
    ErrorFichero(const std::string& mensaje, const std::string& ruta, int codigo, const std::string& motivo = "");

    const std::string& dameRuta() const { return ruta_; }
    int dameCodigo() const { return codigo_; }
    bool noExiste() const;   // the file (or a folder of its path) is missing
    std::string dameMotivo() const;   // in Spanish, as `motivoFichero`

private:
    std::string ruta_;
    int codigo_;
    std::string motivo_;
};
