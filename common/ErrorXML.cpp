#include "ErrorXML.h"

ErrorXML::ErrorXML(const std::string& mensaje, const std::string& ruta)
    : std::runtime_error(mensaje), ruta_(ruta) {}
