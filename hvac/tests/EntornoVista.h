#pragma once

// A program folder of the test's own (config.ini with LIB, DAT, RES, TMP, MET and EXE
// folders) over the HVAC set-up, and a small building: floor P01 with the conditioned
// spaces E1 and E2 and the unconditioned space N1.
#include "EntornoHVAC.h"

#include "common/Directorios.h"
#include "common/prueba/CarpetaPruebas.h"
#include "common/prueba/DatosPrueba.h"
#include "model/Edificio.h"
#include "model/Espacio.h"
#include "model/Planta.h"

#include <filesystem>
#include <memory>

class EntornoVista : public EntornoHVAC {
protected:
    EntornoVista() {
        raiz = prueba::carpetaDeLaPrueba();
        for (const char* c : {"lib", "dat", "res", "tmp", "met", "exe"}) std::filesystem::create_directories(raiz + c);
        prueba::escribirBytes(raiz + "config.ini",
                              "PER = dat/\nMET = met/\nTMP = tmp/\nRES = res/\nLIB = lib/\nEXE = exe/\nDAT = dat/\n");
        ponCarpetaPruebas(raiz);
    }

    void edificio(const std::string& tipo = "Unifamiliar") {
        Edificio* e = Edificio::dameInstancia("Edificio");
        e->ponTexto("Tipo edificio", tipo);
        auto p = std::make_unique<Planta>("P01");
        const std::pair<const char*, const char*> espacios[] = {
            {"E1", "Acondicionado"}, {"E2", "Acondicionado"}, {"N1", "No acondicionado"}};
        for (const auto& [nombre, tipoEspacio] : espacios) {
            auto s = std::make_unique<Espacio>(nombre);
            s->ponTexto("TipoEspacio", tipoEspacio);
            p->anadirHijo(std::move(s));
        }
        e->anadirHijo(std::move(p));
    }
    static Espacio& espacio(const char* nombre) {
        auto* p = Edificio::dameInstancia("Edificio")->buscarPorNombre("P01");
        return *dynamic_cast<Espacio*>(p->buscarPorNombre(nombre));
    }

    // The text of a child of the object's systems-simulation element (`extra`: the
    // writer's prefix flag, or the region for energy types); "-" when absent.
    static std::string enVELTA(ObjetoBase* o, const char* hijo, unsigned char extra = 0) {
        DocumentoXML d;
        pugi::xml_node raiz = d.anadirNodoRaiz("R");
        if (o->dameTipo() == 76) o->escribirXMLSistema(d, raiz);
        else o->escribirXMLDatos(d, raiz, extra);
        pugi::xml_node n = raiz.first_child().child(hijo);
        return n ? n.text().get() : "-";
    }

    std::string raiz;  // ends in '/'
    EntornoACSPrueba entornoACS;
};
