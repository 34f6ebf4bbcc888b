#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "usage/CargaHorarios.h"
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

// A program folder of its own per test (config.ini with LIB and TMP) and the usage classes
// in the factory of the test's process context.
class EntornoUso : public prueba::EntornoCarpeta {
protected:
    void llenarCarpeta() override {
        fs::create_directories(raiz + "lib");
        fs::create_directories(raiz + "tmp");
        std::ofstream(raiz + "config.ini") << "$ carpetas\nLIB = lib\\\nTMP = tmp\\\n";
    }
    void prepararContexto() override {
        EntornoCarpeta::prepararContexto();
        registrarClasesUso();
    }

    std::string rutaLIB(const std::string& nombre) const { return raiz + "lib/" + nombre; }
};

using prueba::compararConReferencia;
using prueba::datos;
using prueba::escribirBytes;
using prueba::leerBytes;
using prueba::mensajesCon;

// What `escribir` writes, as bytes.
inline std::string capturar(const std::function<void(FILE*)>& escribir) { return prueba::escrito(escribir); }
