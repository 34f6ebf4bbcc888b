#pragma once

// What the climate tests share: a process context of the test's own with a folder table
// whose MET and LIB folders are fixture folders, and the scripted UI port that records
// every message.

#include <fstream>
#include <string>

#include "common/Directorios.h"
#include "common/Error.h"
#include "platform/PuertoUI.h"
#include "platform/PuertoUIGuion.h"
#include "common/prueba/CarpetaPruebas.h"
#include "common/prueba/ContextoDelCaso.h"
#include "common/prueba/DatosPrueba.h"
#include "platform/ContextoProceso.h"
#include "platform/PuertoUIInstalado.h"

namespace prueba {

// A config.ini in a scratch folder of its own naming the MET and LIB folders, installed
// as the process's folder table.
inline void usarCarpetas(const std::string& caso, const std::string& met, const std::string& lib) {
    const std::string base = std::string(ZENDA_TEST_TMP) + "/" + caso;
    std::string crear = "mkdir -p '" + base + "'";
    (void)std::system(crear.c_str());
    std::ofstream ini(base + "/config.ini", std::ios::binary);
    ini << "$ carpetas de prueba\nMET = \"" << datos(met) << "/\"\nLIB = \"" << datos(lib) << "/\"\n";
    ini.close();
    ponCarpetaPruebas(base, false);
}

// A process context with the scripted port installed, for the life of the object.
struct PuertoDePrueba {
    PuertoUIGuion guion;
    ContextoProceso contexto;
    PuertoUIInstalado instalado{guion};

    // A fresh process context for one case of a table, with the same port.
    ContextoDelCaso nuevoCaso() {
        return ContextoDelCaso(guion, [] {});
    }
};

}  // namespace prueba
