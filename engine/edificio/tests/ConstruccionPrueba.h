#pragma once

#include "PruebasEdificio.h"

#include "common/Directorios.h"
#include "engine/edificio/Edificio.h"
#include "engine/exterior/Excitacion.h"
#include "engine/nucleo/ContextoCalculo.h"
#include "engine/nucleo/TPrincipal.h"
#include "engine/zonas/CondicionesPolutantes.h"
#include "engine/zonas/ListaSchedule.h"

#include <filesystem>
#include <sstream>

// The folder of the installed data in the source tree.
inline std::string carpetaDatos(const std::string& sub) {
    std::string datos = ZENDA_TEST_DATA;
    return datos.substr(0, datos.rfind("/engine/")) + "/data/" + sub;
}

// The installed engine defaults.
inline const ValoresPorDefecto& defectosInstalados() {
    static ValoresPorDefecto d(ZENDA_DEFECTOS);
    return d;
}

// The bundled example's engine input as the main program writes it.
inline std::string entradaEjemplo() {
    return leerFicheroTexto(std::string(ZENDA_TEST_DATA) + "/ejemplo_NewBDL.inp");
}

// `texto` with `original` replaced by `cambiado` (the original must be there).
inline std::string cambiar(std::string texto, const std::string& original, const std::string& cambiado) {
    size_t p = texto.find(original);
    EXPECT_NE(p, std::string::npos) << original;
    if (p != std::string::npos) texto.replace(p, original.size(), cambiado);
    return texto;
}

// A run over a description as the driver prepares it (description joined with the
// catalogue, LIB the installed libraries, TMP the test's folder), then its building.
struct ConstruccionPrueba {
    std::ostringstream salida;
    holva::TPrincipal forma{salida};
    std::unique_ptr<Directorios> directorios;
    std::unique_ptr<Global2> global;
    LeerBDL lector;
    std::unique_ptr<holva::ContextoCalculo> contexto;
    std::unique_ptr<holva::ListaSchedule> horarios;
    std::unique_ptr<holva::CondicionesPolutantes> polutantes;
    std::unique_ptr<holva::Excitacion> excitacion;
    std::unique_ptr<holva::Edificio> edificio;

    // With `clima` (a weather file) the building gets an outside excitation.
    explicit ConstruccionPrueba(const std::string& descripcion, const std::string& metodo = "INDIRECTO",
                                const std::string& clima = "",
                                const ValoresPorDefecto& defectos = defectosInstalados())
        : lector(LeerBDL::desdeTexto(descripcion + "\n" +
                                     leerFicheroTexto(carpetaDatos("Librerias/BDCATALOGO.BDC")))) {
        const std::string base = std::string(ZENDA_TEST_TMP) + "/instalacion";
        for (const char* carpeta : {"/tmp", "/res"}) {
            std::filesystem::remove_all(base + carpeta);
            std::filesystem::create_directories(base + carpeta);
        }
        std::ofstream(base + "/config.ini") << "LIB = \"" << carpetaDatos("Librerias/") << "\"\nTMP = \"" << base
                                            << "/tmp/\"\nRES = \"" << base << "/res/\"\n";
        OpcionesDirectorios o = OpcionesDirectorios::motor();
        o.carpeta = base;
        o.cambiarCarpetaActual = false;
        o.avisarUsuario = false;
        directorios = std::make_unique<Directorios>(o);
        global = std::make_unique<Global2>(rutaPrueba("Error.log"));
        global->leerParametros(lector, rutaPrueba("newBDL.inp"), defectos);
        contexto = std::make_unique<holva::ContextoCalculo>(holva::ContextoCalculo{
            forma, *directorios, *global, lector, defectos, {}, "", "", "", "", metodo, "DEMANDA"});
        horarios = std::make_unique<holva::ListaSchedule>(lector, *global);
        polutantes = holva::CondicionesPolutantes::leerPrimera(lector, *global);
        if (!clima.empty()) excitacion = std::make_unique<holva::Excitacion>(clima);
        edificio = std::make_unique<holva::Edificio>(*contexto, excitacion.get(), *horarios, polutantes.get());
    }
};
