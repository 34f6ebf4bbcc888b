#pragma once

#include <string>

#include "common/ObjetoBase.h"

class DocumentoPDFZenda;

// Rows of the HVAC report sections: width fractions travel as regional number texts.
namespace filasInforme {

// A width fraction with `decimales` decimals and the regional separator.
std::string ancho(double fraccion, int decimales = 1);
// One row of cells, widths given as fractions.
void fila(DocumentoPDFZenda& documento, const ListaTextos& textos, const ListaTextos& anchos,
          const ListaTextos& estilos);
// A label (0.4, "Black") and its value (0.6, "Normal").
void etiquetaValor(DocumentoPDFZenda& documento, const std::string& etiqueta, const std::string& valor);
// A label of several lines: the first with the value, the others alone and lower
// (`factor` of a line), closed by a rule.
void etiquetaVariasLineas(DocumentoPDFZenda& documento, const ListaTextos& lineas,
                          const std::string& valor, float factor = 0.75f);

}  // namespace filasInforme

namespace filasInforme {

// A label and its value as one row of a group (no closing rule).
void filaDeGrupo(DocumentoPDFZenda& documento, const std::string& etiqueta, const std::string& valor);
// A rule, then a label and its value as one row of a group.
void filaTrasSeparador(DocumentoPDFZenda& documento, const std::string& etiqueta, const std::string& valor);
// A further line of the label above, alone and lower.
void continuacion(DocumentoPDFZenda& documento, const std::string& linea);

}  // namespace filasInforme
