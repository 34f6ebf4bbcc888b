#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "usage/RegistroClasesUso.h"
#include "usage/bdCondicionOperacion.h"
#include "usage/bdDescripcionCondicion.h"
#include "usage/bdHorariosAnuales.h"
#include "usage/bdHorariosDiarios.h"
#include "usage/bdHorariosSemanales.h"
#include "common/Directorios.h"
#include "common/FicheroLog.h"
#include "common/LeerBDL.h"
#include "common/prueba/EntornoCarpeta.h"

namespace fs = std::filesystem;

// A program folder of its own per test (config.ini with LIB and TMP), the usage classes in
// the factory, and every list released afterwards.
class EntornoUso : public prueba::EntornoCarpeta {
protected:
    void llenarCarpeta() override {
        fs::create_directories(raiz + "lib");
        fs::create_directories(raiz + "tmp");
        std::ofstream(raiz + "config.ini") << "$ carpetas\nLIB = lib\\\nTMP = tmp\\\n";
    }
    void SetUp() override {
        EntornoCarpeta::SetUp();
        registrarClasesUso();
        liberarListas();
    }
    void TearDown() override {
        liberarListas();
        EntornoCarpeta::TearDown();
    }

    static void liberarListas() {
        for (unsigned char k : {0, 1, 2, 3}) {
            bdHorariosDiarios::liberarInstancia(k);
            bdHorariosSemanales::liberarInstancia(k);
            if (bdHorariosAnuales* l = bdHorariosAnuales::dameInstancia(k)) l->liberar();
        }
        for (unsigned char k : {0, 3})
            if (bdCondicionOperacion* l = bdCondicionOperacion::dameInstancia(k)) l->liberar();
        bdDescripcionCondicion::liberarInstancia();
    }

    std::string rutaLIB(const std::string& nombre) const { return raiz + "lib/" + nombre; }

    // Reads week, day and annual schedules of a text into the lists of kind `k`, as the
    // main window does, then empties and releases the week and day lists.
    static void leerHorarios(LeerBDL& lector, unsigned char k, bool liberarEtapa = true) {
        bdHorariosSemanales::dameInstancia(k)->leer(&lector);
        bdHorariosDiarios::dameInstancia(k)->leer(&lector);
        bdHorariosAnuales::dameInstancia(k)->leer(&lector);
        if (liberarEtapa) {
            bdHorariosSemanales::liberarInstancia(k);
            bdHorariosDiarios::liberarInstancia(k);
        }
    }
};

using prueba::compararConReferencia;
using prueba::datos;
using prueba::escribirBytes;
using prueba::leerBytes;
using prueba::mensajesCon;

// What `escribir` writes, as bytes.
inline std::string capturar(const std::function<void(FILE*)>& escribir) { return prueba::escrito(escribir); }
