#include "CatalogoLibreria.h"

#include "common/Directorios.h"
#include "common/Error.h"
#include "common/Idioma.h"
#include "common/LeerBDL.h"

std::string CatalogoLibreria::dameNombreFichero() {
    switch (dameIdioma()->dameCodigoIdioma()) {
    // English shares the Spanish catalogue: the values of a project's materials must not
    // change with the interface language.
    case 0:
    case 1: return "BDCATALOGO.BDC";
    case 2: return "Nerola.BDC";
    default: return std::string();
    }
}

std::unique_ptr<LeerBDL> CatalogoLibreria::abrir() {
    const std::string nombre = dameNombreFichero();
    if (nombre.empty()) return nullptr;
    std::string ruta = nombre;
    try {
        ruta = dameDirectorios()->dameRutaLIB(nombre);
    } catch (const std::exception&) {
    }
    auto lector = std::make_unique<LeerBDL>(ruta);
    if (!lector->tieneTexto()) {
        dameError()->mostrar(0, ruta);
        return nullptr;
    }
    return lector;
}
