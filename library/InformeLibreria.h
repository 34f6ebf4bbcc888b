#pragma once

#include <string>

#include "common/ObjetoBase.h"

// What the library's entries and manager write into a PDF report: section headings,
// table rows, rules and indented lines. The report documents implement it; the library
// only hands over texts, widths (fractions of the usable width) and styles.
class InformeLibreria {
public:
    virtual ~InformeLibreria() = default;

    // Verification report: the headings and table headers of the library sections.
    virtual void escribirSeccionMateriales() = 0;
    virtual void escribirSeccionComposicion() = 0;
    virtual void escribirSeccionAcristalamientos() = 0;
    virtual void escribirSeccionMarcos() = 0;
    // One table row from the list; an empty list writes nothing.
    virtual void escribirFilasMateriales(const ListaTextos& filas) = 0;
    virtual void escribirFilasAcristalamientos(const ListaTextos& filas) = 0;
    virtual void escribirFilasMarcos(const ListaTextos& filas) = 0;
    // Name and U value of a closure, then one line per layer; empty rows write nothing.
    virtual void escribirFilasComposicion(const ListaTextos& filas, const ListaTextos& materiales,
                                          const ListaTextos& espesores) = 0;
    // One table row with a page break first when needed; styles "Black", "Black-Izq",
    // "Normal-dch", "Normal".
    virtual void escribirFilaTabla(const ListaTextos& textos, const ListaTextos& anchos,
                                   const ListaTextos& estilos) = 0;
    virtual void trazarSeparador() = 0;
    virtual void bajarLinea() = 0;

    // Project report: label and text at an indentation in cm, then one line down.
    virtual void escribirTextoSangrado(const std::string& etiqueta, const std::string& texto,
                                       double sangria) = 0;
    // One row without rules, Helvetica 10 pt, cells left-aligned.
    virtual void escribirFilaSinBorde(const ListaTextos& textos,
                                      const std::vector<double>& anchos) = 0;
};
