#include "InspectorLibreria.h"

#include "TablaIntegridad.h"
#include "platform/PuertoUI.h"
#include "platform/Rutas.h"

inspectorLibreria::inspectorLibreria(std::string carpetaLIB, std::string carpetaMET)
    : carpetaLIB_(std::move(carpetaLIB)), carpetaMET_(std::move(carpetaMET)) {}

void inspectorLibreria::cargarTablaFicheros() {
    for (const auto& c : codigosInstalados()) {
        const bool lib = c.carpeta == FicheroIntegridad::Carpeta::lib;
        (lib ? ficherosLIB_ : ficherosMET_).push_back(c.nombre);
        (lib ? codigosLIB_ : codigosMET_).push_back(c.codigo);
    }
}

bool inspectorLibreria::comprobarFicheros() {
    return comprobar(carpetaLIB_, ficherosLIB_, codigosLIB_) &&
           comprobar(carpetaMET_, ficherosMET_, codigosMET_);
}

bool inspectorLibreria::comprobar(const std::string& carpeta,
                                  const std::vector<std::string>& nombres,
                                  const std::vector<std::string>& codigos) {
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        const std::string ruta = resolverRuta(carpeta, nombres[i]);
        const std::string md5 = md5Fichero(ruta);
        // A file that cannot be read is as altered as one that was changed.
        if (md5.empty() || derivarCodigo(md5) != codigos[i]) {
            damePuertoUI().mostrar("El fichero '" + ruta +
                                       "' esta corrupto\nPongas\xE9 en contacto con el "
                                       "administrador",
                                   "Informaci\xF3n", PuertoUI::Icono::informacion);
            return false;
        }
    }
    return true;
}
