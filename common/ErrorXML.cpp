#include "ErrorXML.h"

ErrorXML::ErrorXML(const std::string& mensaje, const std::string& ruta, const std::string& detalle)
    : std::runtime_error(mensaje), ruta_(ruta), detalle_(detalle) {}
