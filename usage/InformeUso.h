#pragma once

#include <string>
#include <vector>

#include "common/ObjetoBase.h"

// What schedules and operating conditions write into the description report: indented
// lines, boxed and marked table rows, the row height and page breaks. The report
// document implements it; these classes only hand over texts, widths (fractions of the
// usable width), flags ("Si" marks a boxed cell) and indentations in cm.
class InformeUso {
public:
    virtual ~InformeUso() = default;

    // Row height of the following lines and rows, in points.
    virtual void ponAltoLinea(double puntos) = 0;
    // Label and text in Helvetica of the given size at an indentation in cm, after a
    // page-break check; then one line down.
    virtual void escribirTextoSangradoTamano(const std::string& etiqueta, const std::string& texto,
                                             double sangria, int tamano) = 0;
    // Header and data rows in which only the cells flagged "Si" are boxed.
    virtual void escribirCabeceraTablaMarcada(const ListaTextos& textos,
                                              const std::vector<double>& anchos,
                                              const ListaTextos& marcas) = 0;
    virtual void escribirFilaTablaMarcada(const ListaTextos& textos,
                                          const std::vector<double>& anchos,
                                          const ListaTextos& marcas) = 0;
    // Boxed header row (bold, centred) and boxed data row (first cell left, others right).
    virtual void escribirCabeceraTabla(const ListaTextos& textos,
                                       const std::vector<double>& anchos) = 0;
    virtual void escribirFilaTabla(const ListaTextos& textos,
                                   const std::vector<double>& anchos) = 0;
    virtual void terminarPagina() = 0;
    virtual void nuevaPagina() = 0;

    static constexpr double puntosPorCm = 28.34;
};
