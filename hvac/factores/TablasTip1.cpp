/*
 * Prints a one-variable table as a heading row and then one row per value, pairing value i of the
 * variable with dependent value i. A copy also takes the full name that its source reports.
 */
#include "TablasTip1.h"

#include "hvac/equipos/FilasInforme.h"

const TablaComportamiento::Forma TablasTip1::forma = {64, 1, 0, 1000, 0, 1000, "Tabla1"};

TablasTip1::TablasTip1(const std::string& nombre) : TablaComportamiento(nombre, forma) {}

// An index outside either list throws std::out_of_range.
ListaTextos TablasTip1::dameFila(int i) const { return {valoresVI[0].at(i), valoresVD.at(i)}; }

void TablasTip1::copiar(ObjetoBase* origen) {
    origen->dameTexto("Nombre completo", nombreCompleto);
    TablaComportamiento::copiar(origen);
}

void TablasTip1::escribirPDFValores(DocumentoPDFZenda& documento) {
    const ListaTextos anchos = {filasInforme::ancho(0.5), filasInforme::ancho(0.5)};
    filasInforme::fila(documento, {"Vi1", "Valor"}, anchos, {"Black", "Black"});
    for (std::size_t i = 0; i < valoresVI[0].size(); ++i)
        filasInforme::fila(documento, {valoresVI[0][i], valorVD(i)}, anchos, {"Normal", "Normal"});
}
