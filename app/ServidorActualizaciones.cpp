/*
 * Builds download addresses for a configured server and hands them to a replaceable fetch
 * function, initially descargarHttp. The constructor cuts trailing slashes from the address
 * because the folder constant starts with its own.
 */
#include "ServidorActualizaciones.h"

#include "platform/RegistroIni.h"

namespace {

const char* kClavePrograma = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvane\\ZENDA";
const char* kCarpetaServidor = "/rer-er1/Zenda/";

}  // namespace

ServidorActualizaciones::ServidorActualizaciones(std::string direccion, LimitesDescarga limites)
    : direccion_(std::move(direccion)), limites_(limites), descargar_(&descargarHttp) {
    while (!direccion_.empty() && direccion_.back() == '/') direccion_.pop_back();
}

ServidorActualizaciones ServidorActualizaciones::delPrograma() {
    try {
        // A missing value becomes empty text, which leaves the server unconfigured.
        return ServidorActualizaciones(RegistroIni::delPrograma().leerTexto(kClavePrograma, "ServidorActualizaciones").value_or(""));
    } catch (const std::exception&) {
        return ServidorActualizaciones();   // an unreadable registry.ini names no server
    }
}

ResultadoDescarga ServidorActualizaciones::descargar(const std::string& fichero, const std::string& ruta) const {
    if (!configurado()) return ResultadoDescarga::direccionNoValida;
    return descargar_(direccion_ + kCarpetaServidor + fichero, ruta, limites_);
}
