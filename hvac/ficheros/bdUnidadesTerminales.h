#pragma once

#include <pugixml.hpp>

#include "ListaHVAC.h"

// The terminal-unit lists: 0 standard, 2 user, 3 project (no reference kind).
class bdUnidadesTerminales : public ListaHVAC<bdUnidadesTerminales> {
public:
    using ListaHVAC::ListaHVAC;

    static const char* nombreDeLista(unsigned char tipoLista);

    // "Unidades terminales": the section of each unit in use.
    void escribirPDFZenda(DocumentoPDFZenda& documento) override;
    // Units reach the systems simulation through their systems.
    void escribirXMLSistema(DocumentoXML&, pugi::xml_node) override {}
    // Loads the units of a container element of a systems file, the class named by each
    // element's tag. Answers how many elements were left out (unknown tags).
    int cargarXML(pugi::xml_node contenedor);
};
