#pragma once

// What the project and calculation tests share: a tree of their own (data, results,
// scratch, weather and program folders, the installed libraries read in place), the
// model's classes in the factory, the scripted UI port, edition 0 in Spanish, and stand-in
// child programs in the program folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/LectorProyecto.h"
#include "app/Plano.h"
#include "app/Proyecto.h"
#include "climate/Ciudad.h"
#include "climate/Defectos.h"
#include "common/Cambios.h"
#include "common/Directorios.h"
#include "common/Error.h"
#include "common/FicheroLog.h"
#include "common/Idioma.h"
#include "common/Version.h"
#include "common/prueba/CarpetaPruebas.h"
#include "common/prueba/ContextoDelCaso.h"
#include "library/RegistroLibreria.h"
#include "model/Edificio.h"
#include "model/RegistroModelo.h"
#include "model/bdPoligonos.h"
#include "platform/ContextoProceso.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"
#include "results/Resultados.h"
#include "usage/RegistroClasesUso.h"
#include "usage/bdCondicionOperacion.h"
#include "usage/bdHorariosAnuales.h"

namespace prueba {

namespace fs = std::filesystem;

inline std::string leer(const std::string& ruta) { return leerBytesFichero(ruta); }

inline void escribir(const std::string& ruta, const std::string& texto) {
    std::ofstream(ruta, std::ios::binary) << texto;
}

inline std::string datos(const std::string& nombre) { return std::string(ZENDA_TEST_DATA) + "/" + nombre; }

// Compares with a golden file of tests/data; when it is missing, the text is left in the
// scratch folder for review.
inline void compararConReferencia(const std::string& texto, const std::string& nombre) {
    const std::string ruta = datos(nombre);
    if (!fs::exists(ruta)) {
        escribir(std::string(ZENDA_TEST_TMP) + "/" + nombre, texto);
        FAIL() << "falta " << ruta << "; escrito en " << ZENDA_TEST_TMP;
    }
    EXPECT_EQ(texto, leer(ruta)) << nombre;
}

class EntornoApp : public ::testing::Test {
protected:
    void SetUp() override {
        // ZENDA_PRUEBA_ARBOL lets runs of one test binary in parallel work in trees of their own.
        const char* arbol = std::getenv("ZENDA_PRUEBA_ARBOL");
        base = arbol && *arbol ? std::string(arbol) : std::string(ZENDA_TEST_TMP) + "/arbol";
        crearArbol();
        prepararContexto();
        proyecto = std::make_unique<Proyecto>();
    }

    // The tree at `base`: its folders, settings and weather, the installed libraries read
    // in place; a test that runs the real programs stages them there instead.
    virtual void crearArbol() {
        fs::remove_all(base);
        for (const char* c : {"Datos", "Resultados", "Temporal", "Meteo", "Programas"}) fs::create_directories(base + "/" + c);
        const std::string datosInstalados = ZENDA_DATOS;
        for (const char* f : {"Localidades", "madrid.bin", "burgos.bin"})
            fs::copy_file(datosInstalados + "/Meteo/" + f, base + "/Meteo/" + f);
        escribir(base + "/config.ini", "MET = Meteo/\nTMP = Temporal/\nRES = Resultados/\nLIB = \"" + datosInstalados +
                                           "/Librerias/\"\nIMG = \"" + datosInstalados + "/Imagenes/\"\nEXE = Programas/\nDAT = Datos/\nDOC = Datos/\n");
    }

    // What every process context of the test holds from its start: the folder settings on
    // the tree, the classes of every library and a fresh validation log.
    void prepararContexto() {
        ponCarpetaPruebas(base, false);
        registrarClasesModelo();
        registrarLibreriaConstruccion();
        registrarClasesUso();
        registrarClasesProyecto();
        registrarClasesResultados();
        dameFicheroLog()->inicializar();
        carpetas = dameDirectorios();
    }

    // A fresh process context and project for one case of a table: `proyecto` and
    // `carpetas` are the case's while it lasts, then the test's own again.
    class CasoProyecto {
    public:
        explicit CasoProyecto(EntornoApp& entorno)
            : entorno_(entorno), carpetas_(entorno.carpetas), proyecto_(std::move(entorno.proyecto)),
              contexto_(entorno.guion, [&entorno] { entorno.prepararContexto(); }) {
            entorno.proyecto = std::make_unique<Proyecto>();
        }
        ~CasoProyecto() {
            entorno_.proyecto = std::move(proyecto_);   // the case's project ends before its context
            entorno_.carpetas = carpetas_;
        }
        CasoProyecto(const CasoProyecto&) = delete;
        CasoProyecto& operator=(const CasoProyecto&) = delete;

    private:
        EntornoApp& entorno_;
        Directorios* carpetas_;
        std::unique_ptr<Proyecto> proyecto_;
        ContextoDelCaso contexto_;
    };
    CasoProyecto nuevoCaso() { return CasoProyecto(*this); }

    std::string ruta(const std::string& carpeta, const std::string& nombre) const {
        return base + "/" + carpeta + "/" + nombre;
    }

    // The stand-in program installed under a child program's name; `guionPrograma` holds
    // the exit codes by program and input ("HOLVA newBDL.inp 2").
    void instalarSustitutos(const std::string& guionPrograma = "") {
        for (const char* n : {"HOLVA", "PanoxW", "Talvisk"})
            fs::copy_file(ZENDA_SUSTITUTO, ruta("Programas", n), fs::copy_options::overwrite_existing);
        escribir(ruta("Programas", "sustituto.ini"), "RES " + base + "/Resultados\nTMP " + base + "/Temporal\nDAT " +
                                                         base + "/Datos\nMET " + base + "/Meteo\n" + guionPrograma);
    }

    // The bundled example copied into the data folder and read; the messages are forgotten.
    void abrirEjemplo() {
        const std::string copia = ruta("Datos", "Ejemplo.CTE");
        fs::copy_file(ZENDA_EJEMPLO, copia, fs::copy_options::overwrite_existing);
        LectorProyecto lector(*proyecto, *carpetas);
        ASSERT_TRUE(lector.leerProyecto(copia)) << textosMensajes();
        guion.vaciar();
    }

    std::string textosMensajes() const {
        std::string r;
        for (const auto& m : guion.dameMensajes()) r += m.titulo + ": " + m.texto + "\n";
        return r;
    }

    std::string base;
    Directorios* carpetas = nullptr;
    PuertoUIGuion guion;
    ContextoProceso contexto;   // ends after the project, which holds lists of it
    PuertoUIInstalado instalado{guion};
    std::unique_ptr<Proyecto> proyecto;
};

}  // namespace prueba
