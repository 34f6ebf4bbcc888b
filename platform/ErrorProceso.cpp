#include "ErrorProceso.h"

ErrorProceso::ErrorProceso(const std::string& mensaje, const std::string& programa, int codigo)
    : std::runtime_error(mensaje), programa_(programa), codigo_(codigo) {}
