#pragma once

#include "results/BloquesResultados.h"
#include "results/PuntasCarga.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class DocumentoPDF;
class Grafico;
class ResEdificio;
class ResEspacio;
class ResVentana;
class UnionResEspacio;

// The building's monthly heating or cooling chart as the building form and the report
// show it: both on one scale, 5 % beyond the largest month, heating downwards.
Grafico graficoMensualEdificio(const ResEdificio& edificio, bool calefaccion);

// A window's radiation chart of its summer or winter design day, with the series whose
// entry of `visibles` is true (before the remote obstacles … frame gain), and its chart of
// glass and outdoor temperatures; the window form shows the same charts.
Grafico graficoDiaVentana(const ResVentana& ventana, bool verano, const std::array<bool, 6>& visibles);
Grafico graficoTemperaturasVentana(const ResVentana& ventana);

// Parts of a peak-load section for one temperature regime: the peak tables and the
// hourly sections of the local and coil peaks, for heating and for cooling.
struct OpcionesPuntas {
    bool tablasCalefaccion = false, horariaCalLocal = false, horariaCalBateria = false;
    bool tablasRefrigeracion = false, horariaRefLocal = false, horariaRefBateria = false;
};

// Report options of the demand results (program options).
struct OpcionesInformeResultados {
    bool resPorEspacio = false;         // annual demand by spaces after the building's
    bool desgloseConceptos = false;
    bool desgloseComponentes = false;
    OpcionesPuntas puntasVariable, puntasConstante;
};

// The demand results' sections of the demand report: the building chapter, the monthly
// section of a space or group of spaces, and a window's design days. Charts are drawn
// offscreen, saved as JPEG files in the temporary folder and placed in the document.
class InformeResultados {
public:
    InformeResultados(DocumentoPDF& doc, std::string carpetaTmp, OpcionesInformeResultados opciones);

    void escribirPDF(const ResEdificio& edificio);
    void escribirPDF(const ResEspacio& espacio);
    void escribirPDF(const UnionResEspacio& grupo);
    void escribirPDF(const ResVentana& ventana);
    // The peak-load section of a space: its area, then the parts the options ask for.
    // `rutaTempera` is the design days' outdoor temperature file.
    void escribirPDFCargasPunta(const ResEspacio& espacio, const std::string& rutaTempera);
    // The same for a group: its peaks and summed days; its tables print no peak moments.
    void escribirPDFCargasPunta(UnionResEspacio& grupo);

    // What a space or a group shows in its monthly section.
    struct Mensuales {
        std::array<float, 12> calefaccion{}, refrigeracion{};   // kWh/m²
        float superficie = 0;                                   // m²
        std::vector<FilaBalance> conceptos, componentes;
    };

private:
    std::string rutaTmp(const char* nombre) const;
    void escribirMensuales(const Mensuales& m);
    // The months' table: per m², then kWh, or MWh when a month passes 9999 kWh.
    void tablaMensual(const std::array<float, 12>& cal, const std::array<float, 12>& ref,
                      float area, int decimales);
    void tablaDesglose(const char* titulo, const char* primera, const std::vector<FilaBalance>& filas);
    void tablaEspacios(const ResEdificio& edificio, bool calefaccion);
    // What a peak-load section reads of a space or a group.
    struct FuentePuntas {
        float superficie;
        std::function<const PicoCarga&(Temperatura, Estacion, Criterio)> pico;
        // The design day of the yearly peak of a kind.
        std::function<CargasDia(Temperatura, Estacion, Criterio)> dia;
        bool grupo;
    };
    void escribirCargasPunta(const FuentePuntas& fuente);
    void tablasPuntas(const FuentePuntas& fuente, Temperatura t, Estacion e);
    void seccionHoraria(const FuentePuntas& fuente, Temperatura t, Estacion e, Criterio c);
    void escribirTablaHoraria(const SeriesCargas& series, const std::string& titulo);

    DocumentoPDF& doc_;
    std::string carpetaTmp_;
    OpcionesInformeResultados opciones_;
};
