#pragma once

#include <pugixml.hpp>

#include "ListaHVAC.h"

// The equipment lists: 0 standard, 2 user (default systems), 3 project, 4 reference.
class bdEquipos : public ListaHVAC<bdEquipos> {
public:
    using ListaHVAC::ListaHVAC;

    static const char* nombreDeLista(unsigned char tipoLista);

    // "Equipos": the block of each equipment in use.
    void escribirPDFZenda(DocumentoPDFZenda& documento) override;
    // "Equipos rendimiento constante": one row per constant-efficiency equipment in use.
    void escribirPDFZendaResumen(DocumentoPDFZenda& documento) override;
    // Loads the equipment of a container element of a systems file, the class named by
    // each element's tag. Answers how many elements were left out (unknown tags).
    int cargarXML(pugi::xml_node contenedor);
};
