#pragma once

#include "common/ObjetoBase.h"
#include "results/ResEdificioZenda.h"

#include <string>
#include <vector>

class Directorios;
class DocumentoPDF;
class DocumentoPDFZenda;
class ListasClimatizacion;
class Proyecto;
class ResultadosZenda;

// Pictures the reports place: drawn by the chart layer, saved as JPEG files.
class GraficosInforme {
public:
    virtual ~GraficosInforme() = default;
    // The building's compliance bar chart; false when nothing was written.
    virtual bool guardarGraficoEdificio(const ResultadosZenda& resultados,
                                        const std::string& ruta) = 0;
};

// The reports the main window writes from the project and its results: the building
// verification report, the energy-rating report and the description chapter of the
// demand reports; and the reader of the compliance log.
class InformesProyecto {
public:
    InformesProyecto(Proyecto& proyecto, const Directorios& carpetas, GraficosInforme& graficos);

    // The verdict lines of a compliance log. A log that cannot be read leaves the
    // building not verified, never compliant.
    enum class Cumplimiento { cumple, noCumple, sinVerificar };
    static Cumplimiento leerCumplimientoLog(const std::string& ruta, ListaTextos& elementos,
                                            ListaTextos& valores);

    // The project's compliance log (TMP/<proyecto>.log) into the results: its lines are
    // shown as messages, which make the building fail. False when there is no log to
    // read: the building is then not verified.
    bool cargarAvisos(ResultadosZenda& resultados);

    // DOC/<proyecto>.pdf; false (after the document's message) when it cannot be created
    // or written whole. A verdict failed on a requirement lists its reasons beside it.
    bool escribirInformeVerificacion(DocumentoPDFZenda& doc, ResultadosZenda& resultados);
    // The same report after the engine stopped on the minimum requirements: no demands,
    // the verdict "NO CUMPLE" with its reasons, the requirements chapter and the
    // description chapters. False when the log lists no failure (nothing to report) or
    // the document cannot be written.
    bool escribirInformeRequisitos(DocumentoPDFZenda& doc);
    // DOC/<proyecto>CAL.pdf: the energy-rating report; the rating label is given as a
    // picture already saved, the HVAC chapters come from `sistemas` (only the
    // justification heading without them).
    bool escribirInformeCalificacion(DocumentoPDFZenda& doc, const std::string& etiqueta,
                                     ListasClimatizacion* sistemas);

    // The general-data chapter of the demand reports, from the project description, on a
    // page just begun.
    void escribirDatosGenerales(DocumentoPDF& doc);
    // The description chapter of the demand reports: geometry, then constructions and
    // the operating conditions and schedules.
    void escribirSeccionGeometria(DocumentoPDF& doc);
    void escribirSeccionConstrucciones(DocumentoPDF& doc);

private:
    // The description's report list with the locality the calculation used (the
    // building's), then its climatic zone and weather file as "D3 (madrid.bin)" (entry 10).
    ListaTextos datosInforme() const;
    // The compliance log's failures grouped by requirement; empty when it lists none.
    std::vector<MotivosRequisito> motivosIncumplimiento() const;
    // The thermal bridges whose values the report lists, to be justified in the project.
    ListaTextos puentesJustificar() const;
    // Spaces, library and thermal bridges chapters.
    void escribirDescripcion(DocumentoPDFZenda& doc);
    void escribirPortadaYDatos(DocumentoPDFZenda& doc, const ListaTextos& datos);
    void escribirEspacios(DocumentoPDFZenda& doc);
    void escribirLibreria(DocumentoPDFZenda& doc);
    void escribirPuentesTermicos(DocumentoPDFZenda& doc);
    void escribirTablaHumedad(DocumentoPDFZenda& doc);
    void escribirIluminacion(DocumentoPDFZenda& doc);
    void escribirUsosSistemas(DocumentoPDFZenda& doc);

    Proyecto& proyecto_;
    const Directorios& carpetas_;
    GraficosInforme& graficos_;
};
