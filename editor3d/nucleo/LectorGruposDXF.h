#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

// A DXF drawing that cannot be read: cut short, a group code that is no number, a number
// that is none, an over-long line or a layer name that would break the project file.
class ErrorDXF : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The groups of an ASCII DXF text, one code line and one value line each, with every blank
// left out. Reading stops at the end of the text; a text that ends inside a group, or
// before the closing "EOF" group, is cut short and throws.
class LectorGruposDXF {
public:
    static constexpr std::size_t maxLinea = 499;   // characters of one line

    explicit LectorGruposDXF(std::string texto);

    // The next group; false at the end of the text (the last group stays current).
    bool leerPar();

    int codigo() const { return codigo_; }
    const std::string& valor() const { return valor_; }
    bool esCodigo(int c) const { return codigo_ == c; }
    bool terminado() const { return terminado_; }   // the "EOF" group was read

    // The value as a number. Either decimal separator; anything else throws.
    float real() const;
    int entero() const;

    // Throws with the line of the current group.
    [[noreturn]] void fallo(const std::string& motivo) const;

private:
    bool leerLinea(std::string& linea);

    std::string texto_;
    std::size_t pos_ = 0;
    std::size_t linea_ = 0;   // lines read so far
    int codigo_ = -1;
    std::string valor_;
    bool terminado_ = false;   // the "EOF" group was read
};
