#pragma once

// Test stand-ins of the project's HVAC lists and their elements, for the energy-rating
// report's HVAC chapters.
#include "common/Contenedor.h"
#include "reports/DocumentoPDFZenda.h"
#include "reports/InformeClimatizacion.h"

#include <memory>
#include <string>

namespace prueba {

// An HVAC element: writes one row with its name (and, for its summary and hot-water
// rows, the name marked), as the model's elements write theirs.
class ElementoPrueba : public ObjetoBase {
public:
    ElementoPrueba(const std::string& nombre, unsigned char tipo, bool enUso, bool modificado = false)
        : ObjetoBase(nombre), enUso_(enUso), modificado_(modificado) {
        this->tipo = tipo;
    }
    bool estaEnUso() override { return enUso_; }
    void dameBooleano(const std::string& p, unsigned char& v) override {
        if (p == "Modificado") v = modificado_;
    }
    void escribirPDFZenda(DocumentoPDFZenda& doc) override { fila(doc, nombre); }
    void escribirPDFZendaResumen(DocumentoPDFZenda& doc) override { fila(doc, "resumen " + nombre); }
    void escribirPDFZendaACS(DocumentoPDFZenda& doc) override { fila(doc, "acs " + nombre); }

private:
    static void fila(DocumentoPDFZenda& doc, const std::string& texto) {
        doc.escribirFilaTabla({texto}, {"1"}, {"Normal"});
    }
    bool enUso_, modificado_;
};

struct ListasPrueba : ListasClimatizacion {
    Contenedor sistemas{"ListaSisPrograma"}, equipos{"ListaPrograma"}, unidades{"ListaPrograma"},
        factores{"ListaPrograma"};
    Contenedor* dameSistemas() override { return &sistemas; }
    Contenedor* dameEquipos() override { return &equipos; }
    Contenedor* dameUnidadesTerminales() override { return &unidades; }
    Contenedor* dameFactoresCorreccion() override { return &factores; }
};

inline void anadirElemento(Contenedor& lista, const std::string& nombre, unsigned char tipo, bool enUso,
            bool modificado = false) {
    lista.anadirHijo(std::make_unique<ElementoPrueba>(nombre, tipo, enUso, modificado));
}

}  // namespace prueba
