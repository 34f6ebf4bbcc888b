/*
 * Sets up the surroundings in which each library test runs and supplies a report that keeps its
 * output in memory. SetUp runs the base set-up first, then registers the classes and releases the
 * construction lists, so a test starts without entries left by another; TearDown releases them
 * again before the base one. InformeGrabado turns the library's report calls into texts in lineas,
 * in call order, so a test can compare a plain vector.
 */
#pragma once

// Shared set-up of the library tests: a folder tree with config.ini (TMP and LIB) and the
// catalogues, the registered classes and fresh lists (the rest as every test folder).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "library/Acristalamiento.h"
#include "library/GestorBD.h"
#include "library/Hueco.h"
#include "library/InformeLibreria.h"
#include "library/Layers.h"
#include "library/Marco.h"
#include "library/Material.h"
#include "library/PuenteTermico.h"
#include "library/RegistroLibreria.h"
#include "common/Directorios.h"
#include "library/tests/ListasLibreria.h"
#include "common/Error.h"
#include "common/FicheroLog.h"
#include "common/Idioma.h"
#include "common/LeerBDL.h"
#include "common/prueba/EntornoCarpeta.h"

class EntornoLibreria : public prueba::EntornoCarpeta {
protected:
    // raiz is joined to the names as it is, so it must end in a separator. Lib has to exist before
    // the copies, because copy_file creates no folders and throws on failure. The temporary stream
    // closes at the end of its statement, which leaves config.ini complete on disk.
    void llenarCarpeta() override {
        namespace fs = std::filesystem;
        fs::create_directories(raiz + "Temporal");
        fs::create_directories(raiz + "Lib");
        for (const char* c : {"BDCATALOGO.BDC", "Nerola.BDC"})
            fs::copy_file(dato("catalogo/") + c, raiz + "Lib/" + c);
        std::ofstream(raiz + "config.ini") << "TMP = Temporal\\\nLIB = Lib\\\nIMG = Img\\\n";
    }
    void SetUp() override {
        EntornoCarpeta::SetUp();
        registrarLibreriaConstruccion();
        liberarListasConstruccion();
    }
    void TearDown() override {
        liberarListasConstruccion();
        EntornoCarpeta::TearDown();
    }

    static std::string leer(const std::string& ruta) { return prueba::leerBytes(ruta); }
    static std::string dato(const std::string& nombre) { return prueba::datos(nombre); }
};

using prueba::escrito;
using prueba::mensajesCon;

// Records what the library hands to a report.
class InformeGrabado : public InformeLibreria {
public:
    std::vector<std::string> lineas;
    // The bar depends on the text gathered so far, not on the position: {"A", "", "B"} gives
    // "A||B", but a leading empty text leaves no bar, so {"", "A"} gives "A".
    static std::string unir(const ListaTextos& l) {
        std::string t;
        for (const auto& s : l) t += (t.empty() ? "" : "|") + s;
        return t;
    }
    void escribirSeccionMateriales() override { lineas.push_back("#materiales"); }
    void escribirSeccionComposicion() override { lineas.push_back("#composicion"); }
    void escribirSeccionAcristalamientos() override { lineas.push_back("#acristalamientos"); }
    void escribirSeccionMarcos() override { lineas.push_back("#marcos"); }
    // An empty row leaves no line here, nor in the glazing, frame and composition rows, whereas
    // escribirFilaTabla and escribirFilaSinBorde record even an empty one.
    void escribirFilasMateriales(const ListaTextos& f) override {
        if (!f.empty()) lineas.push_back(unir(f));
    }
    void escribirFilasAcristalamientos(const ListaTextos& f) override {
        if (!f.empty()) lineas.push_back(unir(f));
    }
    void escribirFilasMarcos(const ListaTextos& f) override {
        if (!f.empty()) lineas.push_back(unir(f));
    }
    // Only the first list decides whether a line is kept; the materials and thicknesses follow it
    // after slashes.
    void escribirFilasComposicion(const ListaTextos& f, const ListaTextos& m,
                                  const ListaTextos& e) override {
        if (!f.empty()) lineas.push_back(unir(f) + "/" + unir(m) + "/" + unir(e));
    }
    void escribirFilaTabla(const ListaTextos& t, const ListaTextos&, const ListaTextos&) override {
        lineas.push_back(unir(t));
    }
    void trazarSeparador() override {}
    void bajarLinea() override { lineas.push_back("--"); }
    // Label and text are joined with nothing between, so "Nombre: " must bring its own space. The
    // indent is dropped and no test can see it.
    void escribirTextoSangrado(const std::string& e, const std::string& t, double s) override {
        lineas.push_back(e + t);
    }
    void escribirFilaSinBorde(const ListaTextos& t, const std::vector<double>&) override {
        lineas.push_back(unir(t));
    }
};
