#include "GuardadoLista.h"

#include <filesystem>

#include "Contenedor.h"
#include "platform/FicheroTexto.h"
#include "platform/PuertoUI.h"

void guardarLista(const std::string& ruta, std::initializer_list<Contenedor*> listas,
                  const std::function<void(std::FILE*)>& escribir) {
    int omitidos = 0;
    for (const Contenedor* l : listas) omitidos += l->dameOmitidos();
    std::error_code ec;
    if (omitidos > 0 && std::filesystem::is_regular_file(ruta, ec)) {
        const std::string copia = ruta + ".bak";
        guardarFicheroSeguro(copia, leerFicheroBytes(ruta));
        for (Contenedor* l : listas) l->olvidarOmitidos();
        damePuertoUI().mostrar(std::to_string(omitidos) + " registros de " + ruta +
                                   " no se pudieron leer y no se guardan; el fichero anterior se conserva en " +
                                   copia + ".",
                               "Informaci\xF3n", PuertoUI::Icono::aviso);
    }
    guardarFicheroSeguro(ruta, escribir);
}
