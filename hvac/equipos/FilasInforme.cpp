/*
 * Lays out label and value rows for the HVAC report on a document the caller owns. Labels take 0.4
 * of the width and values 0.6. A label of several lines can be written in one call, or built from
 * filaDeGrupo or filaTrasSeparador followed by one continuacion per further line.
 */
#include "FilasInforme.h"

#include "common/ConfiguracionRegional.h"
#include "reports/DocumentoPDFZenda.h"

namespace filasInforme {

// One decimal is the default, so a fraction such as 0.25 needs decimales set to 2 to keep its
// value.
std::string ancho(double fraccion, int decimales) { return ConfiguracionRegional::fijo(fraccion, decimales); }

void fila(DocumentoPDFZenda& documento, const ListaTextos& textos, const ListaTextos& anchos,
          const ListaTextos& estilos) {
    documento.escribirFilaTabla(textos, anchos, estilos);
}

void etiquetaValor(DocumentoPDFZenda& documento, const std::string& etiqueta, const std::string& valor) {
    fila(documento, {etiqueta, valor}, {ancho(0.4), ancho(0.6)}, {"Black", "Normal"});
}

void etiquetaVariasLineas(DocumentoPDFZenda& documento, const ListaTextos& lineas,
                          const std::string& valor, float factor) {
    // The first line is read without a further check below, so an empty label must leave here.
    if (lineas.empty()) return;
    documento.escribirFilaTablaAltura({lineas[0], valor}, {ancho(0.4), ancho(0.6)}, {"Black", "Normal"}, 1);
    // With the default factor a label of three lines takes 1 + 0.75 + 0.75 = 2.5 line heights.
    for (std::size_t i = 1; i < lineas.size(); ++i)
        documento.escribirFilaTablaAltura({lineas[i]}, {ancho(0.4)}, {"Black"}, factor);
    documento.trazarSeparador();
}

}  // namespace filasInforme

namespace filasInforme {

void filaDeGrupo(DocumentoPDFZenda& documento, const std::string& etiqueta, const std::string& valor) {
    documento.escribirFilaTablaAltura({etiqueta, valor}, {ancho(0.4), ancho(0.6)}, {"Black", "Normal"}, 1);
}

void filaTrasSeparador(DocumentoPDFZenda& documento, const std::string& etiqueta, const std::string& valor) {
    documento.trazarSeparador();
    filaDeGrupo(documento, etiqueta, valor);
}

void continuacion(DocumentoPDFZenda& documento, const std::string& linea) {
    documento.escribirFilaTablaAltura({linea}, {ancho(0.4)}, {"Black"}, 0.75f);
}

}  // namespace filasInforme
