#include "EjecucionPrograma.h"

#include "climate/Ciudad.h"
#include "climate/ObjetoCiudad.h"
#include "common/Directorios.h"
#include "common/Error.h"
#include "model/Edificio.h"
#include "platform/ErrorProceso.h"
#include "platform/Proceso.h"
#include "platform/Rutas.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

EjecucionPrograma::EjecucionPrograma(const Directorios& carpetas) : carpetas_(carpetas) {}

bool EjecucionPrograma::existe(const std::string& programa) const {
    return existeFichero(resolverRuta(carpetas_.dameRutaEXE(""), programa));
}

int EjecucionPrograma::ejecutar(const std::string& programa, const std::vector<std::string>& argumentos,
                                const std::vector<std::string>& salidas) {
    const std::string carpeta = carpetas_.dameRutaEXE("");
    std::error_code ignorado;
    fs::remove(carpetas_.dameRutaTMP("Error.log"), ignorado);
    for (const std::string& r : salidas) fs::remove(r, ignorado);
    Ejecucion e{programa, argumentos, -1};
    try {
        e.codigo = ejecutarYEsperar(resolverRuta(carpeta, programa), argumentos, carpeta);
    } catch (const ErrorProceso&) {
        dameError()->mostrar(54, "C\xC1LCULO");
    }
    ejecuciones_.push_back(e);
    return e.codigo;
}

void EjecucionPrograma::mostrarErrorCalculo() const {
    if (existeFichero(carpetas_.dameRutaTMP("Error.log"))) dameError()->mostrarErrorCalculo();
    else dameError()->mostrar(52, "");
}

bool esNombreSeguro(const std::string& texto) {
    if (!esNombreDesnudo(texto)) return false;
    for (unsigned char c : texto)
        if (c <= ' ') return false;
    return true;
}

bool copiarFichero(const std::string& origen, const std::string& destino) {
    std::error_code e;
    return fs::copy_file(origen, destino, fs::copy_options::overwrite_existing, e) && !e;
}

bool existeFichero(const std::string& ruta) {
    std::error_code e;
    return fs::is_regular_file(ruta, e);
}

bool comprobarNombreSeguro(const std::string& texto) {
    if (esNombreSeguro(texto)) return true;
    dameError()->mostrarMensaje("El nombre \"" + texto + "\" no sirve como fichero meteorol\xF3gico ni como zona "
                                "clim\xE1tica; no se puede calcular.\n", "Error");
    return false;
}

bool ClimaEdificio::leer(const Directorios& carpetas) {
    Edificio* edificio = Edificio::dameInstancia("Edificio");
    edificio->dameTexto("Meteorologico", meteo);
    edificio->dameTexto("Zona", zona);
    edificio->dameTexto("Localidad", localidad);
    // A locality written with other case or accents goes by the table's own name.
    zonaLocalidad.clear();
    if (const ObjetoCiudad* c = Ciudad::dameInstancia()->buscarLocalidad(localidad)) {
        localidad = c->localidad;
        zonaLocalidad = c->zona;
    }
    if (meteo.empty() || meteo == "Ninguna") {
        dameError()->mostrar(5);
        return false;
    }
    // Both go to the programs as arguments and into paths.
    if (!comprobarNombreSeguro(meteo) || !comprobarNombreSeguro(zona)) return false;
    if (!existeFichero(resolverRuta(carpetas.dameRutaMET(""), meteo))) {
        dameError()->mostrarMensaje("No se encuentra el fichero meteorol\xF3gico " + meteo + ".\n", "Error");
        return false;
    }
    return true;
}
