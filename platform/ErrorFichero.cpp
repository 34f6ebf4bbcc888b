#include "ErrorFichero.h"

#include <cerrno>

ErrorFichero::ErrorFichero(const std::string& mensaje, const std::string& ruta, int codigo)
    : std::runtime_error(mensaje), ruta_(ruta), codigo_(codigo) {}

bool ErrorFichero::noExiste() const { return codigo_ == ENOENT || codigo_ == ENOTDIR; }
