// Weather-code file of the installed localities list.
#include "Codigo.h"

#include "climate/Ciudad.h"

#include "platform/Rutas.h"

#include <cstdio>

bool Codigo::crearFicheroCodigosMeteo(std::uint8_t tipo)
{
    if (!ficheroCodigosMeteo(tipo))
        return false;
    // The library always reads the localities of the energy-rating edition in Spanish:
    // the file "Localidades" of the MET folder with its 20-field layout.
    Ciudad ciudad;
    const bool leido = ciudad.leerFichero(resolverRuta(carpetas_.met, "Localidades"),
                                          Ciudad::Formato::localidades);
    for (const auto& error : ciudad.dameErrores())
        std::printf("\n%s\n", error.c_str());
    if (!leido) {
        // An empty list would overwrite every stored weather code.
        std::printf("\nEl fichero de localidades NO SE PUDO ABRIR.\n");
        std::fflush(stdout);
        return false;
    }
    std::vector<std::string> ficheros;
    std::vector<std::string> ciudades;
    ciudad.listarTexto("Fichero", ficheros);
    ciudad.listarTexto("Ciudad", ciudades);
    std::vector<std::pair<std::string, std::string>> localidades;
    for (std::size_t i = 0; i < ciudades.size() && i < ficheros.size(); ++i)
        localidades.emplace_back(ciudades[i], ficheros[i]);
    std::fflush(stdout);
    return escribirCodigosMeteo(tipo, localidades);
}
