#include "GeneradorCodigos.h"

#include "writer/Codigo.h"
#include "writer/ConstantesCodigo.h"

#include "common/Directorios.h"
#include "platform/Rutas.h"

#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

bool existe(const std::string& carpeta, const std::string& nombre)
{
    std::error_code ec;
    return fs::is_regular_file(resolverRuta(carpeta, nombre), ec);
}

std::string unir(const std::vector<std::string>& textos)
{
    std::string s;
    for (const auto& t : textos)
        s += (s.empty() ? "" : ", ") + t;
    return s;
}

}  // namespace

GeneradorCodigos::GeneradorCodigos()
{
    // The same table the code library builds for each of its calls.
    OpcionesDirectorios opciones = OpcionesDirectorios::programa();
    opciones.avisarUsuario = false;
    opciones.cambiarCarpetaActual = false;
    opciones.leerRegistro = false;
    const Directorios tabla(opciones);
    lib_ = tabla.dameRutaLIB("");
    met_ = tabla.dameRutaMET("");
}

bool GeneradorCodigos::escribir()
{
    bool bien = true;
    // The weather-code files first: each belongs to an installation file set.
    // "Localidades" is the list the library itself codes; the Chile variant checks its
    // own localities against METEOCODCHILE, so that file is made from "LocalChile".
    bien = escribirMeteo(tipoPrincipal, "Localidades",
                         Ciudad::Formato::localidades, "METEOCOD") && bien;
    bien = escribirMeteo(tipoChile, "LocalChile",
                         Ciudad::Formato::localChile, "METEOCODCHILE") && bien;

    std::vector<const char*> principal(ficherosInstalacion.begin(), ficherosInstalacion.end());
    std::vector<const char*> vastron = principal;
    vastron.insert(vastron.end(), ficherosInstalacionVastron.begin(),
                   ficherosInstalacionVastron.end());
    const std::vector<const char*> chile(ficherosInstalacionChile.begin(),
                                         ficherosInstalacionChile.end());
    bien = escribirInstalacion(tipoPrincipal, principal, "codZen.clc") && bien;
    bien = escribirInstalacion(tipoVastron, vastron, "codVas.clc") && bien;
    bien = escribirInstalacion(tipoChile, chile, "codKel.clc") && bien;
    return bien;
}

bool GeneradorCodigos::escribirMeteo(std::uint8_t tipo, const char* localidades,
                                     Ciudad::Formato formato, const char* ficheroCodigos)
{
    if (!existe(met_, localidades)) {
        omitidos_.push_back(std::string(ficheroCodigos) + ": no hay fichero " + localidades);
        return true;
    }
    Ciudad ciudad;
    const bool leido = ciudad.leerFichero(resolverRuta(met_, localidades), formato);
    bool bien = leido;
    if (!leido)
        errores_.push_back(std::string(localidades) + ": no se pudo leer");
    for (const auto& e : ciudad.dameErrores()) {
        errores_.push_back(std::string(localidades) + ": " + e);
        bien = false;
    }
    std::vector<std::string> ficheros;
    std::vector<std::string> nombres;
    ciudad.listarTexto("Fichero", ficheros);
    ciudad.listarTexto("Ciudad", nombres);
    std::vector<std::pair<std::string, std::string>> lista;
    for (std::size_t i = 0; i < nombres.size() && i < ficheros.size(); ++i) {
        // A missing weather file would be coded as the sum of a file that cannot be
        // opened, and then every check of it would pass.
        if (!Codigo::nombreAdmisible(ficheros[i]) || !existe(met_, ficheros[i])) {
            errores_.push_back(std::string(localidades) + ": " + nombres[i] +
                               " nombra un fichero que no existe: " + ficheros[i]);
            bien = false;
        }
        lista.emplace_back(nombres[i], ficheros[i]);
    }
    if (lista.empty()) {
        errores_.push_back(std::string(localidades) + ": no tiene localidades");
        bien = false;
    }
    if (!bien)
        return false;
    Codigo codigo("Codigo");
    if (!codigo.valido() || !codigo.escribirCodigosMeteo(tipo, lista)) {
        errores_.push_back(std::string(ficheroCodigos) + ": no se pudo escribir");
        return false;
    }
    escritos_.push_back(std::string(ficheroCodigos) + ": " + std::to_string(lista.size()) +
                        " localidades de " + localidades);
    return true;
}

bool GeneradorCodigos::escribirInstalacion(std::uint8_t tipo,
                                           const std::vector<const char*>& conjunto,
                                           const char* ficheroCodigo)
{
    std::vector<std::string> faltan;
    for (const char* nombre : conjunto)
        if (!existe(lib_, nombre))
            faltan.emplace_back(nombre);
    if (!faltan.empty()) {
        // A code left from an earlier tree would no longer match it.
        std::error_code ec;
        if (existe(lib_, ficheroCodigo))
            fs::remove(resolverRuta(lib_, ficheroCodigo), ec);
        omitidos_.push_back(std::string(ficheroCodigo) + " (tipo " + std::to_string(tipo) +
                            "): faltan " + unir(faltan));
        return true;
    }
    Codigo codigo("Codigo");
    const bool completo = codigo.valido() && (tipo == tipoChile
                                                  ? codigo.sumaFicherosInstalacionChile()
                                                  : codigo.sumaFicherosInstalacion(tipo));
    if (!completo || !codigo.escribirCodigoInstalacion(tipo)) {
        errores_.push_back(std::string(ficheroCodigo) + ": no se pudo escribir");
        return false;
    }
    escritos_.push_back(std::string(ficheroCodigo) + " (tipo " + std::to_string(tipo) + ")");
    return true;
}
