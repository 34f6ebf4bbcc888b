#include "ProyectoHerramienta.h"

#include "app/LectorProyecto.h"
#include "app/Plano.h"
#include "app/Proyecto.h"
#include "common/Directorios.h"
#include "common/ErrorLectura.h"
#include "library/RegistroLibreria.h"
#include "model/RegistroModelo.h"
#include "results/Resultados.h"
#include "usage/RegistroClasesUso.h"

#include <cstdio>
#include <filesystem>

std::unique_ptr<Proyecto> abrirProyectoHerramienta(const std::string& argumento, Directorios*& carpetas) {
    const std::string fichero = std::filesystem::absolute(argumento).string();
    registrarClasesModelo();
    registrarLibreriaConstruccion();
    registrarClasesUso();
    registrarClasesProyecto();
    registrarClasesResultados();
    try {
        carpetas = dameDirectorios();
    } catch (const ErrorConfiguracion& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return nullptr;
    }
    auto proyecto = std::make_unique<Proyecto>();
    LectorProyecto lector(*proyecto, *carpetas);
    if (!lector.leerProyecto(fichero)) {
        std::fprintf(stderr, "El proyecto %s no se ha le\xC3\xAD" "do entero.\n", fichero.c_str());
        return nullptr;
    }
    return proyecto;
}
