#pragma once

// A test with a program folder of its own: a fresh folder named after the test becomes the
// program's folder (its config.ini) in a process context of the test's own, with the
// scripted UI port installed; the context and all it holds end with the test.
#include <gtest/gtest.h>

#include <string>

#include "common/FicheroLog.h"
#include "common/prueba/CarpetaPruebas.h"
#include "common/prueba/ContextoDelCaso.h"
#include "common/prueba/DatosPrueba.h"
#include "platform/ContextoProceso.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"

namespace prueba {

class EntornoCarpeta : public ::testing::Test {
protected:
    void SetUp() override {
        raiz = carpetaDeLaPrueba();
        llenarCarpeta();
        prepararContexto();
    }

    // Puts into `raiz` what the program finds there (config.ini, data folders).
    virtual void llenarCarpeta() = 0;

    // What every process context of the test holds from its start: the folder settings on
    // `raiz`, and whatever a derived fixture registers.
    virtual void prepararContexto() { ponCarpetaPruebas(raiz); }

    // A fresh process context for one case of a table.
    ContextoDelCaso nuevoCaso() {
        return ContextoDelCaso(ui, [this] { prepararContexto(); });
    }

    std::string raiz;   // ends in '/'
    PuertoUIGuion ui;
    ContextoProceso contexto;
    PuertoUIInstalado instalado{ui};
};

// Validation-log messages that contain `texto`.
inline int mensajesCon(const std::string& texto) {
    int n = 0;
    for (const std::string& m : dameFicheroLog()->dameMensajes())
        if (m.find(texto) != std::string::npos) ++n;
    return n;
}

}  // namespace prueba
