#pragma once

#include <pugixml.hpp>

#include "ListaHVAC.h"

// The correction-factor lists (curves and behaviour tables): 0 standard, 2 user,
// 3 project, 4 reference.
class bdTablas : public ListaHVAC<bdTablas> {
public:
    using ListaHVAC::ListaHVAC;

    static const char* nombreDeLista(unsigned char tipoLista);

    // Number of factors whose "Modificado" is true.
    int contarModificados();
    // The factors' systems-simulation elements, in list order.
    void escribirXMLElemento(DocumentoXML& documento, pugi::xml_node padreXML) override;
    // "Factores de corrección": the modified factors in use.
    void escribirPDFZenda(DocumentoPDFZenda& documento) override;
    // Loads the factors of a container element of a systems file: a "CurvaComportamiento"
    // is a curve, any other element a table of its variable count (1, 2 or 3; another
    // count loads nothing). With `cuentaExacta` the count must read exactly "1", "2" or
    // "3" (the project file), else its leading integer counts (the standard library).
    // Answers how many elements were left out.
    int cargarXML(pugi::xml_node contenedor, bool cuentaExacta = false);

private:
    bool cargarElemento(pugi::xml_node elemento, bool cuentaExacta);
};
