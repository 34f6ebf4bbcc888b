#include "InspectorCTE.h"

#include "platform/FicheroTexto.h"

#include <cstdio>

void inspectorCTE::calcularCodigo(const std::string& ruta) {
    ruta_ = ruta;
    seccion_ = codigoSeccionDatos(ruta);
    codigo_ = derivarCodigo(seccion_);
}

// An input without a readable data section gets no code: appending would create the
// file, or vouch for a file with nothing in it.
bool inspectorCTE::escribirCodigo() {
    if (seccion_.empty())
        return false;
    FILE* f = std::fopen(ruta_.c_str(), "a+");
    if (!f)
        return false;
    const bool escrito = std::fprintf(f, "\n$CODE = %s", codigo_.c_str()) > 0;
    return std::fclose(f) == 0 && escrito;
}

bool inspectorCTE::leerCodigo() {
    std::string texto;
    try {
        texto = leerFicheroTexto(ruta_);
    } catch (const std::exception&) {
        return false;
    }
    static const std::string marca = "$CODE = ";
    const std::size_t p = texto.find(marca);
    codigo_ = p == std::string::npos ? std::string() : texto.substr(p + marca.size(), 32);
    return true;
}

bool inspectorCTE::comprobarCodigo() {
    if (!leerCodigo() || codigo_.empty())
        return false;
    const std::string seccion = codigoSeccionDatos(ruta_);
    return !seccion.empty() && codigo_ == derivarCodigo(seccion);
}
