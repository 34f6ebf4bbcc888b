#include "FicheroProyecto.h"

#include "common/LeerBDL.h"
#include "common/ProyectoCompleto.h"
#include "common/Util.h"
#include "platform/Consola.h"
#include "platform/ErrorFichero.h"
#include "platform/FicheroTexto.h"
#include "platform/Rutas.h"
#include "platform/Texto1252.h"

#include <cstring>
#include <utility>

namespace {

std::string problemaNombre(const std::string& ruta) {
    const std::size_t barra = ruta.rfind('/');
    const std::string fichero = textoDesdeConsola(barra == std::string::npos ? ruta : ruta.substr(barra + 1));
    if (fichero.find('\\') != std::string::npos)
        return "El nombre del fichero " + fichero + " tiene una barra invertida (\\): no puede nombrar un proyecto";
    const std::string nombre = Util::dameNombreSinExtension(fichero);
    if (!esNombreDesnudo(nombre))
        return "El nombre de proyecto \"" + nombre + "\" no puede nombrar sus ficheros de resultados (vac\xEDo o con \"..\")";
    if (nombre.size() > kLargoMaximoNombreProyecto)
        return "El nombre de proyecto tiene " + std::to_string(nombre.size()) +
               " caracteres y sus ficheros de resultados no caben en un nombre de fichero: no puede pasar de " +
               std::to_string(kLargoMaximoNombreProyecto);
    return {};
}

}  // namespace

bool pideAyuda(int argc, char** argv) {
    return argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0);
}

void escribirUso(std::FILE* f, const char* uso) { escribirConsola(f, win1252DesdeUtf8(uso)); }

std::string problemaFicheroProyecto(const std::string& ruta, std::optional<LeerBDL>& leido) {
    std::string problema = problemaNombre(ruta);
    if (!problema.empty()) return problema;
    std::string bytes;
    try {
        bytes = leerFicheroBytes(ruta);
    } catch (const ErrorFichero& e) {
        if (e.noExiste()) return "No existe el fichero " + textoDesdeConsola(ruta);
        return e.what();
    }
    // Normalising touches only blanks and line ends, so an accent stays valid or broken.
    LeerBDL l = LeerBDL::desdeBytes(bytes);
    if (esTextoUtf8(l.dameTexto()))
        return "El fichero " + textoDesdeConsola(ruta) + " est\xE1 guardado en UTF-8; un proyecto se guarda en Windows-1252 "
               "(iconv -f UTF-8 -t CP1252 lo convierte)";
    if (!l.tieneTexto() || l.contarRegistros("BUILD-PARAMETERS") == 0)
        return textoDesdeConsola(ruta) + " no es un fichero de proyecto";
    // A file cut short would read as a smaller building and give its verdict.
    if (proyectoCortado(aModoTexto(bytes))) return avisoProyectoCortado(textoDesdeConsola(ruta));
    leido.emplace(std::move(l));
    return {};
}
