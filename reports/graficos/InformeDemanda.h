#pragma once

#include "InformeResultados.h"

#include <string>

class Defectos;
class Directorios;
class InformesProyecto;
class ListaImagenes;
class Resultados;

// Report options of the demand report (program options).
struct OpcionesInformeDemanda {
    bool datosGenerales = true;                 // the general-data chapter (always in the peak-load report)
    bool caracteristicasConstructivas = true;   // the description chapter
    bool resultadosPorEspacio = true;           // spaces and groups after the building
    OpcionesInformeResultados resultados;
    // The pictures put aside in the pictures window, printed last; none when null.
    const ListaImagenes* graficosAdicionales = nullptr;

    // The report switches of the options dialog's page "Informe"; the pictures only when
    // "Gr\xE1" "ficos Adicionales" is ticked.
    static OpcionesInformeDemanda desdeDefectos(const Defectos& d, const ListaImagenes* imagenes);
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
    // The peak-load report: the description chapter when asked, then the peak-load
    // sections of every space and group; `rutaTempera` is the design days' outdoor
    // temperature file.
    bool escribirCargasPunta(const std::string& ruta, const std::string& proyecto,
                             const std::string& rutaTempera);

private:
    // What differs between the two reports: the subtitle and each space's and group's section.
    struct Clase {
        const char* subtitulo;
        bool punta;
        std::string rutaTempera;
    };
    bool escribirInforme(const std::string& ruta, const std::string& proyecto, const Clase& clase);
    void escribirEspacios(DocumentoPDF& doc, InformeResultados& secciones, const Clase& clase);
    void escribirAgrupaciones(DocumentoPDF& doc, InformeResultados& secciones, const Clase& clase);

    InformesProyecto& informes_;
    Resultados& resultados_;
    const Directorios& carpetas_;
    OpcionesInformeDemanda opciones_;
};
