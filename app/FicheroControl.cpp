#include "FicheroControl.h"

#include "ServidorActualizaciones.h"

#include "platform/ErrorFichero.h"
#include "platform/FicheroTexto.h"
#include "platform/PuertoUI.h"
#include "platform/Rutas.h"

#include <algorithm>
#include <cstdio>

bool esControlConSoporte(const std::string& bytes) {
    std::string texto = aModoTexto(bytes);
    texto.erase(std::remove(texto.begin(), texto.end(), '\xFF'), texto.end());
    return texto == "true";
}

void avisarSinConexion() {
    damePuertoUI().mostrar("No hay conexi\xF3n con el servidor de actualizaciones", "Informaci\xF3n",
                           PuertoUI::Icono::informacion);
}

ResultadoControl descargarFicheroControl(const ServidorActualizaciones& servidor, const std::string& carpetaTMP) {
    const std::string ruta = unirRuta(carpetaTMP, "fichAux.txt");
    const ResultadoDescarga descarga = servidor.descargar("ControlF.txt", ruta);
    if (descarga != ResultadoDescarga::completa && descarga != ResultadoDescarga::noEncontrado) {
        avisarSinConexion();
        return {};
    }
    ResultadoControl resultado{true, false};
    if (descarga == ResultadoDescarga::completa) {
        try {
            resultado.accesoSoporte = esControlConSoporte(leerFicheroBytes(ruta));
        } catch (const ErrorFichero&) {
        }
        std::remove(ruta.c_str());
    }
    return resultado;
}
