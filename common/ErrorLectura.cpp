#include "ErrorLectura.h"

ErrorLectura::ErrorLectura(const std::string& mensaje) : std::runtime_error(mensaje) {}
