#include "InspectorPDF.h"

#include <cstdio>

void inspectorPDF::calcularCodigo(const std::string& rutaPDF) {
    const std::string md5 = md5Fichero(rutaPDF);
    codigo_ = md5.empty() ? std::string() : derivarCodigo(md5);
}

bool inspectorPDF::escribirFicheroCodigo(const std::string& rutaCodigo) const {
    if (codigo_.empty())
        return false;
    FILE* f = std::fopen(rutaCodigo.c_str(), "wb");
    if (!f)
        return false;
    const bool escrito = std::fprintf(f, "%s", codigo_.c_str()) >= 0;
    return std::fclose(f) == 0 && escrito;
}
