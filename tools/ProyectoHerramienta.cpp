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
#include "platform/Consola.h"
#include "platform/ErrorFichero.h"
#include "platform/Texto1252.h"
#include "usage/RegistroClasesUso.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <utility>

std::unique_ptr<Proyecto> abrirProyectoHerramienta(const std::string& argumento, Directorios*& carpetas) {
    const std::string fichero = std::filesystem::absolute(argumento).string();
    std::optional<LeerBDL> leido;
    const std::string problema = problemaFicheroProyecto(fichero, leido);
    if (!problema.empty()) {
        escribirConsola(stderr, problema + "\n");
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
        escribirConsola(stderr, std::string(e.what()) + "\n");
        return nullptr;
    }
    auto proyecto = std::make_unique<Proyecto>();
    LectorProyecto lector(*proyecto, *carpetas);
    if (!lector.leerProyecto(fichero, std::move(*leido))) {
        escribirConsola(stderr, "El proyecto " + textoDesdeConsola(fichero) + " no se ha le\xED" "do entero:\n");
        for (const std::string& m : dameFicheroLog()->dameMensajes()) escribirConsola(stderr, "  " + m + "\n");
        return nullptr;
    }
    return proyecto;
}

std::unique_ptr<CerrojoFichero> bloquearCarpetasTrabajo(const Directorios& carpetas) {
    const std::string ruta = rutaCerrojoCalculo(carpetas);
    try {
        return std::make_unique<CerrojoFichero>(ruta, [&ruta] {
            escribirConsola(stderr, "Otro c\xE1lculo usa las carpetas de trabajo de este \xE1rbol; "
                                    "se espera a que termine (" + ruta + ")\n");
        });
    } catch (const ErrorFichero& e) {
        escribirConsola(stderr, std::string(e.what()) + "\n");
        return nullptr;
    }
}
