#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "RegistroClasesUso.h"
#include "bdCondicionOperacion.h"
#include "bdDescripcionCondicion.h"
#include "bdHorariosAnuales.h"
#include "bdHorariosDiarios.h"
#include "bdHorariosSemanales.h"
#include "common/Directorios.h"
#include "common/FicheroLog.h"
#include "common/LeerBDL.h"
#include "common/tests/CarpetaPruebas.h"
#include "platform/PuertoUI.h"
#include "platform/PuertoUIGuion.h"

namespace fs = std::filesystem;

// A program folder of its own per test (config.ini with LIB and TMP), the scripted UI
// port, the usage classes in the factory, and every list released afterwards.
class EntornoUso : public ::testing::Test {
protected:
    void SetUp() override {
        raiz = fs::path(ZENDA_TEST_TMP) /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(raiz);
        fs::create_directories(raiz / "lib");
        fs::create_directories(raiz / "tmp");
        std::ofstream(raiz / "config.ini") << "$ carpetas\nLIB = lib\\\nTMP = tmp\\\n";
        ponCarpetaPruebas(raiz.string());
        ponPuertoUI(&puerto);
        registrarClasesUso();
        liberarFicheroLog();
        liberarListas();
    }
    void TearDown() override {
        liberarListas();
        liberarFicheroLog();
        ponPuertoUI(nullptr);
        ponOpcionesDirectorios(OpcionesDirectorios::programa());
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

    static std::string datos(const std::string& nombre) {
        return std::string(ZENDA_TEST_DATA) + "/" + nombre;
    }
    static std::string leerBytes(const std::string& ruta) {
        std::ifstream f(ruta, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    static void escribirBytes(const std::string& ruta, const std::string& contenido) {
        std::ofstream(ruta, std::ios::binary) << contenido;
    }
    // What `escribir` writes into a file, as bytes.
    std::string capturar(const std::function<void(FILE*)>& escribir) {
        const std::string ruta = (raiz / "captura.txt").string();
        FILE* f = std::fopen(ruta.c_str(), "wb");
        escribir(f);
        std::fclose(f);
        return leerBytes(ruta);
    }
    std::string rutaLIB(const std::string& nombre) const { return (raiz / "lib" / nombre).string(); }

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

    // Validation-log lines that contain `texto`.
    static int mensajesCon(const std::string& texto) {
        int n = 0;
        for (const auto& m : dameFicheroLog()->dameMensajes())
            if (m.find(texto) != std::string::npos) ++n;
        return n;
    }

    fs::path raiz;
    PuertoUIGuion puerto;
};
