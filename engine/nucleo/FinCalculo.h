#pragma once

#include <stdexcept>
#include <string>

namespace holva {

// The end of an engine run before its results were written: the exit code the
// program returns (3 for a fatal check, 2 for failed minimum requirements) and the
// text that goes to Error.log. Thrown by the run context's fatal checks and caught
// only by the program's main.
class FinCalculo : public std::runtime_error {
public:
    FinCalculo(int codigo, const std::string& mensaje, bool registrado = false);

    int dameCodigo() const { return codigo_; }
    // True when the message is already in Error.log (the run log was open).
    bool estaRegistrado() const { return registrado_; }

private:
    int codigo_;
    bool registrado_;
};

}  // namespace holva
