#pragma once

#include <pugixml.hpp>

#include "ListaHVAC.h"

// The hot-water demand lists: 0 standard, 2 user, 3 project (no reference kind).
class bddemandaACS : public ListaHVAC<bddemandaACS> {
public:
    using ListaHVAC::ListaHVAC;

    static const char* nombreDeLista(unsigned char tipoLista);

    // "Demandas" heading; demands print nothing of their own.
    void escribirPDFZenda(DocumentoPDFZenda& documento) override;
    // Demands reach the systems simulation through their systems.
    void escribirXMLSistema(DocumentoXML&, pugi::xml_node) override {}
    // Loads every element of a container as a demand: consumption, multiplier, use
    // temperature and the mains temperature ("TRed", kept when 0 to 30 ºC, else the
    // locality's mean). Answers how many elements were left out.
    int cargarXML(pugi::xml_node contenedor);
};

// The energy-type lists: 0 standard, 2 user, 3 project (no reference kind).
class bdTipoEnergia : public ListaHVAC<bdTipoEnergia> {
public:
    using ListaHVAC::ListaHVAC;

    static const char* nombreDeLista(unsigned char tipoLista);

    // Every type's systems-simulation element with the factors of the region given.
    void escribirXMLDatos(DocumentoXML& documento, pugi::xml_node padreXML, unsigned char peninsular) override;
    void escribirXMLSistema(DocumentoXML&, pugi::xml_node) override {}
    // Loads the energy types of a "TiposEnergia" element of the standard library file: a
    // factor given once ("precioEnergia") sets both regions, else "...Pen" the mainland
    // and "...ExtPen" the other regions. Answers how many elements were left out.
    int cargarXML(pugi::xml_node contenedor);
};
