#pragma once

#include <string>

// Verification codes: MD5 digests of files and texts, and the code derived from a digest
// through the program's own character table. A file changed after its code was taken
// no longer matches it. Digests and codes are 32 upper-case hexadecimal digits.
class inspector {
public:
    inspector();

    // Empty when the file cannot be read.
    static std::string md5Fichero(const std::string& ruta);
    static std::string md5Texto(const std::string& texto);
    std::string derivarCodigo(const std::string& texto) const;
    // Digest of the data section of a keyword-text engine input (from its
    // "Datos Generales" line up to its end line); empty when the file cannot be read or
    // lacks either line.
    static std::string codigoSeccionDatos(const std::string& ruta);

    // Entry i of the character table.
    char dameCaracter(int i) const { return tabla_.at(i); }

    static constexpr std::size_t tamanoBloque = 2097152;   // bytes read at a time

private:
    std::string tabla_;   // entries 0 ... 99 are used
};
