#pragma once

#include "results/BloquesResultados.h"

#include <array>
#include <string>
#include <vector>

class DocumentoPDF;
class ResEdificio;
class ResEspacio;
class ResVentana;
class UnionResEspacio;

// Report options of the demand results (program options).
struct OpcionesInformeResultados {
    bool resPorEspacio = false;         // annual demand by spaces after the building's
    bool desgloseConceptos = false;
    bool desgloseComponentes = false;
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

    DocumentoPDF& doc_;
    std::string carpetaTmp_;
    OpcionesInformeResultados opciones_;
};
