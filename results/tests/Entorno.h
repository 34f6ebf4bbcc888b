#pragma once

// Test support of the results: a scratch project tree with its config.ini (RES, TMP and
// DOC folders), the scripted UI port, the result classes registered, and writers of the
// binary hourly files the engine leaves.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "results/FicheroCargas.h"
#include "results/Resultados.h"
#include "common/Directorios.h"
#include "common/tests/CarpetaPruebas.h"
#include "platform/PuertoUIGuion.h"
#include "platform/ContextoProceso.h"
#include "platform/PuertoUIInstalado.h"

class EntornoResultados : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        raiz = std::string(ZENDA_TEST_TMP) + "/" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        fs::remove_all(raiz);
        for (const char* c : {"res", "tmp", "doc"}) fs::create_directories(raiz + c);
        std::ofstream(raiz + "config.ini") << "$\nRES = res\\\nTMP = tmp\\\nDOC = doc\\\nLIB = res\\\n";
        OpcionesDirectorios o = OpcionesDirectorios::programa();
        o.carpeta = raiz;
        o.cambiarCarpetaActual = false;
        o.leerRegistro = false;
        o.avisarUsuario = false;
        directorios = std::make_unique<Directorios>(o);
        registrarClasesResultados();
    }

    // A fixture of tests/data copied into the RES folder under a name.
    void copiarARes(const std::string& fixture, const std::string& nombre) {
        std::filesystem::copy_file(std::string(ZENDA_TEST_DATA) + "/" + fixture, raiz + "res/" + nombre,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    void escribirEn(const std::string& ruta, const std::string& texto) {
        std::ofstream(raiz + ruta, std::ios::binary) << texto;
    }
    std::string leerFixture(const std::string& fixture) {
        return leerBytesFichero(std::string(ZENDA_TEST_DATA) + "/" + fixture);
    }

    std::string raiz;
    std::unique_ptr<Directorios> directorios;
    PuertoUIGuion ui;
    ContextoProceso contexto;   // everything the test makes, deleted after it
    PuertoUIInstalado instalado{ui};
};

// The records of the hourly file of a peak-load run, written as the engine writes them:
// spaces after spaces, 168 day records of 21 x 24 little-endian floats each. `valor`
// gives series s at hour h of record r of space e.
inline void escribirCargas(const std::string& ruta, int numEspacios,
                           const std::function<float(int e, int r, int s, int h)>& valor) {
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    for (int e = 0; e < numEspacios; ++e)
        for (int r = 0; r < kRegistrosPorEspacio; ++r)
            for (int s = 0; s < RegistroDia::series; ++s)
                for (int h = 0; h < 24; ++h) {
                    float v = valor(e, r, s, h);
                    unsigned char b[4];
                    std::uint32_t u;
                    std::memcpy(&u, &v, 4);
                    for (int k = 0; k < 4; ++k) b[k] = static_cast<unsigned char>(u >> (8 * k));
                    std::fwrite(b, 1, 4, f);
                }
    std::fclose(f);
}
