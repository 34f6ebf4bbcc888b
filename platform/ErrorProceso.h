#pragma once

#include <stdexcept>
#include <string>

// A child program that could not be started: missing, not executable, a working folder
// that does not exist. `dameCodigo` is the errno seen.
class ErrorProceso : public std::runtime_error {
public:
    ErrorProceso(const std::string& mensaje, const std::string& programa, int codigo);

    const std::string& damePrograma() const { return programa_; }
    int dameCodigo() const { return codigo_; }

private:
    std::string programa_;
    int codigo_;
};
