#include "ErrorFichero.h"
#include "MotivoFichero.h"

#include <cerrno>
#include <cstring>

ErrorFichero::ErrorFichero(const std::string& mensaje, const std::string& ruta, int codigo, const std::string& motivo)
    : std::runtime_error(mensaje), ruta_(ruta), codigo_(codigo), motivo_(motivo) {}

bool ErrorFichero::noExiste() const { return codigo_ == ENOENT || codigo_ == ENOTDIR; }

std::string ErrorFichero::dameMotivo() const { return motivo_.empty() ? motivoFichero(codigo_) : motivo_; }

std::string motivoFichero(int codigo) {
    switch (codigo) {
    case EACCES:
    case EPERM: return "sin permiso de escritura o de lectura";
    case ENOSPC:
    case EDQUOT: return "el disco est\xE1 lleno";
    case EFBIG: return "el disco est\xE1 lleno o el fichero pasa del tama\xF1o permitido";
    case EROFS: return "el disco es de s\xF3lo lectura";
    case ENOTDIR: return "una parte de la ruta no es una carpeta";
    case EISDIR: return "es una carpeta";
    case ENOENT: return "no existe la carpeta o el fichero";
    case ENAMETOOLONG: return "el nombre es demasiado largo";
    case EIO: return "error de entrada/salida del disco";
    default: return std::strerror(codigo);
    }
}

std::string rutaConMotivo(const ErrorFichero& error) {
    return error.dameRuta() + " (" + error.dameMotivo() + ")";
}
