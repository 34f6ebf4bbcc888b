#pragma once

#include "platform/DescargaHttp.h"

#include <functional>
#include <string>

// The maker's update server as the program reaches it: its address, a setting of the
// installed tree (value ServidorActualizaciones of the program's key in registry.ini;
// none means no check and no network), the folder of the program's files on it, and the
// limits of time and size every download keeps.
class ServidorActualizaciones {
public:
    // How a file is fetched; replaced by the windows to wait without blocking.
    using Descargar =
        std::function<ResultadoDescarga(const std::string& direccion, const std::string& ruta, const LimitesDescarga&)>;

    // A server at `direccion` ("http://host[:port]"); an empty text is no server.
    explicit ServidorActualizaciones(std::string direccion = "", LimitesDescarga limites = {});

    // The server the installed tree names.
    static ServidorActualizaciones delPrograma();

    // Whether a server is set; without one nothing is downloaded.
    bool configurado() const { return !direccion_.empty(); }
    const std::string& dameDireccion() const { return direccion_; }

    // Downloads `fichero` of the program's folder on the server into `ruta`.
    ResultadoDescarga descargar(const std::string& fichero, const std::string& ruta) const;

    void ponDescargar(Descargar descargar) { descargar_ = std::move(descargar); }

private:
    std::string direccion_;
    LimitesDescarga limites_;
    Descargar descargar_;
};
