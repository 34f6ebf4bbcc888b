#pragma once

#include <pugixml.hpp>

#include "ListaHVAC.h"

// The systems lists: 0 standard (never filled), 2 user (default systems), 3 project,
// 4 reference. A system that names an equipment, tank, terminal unit or demand its list
// does not hold is reported (system and element named) and left out of the report and
// of the systems-simulation input.
class bdSistemaBase : public ListaHVAC<bdSistemaBase> {
public:
    using ListaHVAC::ListaHVAC;

    static const char* nombreDeLista(unsigned char tipoLista);

    // False, after telling the user each unresolved name, when a system names what does
    // not exist; the systems-simulation input must then not be run.
    bool comprobarNombres();
    // "Sistemas": the section of each system whose names resolve.
    void escribirPDFZenda(DocumentoPDFZenda& documento) override;
    // The systems' systems-simulation elements, those with unresolved names left out.
    void escribirXMLSistema(DocumentoXML& documento, pugi::xml_node padreXML) override;
    // "Contribución solar": a header row, then the row of each hot-water system.
    void escribirPDFContribucionSolar(DocumentoPDFZenda& documento);
    // Loads the systems of a container element of a systems file, the class named by each
    // element's tag. Answers how many elements were left out (unknown tags).
    int cargarXML(pugi::xml_node contenedor);

private:
    // The system's unresolved names, each told to the user; true when there are none.
    static bool resuelto(ObjetoBase* sistema);
};
