#include "ProyectoHerramienta.h"

#include "FicheroProyecto.h"

#include "app/LectorProyecto.h"
#include "app/Plano.h"
#include "app/Proyecto.h"
#include "common/Directorios.h"
#include "app/CalculoCumplimiento.h"
#include "common/ErrorLectura.h"
#include "common/FicheroLog.h"
#include "library/RegistroLibreria.h"
#include "model/RegistroModelo.h"
#include "results/Resultados.h"
#include "platform/CerrojoFichero.h"
#include "platform/ErrorFichero.h"
#include "platform/Texto1252.h"
#include "usage/RegistroClasesUso.h"

#include <cstdio>
#include <filesystem>

std::unique_ptr<Proyecto> abrirProyectoHerramienta(const std::string& argumento, Directorios*& carpetas) {
    const std::string fichero = std::filesystem::absolute(argumento).string();
    const std::string problema = problemaFicheroProyecto(fichero);
    if (!problema.empty()) {
        std::fprintf(stderr, "%s\n", problema.c_str());
        return nullptr;
    }
    registrarClasesModelo();
    registrarLibreriaConstruccion();
    registrarClasesUso();
    registrarClasesProyecto();
    registrarClasesResultados();
    try {
        carpetas = dameDirectorios();
    } catch (const ErrorConfiguracion& e) {
        std::fprintf(stderr, "%s\n", utf8DesdeWin1252(e.what()).c_str());
        return nullptr;
    }
    auto proyecto = std::make_unique<Proyecto>();
    LectorProyecto lector(*proyecto, *carpetas);
    if (!lector.leerProyecto(fichero)) {
        std::fprintf(stderr, "El proyecto %s no se ha le\xC3\xAD" "do entero:\n", fichero.c_str());
        for (const std::string& m : dameFicheroLog()->dameMensajes())
            std::fprintf(stderr, "  %s\n", utf8DesdeWin1252(m).c_str());
        return nullptr;
    }
    return proyecto;
}

std::unique_ptr<CerrojoFichero> bloquearCarpetasTrabajo(const Directorios& carpetas) {
    const std::string ruta = rutaCerrojoCalculo(carpetas);
    try {
        return std::make_unique<CerrojoFichero>(ruta, [&ruta] {
            std::fprintf(stderr, "Otro c\xC3\xA1lculo usa las carpetas de trabajo de este \xC3\xA1rbol; "
                                 "se espera a que termine (%s)\n", ruta.c_str());
        });
    } catch (const ErrorFichero& e) {
        std::fprintf(stderr, "%s\n", utf8DesdeWin1252(e.what()).c_str());
        return nullptr;
    }
}
