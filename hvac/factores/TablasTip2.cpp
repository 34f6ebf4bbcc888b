/*
 * Prints a two-variable table as a grid: variable 1 runs across the columns, variable 2 down the
 * rows, and the dependent values fill the crossing cells.
 */
#include "TablasTip2.h"

#include "hvac/equipos/FilasInforme.h"

const TablaComportamiento::Forma TablasTip2::forma = {65, 2, -1000, 1000, 0, 1000, "Tablatip2"};

TablasTip2::TablasTip2(const std::string& nombre) : TablaComportamiento(nombre, forma) {}

void TablasTip2::escribirPDFValores(DocumentoPDFZenda& documento) {
    const std::size_t n1 = valoresVI[0].size();
    // One column for the labels of variable 2 plus n1 for the values: with n1 = 4, w is 0.2 and
    // the first row splits 0.2 / 0.8.
    const float w = 1.0f / static_cast<float>(n1 + 1);
    filasInforme::fila(documento, {"", "Vi1"}, {filasInforme::ancho(w, 4), filasInforme::ancho(1 - w, 5)},
                       {"Black", "Black"});
    ListaTextos textos = {"Vi2"};
    textos.insert(textos.end(), valoresVI[0].begin(), valoresVI[0].end());
    const ListaTextos anchos(n1 + 1, filasInforme::ancho(w, 3));
    filasInforme::fila(documento, textos, anchos, ListaTextos(n1 + 1, "Black"));
    ListaTextos estilos(n1 + 1, "Normal");
    estilos[0] = "Black";
    for (std::size_t b = 0; b < valoresVI[1].size(); ++b) {
        textos = {valoresVI[1][b]};
        for (std::size_t a = 0; a < n1; ++a) textos.push_back(valorVD(b * n1 + a));
        filasInforme::fila(documento, textos, anchos, estilos);
    }
}
