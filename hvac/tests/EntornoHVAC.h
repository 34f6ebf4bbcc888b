#pragma once

// Shared set-up of the HVAC tests: a fresh process context (empty lists, '.' separator),
// the HVAC classes in the factory, the scripted UI port, and helpers to write a list into
// a systems-file container and read it back.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "common/ConfiguracionRegional.h"
#include "common/DocumentoXML.h"
#include "hvac/ficheros/RegistroHVAC.h"
#include "platform/ContextoProceso.h"
#include "platform/PuertoUIGuion.h"
#include "platform/PuertoUIInstalado.h"
#include "reports/DocumentoPDFZenda.h"
#include "reports/PDFGrabado.h"

class EntornoHVAC : public ::testing::Test {
protected:
    EntornoHVAC() { registrarClasesHVAC(); }

    // The element under a fresh "Contenedor" root of `documento`.
    static pugi::xml_node contenedor(DocumentoXML& documento, const std::string& nombre = "FactoresDeCorreccion") {
        pugi::xml_node raiz = documento.anadirNodoRaiz("Contenedor");
        documento.ponerAtributo(raiz, "nombre", nombre);
        return raiz;
    }
    // The markup of a node, children indented.
    static std::string texto(pugi::xml_node nodo) {
        std::ostringstream s;
        nodo.print(s, " ");
        return s.str();
    }
    // Saves the document and reads it back from the file.
    static void guardarYAbrir(const DocumentoXML& escrito, DocumentoXML& leido, const std::string& fichero) {
        std::filesystem::create_directories(ZENDA_TEST_TMP);
        const std::string ruta = std::string(ZENDA_TEST_TMP) + "/" + fichero;
        escrito.guardar(ruta);
        leido.abrir(ruta);
    }
    std::size_t mensajes() const { return ui.numeroMensajes(); }

    ContextoProceso contexto_;
    PuertoUIGuion ui;
    PuertoUIInstalado instalado_{ui};
};

// A report document that records what it draws.
class InformeHVAC {
public:
    InformeHVAC() {
        for (const auto& c : {carpetas.doc, carpetas.lib, carpetas.tmp}) std::filesystem::create_directories(c);
        documento.abrir("hvac");
    }
    // The texts drawn, in order.
    std::vector<std::string> textos() const {
        std::vector<std::string> v;
        for (const auto& t : pdf.dameTextos()) v.push_back(t.texto);
        return v;
    }
    bool contiene(const std::string& t) const {
        for (const auto& x : pdf.dameTextos())
            if (x.texto == t) return true;
        return false;
    }

    PDFGrabado pdf;
    CarpetasInforme carpetas{ZENDA_TEST_TMP "/doc", ZENDA_TEST_TMP "/lib", ZENDA_TEST_TMP "/tmp"};
    DocumentoPDFZenda documento{pdf, carpetas, 4, false};
};

// Whether a drawn text ends with `final` (headings carry their number in front).
inline bool terminaEn(const std::vector<std::string>& textos, const std::string& final) {
    for (const auto& t : textos)
        if (t.size() >= final.size() && t.compare(t.size() - final.size(), final.size(), final) == 0) return true;
    return false;
}

#include "hvac/equipos/EntornoACS.h"

// The building and locality the hot-water elements see, set by the test.
class EntornoACSPrueba : public EntornoACS {
public:
    EntornoACSPrueba() { ponEntornoACS(this); }
    ~EntornoACSPrueba() override { ponEntornoACS(nullptr); }

    double areaHabitable() override { return area; }
    std::string tipoEdificio() override { return tipo; }
    float temperaturaMedia() override { return hayLocalidad ? media : -1000; }
    bool zonaClimatica(int& z) override {
        if (hayLocalidad) z = zona;
        return hayLocalidad;
    }
    bool esPeninsular() override { return hayLocalidad && peninsular; }

    double area = 100;
    std::string tipo = "Unifamiliar";
    bool hayLocalidad = true;
    float media = 14.5f;
    int zona = 3;
    bool peninsular = true;
};
