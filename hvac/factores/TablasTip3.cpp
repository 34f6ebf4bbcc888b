/*
 * Prints a three-variable table as one grid per value of variable 1, with variable 2 across the
 * columns and variable 3 down the rows, moving down a line after each grid. It also answers the
 * property "grupo" itself and leaves other names to the base class.
 */
#include "TablasTip3.h"

#include "hvac/equipos/FilasInforme.h"
#include "reports/DocumentoPDFZenda.h"

const TablaComportamiento::Forma TablasTip3::forma = {66, 3, -1000, 1000, -1000, 1000, "Tabla3"};

TablasTip3::TablasTip3(const std::string& nombre) : TablaComportamiento(nombre, forma) {}

void TablasTip3::dameTexto(const std::string& propiedad, std::string& valor) {
    if (propiedad == "grupo") valor = grupo;
    else TablaComportamiento::dameTexto(propiedad, valor);
}

void TablasTip3::escribirPDFValores(DocumentoPDFZenda& documento) {
    const std::size_t n2 = valoresVI[1].size();
    const std::size_t n3 = valoresVI[2].size();
    const float w = 1.0f / static_cast<float>(n2 + 1);
    const ListaTextos anchosCabecera = {filasInforme::ancho(w, 4), filasInforme::ancho(1 - w, 5)};
    const ListaTextos anchos(n2 + 1, filasInforme::ancho(w, 3));
    ListaTextos estilos(n2 + 1, "Normal");
    estilos[0] = "Black";
    for (std::size_t a = 0; a < valoresVI[0].size(); ++a) {
        filasInforme::fila(documento, {"Vi1", valoresVI[0][a]}, anchosCabecera, {"Black", "Normal"});
        filasInforme::fila(documento, {"", "Vi3"}, anchosCabecera, {"Black", "Black"});
        ListaTextos textos = {"Vi2"};
        textos.insert(textos.end(), valoresVI[1].begin(), valoresVI[1].end());
        filasInforme::fila(documento, textos, anchos, ListaTextos(n2 + 1, "Black"));
        for (std::size_t c = 0; c < n3; ++c) {
            textos = {valoresVI[2][c]};
            // Variable 2 runs fastest, then variable 3, then variable 1: with n2 = 3 and n3 = 2, a
            // = 1, c = 0, b = 2 reads value (1 × 2 + 0) × 3 + 2 = 8.
            for (std::size_t b = 0; b < n2; ++b) textos.push_back(valorVD((a * n3 + c) * n2 + b));
            filasInforme::fila(documento, textos, anchos, estilos);
        }
        documento.bajarLinea();
    }
}
