#pragma once

#include "PruebasEdificio.h"

#include "common/Directorios.h"
#include "engine/edificio/Edificio.h"
#include "engine/exterior/Excitacion.h"
#include "engine/nucleo/ContextoCalculo.h"
#include "engine/nucleo/TPrincipal.h"
#include "engine/zonas/CondicionesPolutantes.h"
#include "engine/zonas/ListaSchedule.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <vector>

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

// caja.inp's box (or one made from it) with a 2.4 x 1.2 m double-glazed window without
// frame in its south wall, 0.9 m above the floor.
inline std::string conVentanaSur(const std::string& caja) {
    const std::string vidrio = cambiar(caja, "\"P01\" = FLOOR\n",
                                       "\"Doble\" = GLASS-TYPE\n  TYPE = SHADING-COEF\n  SHADING-COEF = 0.86\n"
                                       "  GLASS-CONDUCTANCE = 2.8\n  ..\n\"P01\" = FLOOR\n");
    return cambiar(vidrio, "      LOCATION = SPACE-V1\n      ..\n",
                   "      LOCATION = SPACE-V1\n      ..\n      \"Ventana\" = WINDOW\n        X = 1\n        Y = 0.9\n"
                   "        HEIGHT = 1.2\n        WIDTH = 2.4\n        GLASS-TYPE = \"Doble\"\n"
                   "        FRAME-WIDTH = 0\n        ..\n");
}

// A run over a description as the driver prepares it (description joined with the
// catalogue, LIB the installed libraries, TMP the test's folder), then its building.
struct ConstruccionPrueba {
    // The run keeps the defaults by reference: its own copy outlives a temporary given here.
    ValoresPorDefecto defectos;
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
                                const ValoresPorDefecto& defectosCalculo = defectosInstalados())
        : defectos(defectosCalculo), lector(LeerBDL::desdeTexto(descripcion + "\n" +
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

// One hour line of the direct method's result file of the first zone: the hour, the hour
// of the day, the air temperature (C) and the sensible load given to the air (W).
struct HoraDirecta {
    float hora = 0, horaDia = 0, aire = 0, sensible = 0;
};

// The lines the direct-method run of a ConstruccionPrueba wrote for its first zone.
inline std::vector<HoraDirecta> horasDirecto() {
    std::ifstream in(std::string(ZENDA_TEST_TMP) + "/instalacion/res/E001.txt");
    std::vector<HoraDirecta> horas;
    for (std::string l; std::getline(in, l);) {
        HoraDirecta h;
        EXPECT_EQ(std::sscanf(l.c_str(), "%f %f %f %f", &h.hora, &h.horaDia, &h.aire, &h.sensible), 4) << l;
        horas.push_back(h);
    }
    return horas;
}

// A text weather year named `nombre` in the test's folder, no sun, a light wind, the air and
// the sky alike every day: amplitud x sin(2 pi h / 24) C at the line of hour h (1-24).
inline std::string climaDiario(const std::string& nombre, double amplitud) {
    const std::string ruta = std::string(ZENDA_TEST_TMP) + "/" + nombre + ".met";
    FILE* f = std::fopen(ruta.c_str(), "w");
    std::fprintf(f, "%s\n40.4 3.7 0\n", nombre.c_str());
    const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= dias[m - 1]; ++d)
            for (int h = 1; h <= 24; ++h) {
                const double t = amplitud * std::sin(2.0 * std::numbers::pi * h / 24.0);
                std::fprintf(f, "%d %d %d %.4f %.4f 0 0 0.003 0 2 0 0 90 0\n", m, d, h, t, t);
            }
    std::fclose(f);
    return ruta;
}
