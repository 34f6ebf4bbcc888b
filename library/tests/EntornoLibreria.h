#pragma once

// Shared set-up of the library tests: a folder tree with config.ini (TMP and LIB), the
// scripted UI port, the registered classes and fresh lists, log and language.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Acristalamiento.h"
#include "GestorBD.h"
#include "Hueco.h"
#include "InformeLibreria.h"
#include "Layers.h"
#include "Marco.h"
#include "Material.h"
#include "PuenteTermico.h"
#include "RegistroLibreria.h"
#include "common/Directorios.h"
#include "common/tests/CarpetaPruebas.h"
#include "library/tests/ListasLibreria.h"
#include "common/Error.h"
#include "common/FicheroLog.h"
#include "common/Idioma.h"
#include "common/LeerBDL.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"

class EntornoLibreria : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        raiz = (fs::path(ZENDA_TEST_TMP) /
                ::testing::UnitTest::GetInstance()->current_test_info()->name()).string() + "/";
        fs::remove_all(raiz);
        fs::create_directories(raiz + "Temporal");
        fs::create_directories(raiz + "Lib");
        for (const char* c : {"BDCATALOGO.BDC", "Nerola.BDC"})
            fs::copy_file(std::string(ZENDA_TEST_DATA) + "/catalogo/" + c, raiz + "Lib/" + c);
        std::ofstream(raiz + "config.ini") << "TMP = Temporal\\\nLIB = Lib\\\nIMG = Img\\\n";
        ponCarpetaPruebas(raiz);
        liberarServiciosComunes();
        registrarLibreriaConstruccion();
        liberarListasConstruccion();
    }
    void TearDown() override {
        liberarListasConstruccion();
        dejarCarpetaPruebas();
    }

    static std::string leer(const std::string& ruta) { return leerBytesFichero(ruta); }
    static std::string dato(const std::string& nombre) {
        return std::string(ZENDA_TEST_DATA) + "/" + nombre;
    }
    // What a writer puts into a file, as bytes.
    template <class F>
    std::string escrito(F escribir) {
        const std::string ruta = raiz + "salida.txt";
        FILE* f = std::fopen(ruta.c_str(), "wb");
        escribir(f);
        std::fclose(f);
        return leer(ruta);
    }
    // Log messages that contain a text.
    static int mensajesCon(const std::string& texto) {
        int n = 0;
        for (const std::string& m : dameFicheroLog()->dameMensajes())
            if (m.find(texto) != std::string::npos) ++n;
        return n;
    }

    std::string raiz;
    PuertoUIGuion ui;
    PuertoUIInstalado instalado{ui};
};

// Records what the library hands to a report.
class InformeGrabado : public InformeLibreria {
public:
    std::vector<std::string> lineas;
    static std::string unir(const ListaTextos& l) {
        std::string t;
        for (const auto& s : l) t += (t.empty() ? "" : "|") + s;
        return t;
    }
    void escribirSeccionMateriales() override { lineas.push_back("#materiales"); }
    void escribirSeccionComposicion() override { lineas.push_back("#composicion"); }
    void escribirSeccionAcristalamientos() override { lineas.push_back("#acristalamientos"); }
    void escribirSeccionMarcos() override { lineas.push_back("#marcos"); }
    void escribirFilasMateriales(const ListaTextos& f) override {
        if (!f.empty()) lineas.push_back(unir(f));
    }
    void escribirFilasAcristalamientos(const ListaTextos& f) override {
        if (!f.empty()) lineas.push_back(unir(f));
    }
    void escribirFilasMarcos(const ListaTextos& f) override {
        if (!f.empty()) lineas.push_back(unir(f));
    }
    void escribirFilasComposicion(const ListaTextos& f, const ListaTextos& m,
                                  const ListaTextos& e) override {
        if (!f.empty()) lineas.push_back(unir(f) + "/" + unir(m) + "/" + unir(e));
    }
    void escribirFilaTabla(const ListaTextos& t, const ListaTextos&, const ListaTextos&) override {
        lineas.push_back(unir(t));
    }
    void trazarSeparador() override {}
    void bajarLinea() override { lineas.push_back("--"); }
    void escribirTextoSangrado(const std::string& e, const std::string& t, double s) override {
        lineas.push_back(e + t);
    }
    void escribirFilaSinBorde(const ListaTextos& t, const std::vector<double>&) override {
        lineas.push_back(unir(t));
    }
};
