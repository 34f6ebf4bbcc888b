#pragma once

// A test with a program folder of its own: a fresh folder named after the test becomes the
// program's folder (its config.ini) with log, error reporter and language made afresh and
// the scripted UI port installed; all of it is left behind after the test.
#include <gtest/gtest.h>

#include <string>

#include "common/FicheroLog.h"
#include "common/prueba/CarpetaPruebas.h"
#include "common/prueba/DatosPrueba.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"

namespace prueba {

class EntornoCarpeta : public ::testing::Test {
protected:
    void SetUp() override {
        raiz = carpetaDeLaPrueba();
        llenarCarpeta();
        ponCarpetaPruebas(raiz);
        liberarServiciosComunes();
    }
    void TearDown() override { dejarCarpetaPruebas(); }

    // Puts into `raiz` what the program finds there (config.ini, data folders).
    virtual void llenarCarpeta() = 0;

    std::string raiz;   // ends in '/'
    PuertoUIGuion ui;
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
