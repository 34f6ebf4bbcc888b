#pragma once

#include "InformeResultados.h"

#include <string>

class Directorios;
class InformesProyecto;
class Resultados;

// Report options of the demand report (program options).
struct OpcionesInformeDemanda {
    bool caracteristicasConstructivas = true;   // the description chapter
    bool resultadosPorEspacio = true;           // spaces and groups after the building
    OpcionesInformeResultados resultados;
};

// The demand report of the demand and peak-loads edition: cover, the description
// chapter, the building's demand results, then every space and every group of spaces
// of the results tree.
class InformeDemanda {
public:
    InformeDemanda(InformesProyecto& informes, Resultados& resultados, const Directorios& carpetas,
                   OpcionesInformeDemanda opciones);

    // Writes the PDF file `ruta` for the project named `proyecto`; false (after the
    // document's message) when it cannot be created.
    bool escribir(const std::string& ruta, const std::string& proyecto);

private:
    void escribirEspacios(DocumentoPDF& doc, InformeResultados& secciones);
    void escribirAgrupaciones(DocumentoPDF& doc, InformeResultados& secciones);

    InformesProyecto& informes_;
    Resultados& resultados_;
    const Directorios& carpetas_;
    OpcionesInformeDemanda opciones_;
};
