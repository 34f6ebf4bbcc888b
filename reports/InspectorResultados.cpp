#include "InspectorResultados.h"

#include "platform/FicheroTexto.h"
#include "platform/Rutas.h"

#include <cstdio>

inspectorResultados::inspectorResultados(std::string carpetaResultados)
    : carpeta_(std::move(carpetaResultados)) {}

std::string inspectorResultados::fichero(const char* extension) const {
    return resolverRuta(carpeta_, nombre_ + extension);
}

void inspectorResultados::calcularCodigo(const std::string& nombre,
                                         const std::string& rutaEntrada,
                                         bool seccionDeEntrada) {
    nombre_ = nombre;
    md5_ = md5Fichero(fichero(".res"));
    if (seccionDeEntrada) {
        seccion_ = codigoSeccionDatos(rutaEntrada);
    } else {
        leerFicheroCodigo();
        seccion_ = seccionLeida_;
    }
    codigo_ = md5_.empty() ? std::string() : derivarCodigo(md5_ + seccion_);
}

bool inspectorResultados::escribirFicheroCodigo() {
    if (codigo_.empty())
        return false;
    FILE* f = std::fopen(fichero(".cl").c_str(), "wb");
    if (!f)
        return false;
    const bool escrito = std::fprintf(f, "%s", (codigo_ + seccion_).c_str()) >= 0;
    return std::fclose(f) == 0 && escrito;
}

bool inspectorResultados::leerFicheroCodigo() {
    std::string texto;
    try {
        texto = leerFicheroBytes(fichero(".cl"));
    } catch (const std::exception&) {
        return false;
    }
    codigoLeido_ = texto.substr(0, 32);
    seccionLeida_ = texto.size() > 32 ? texto.substr(32, 32) : std::string();
    return true;
}

bool inspectorResultados::comprobarCodigo() const {
    return !codigoLeido_.empty() && codigoLeido_ == codigo_;
}
