#pragma once

#include <string>
#include <vector>

#include "common/ObjetoBase.h"

class Curva;
class TablaComportamiento;

// A grid of texts as a correction factor's panel shows it: cell (column, row), both
// numbered from 0.
class RejillaTextos {
public:
    RejillaTextos(int columnas, int filas);
    int dameColumnas() const { return columnas_; }
    int dameFilas() const { return filas_; }
    const std::string& celda(int columna, int fila) const { return celdas_.at(indice(columna, fila)); }
    void ponCelda(int columna, int fila, const std::string& texto) { celdas_.at(indice(columna, fila)) = texto; }

private:
    std::size_t indice(int columna, int fila) const;
    int columnas_, filas_;
    std::vector<std::string> celdas_;
};

// The grids in which the systems window shows a correction factor, the names of the
// equipment kinds factors belong to, and a curve's formula as text.
class RejillasFactor {
public:
    // One-variable table: a row a value, the independent value then the factor.
    static RejillaTextos tabla1(TablaComportamiento& tabla);
    // Two-variable table: variable 1 along row 1, variable 2 down column 1, the factor's
    // values row by row from cell (2, 2), "Vi1" and "Vi2" heading them.
    static RejillaTextos tabla2(TablaComportamiento& tabla);
    // Three-variable table, one page a value of variable 1: the values of variable 1 in
    // row 1 under "Vi1"; the page's slice with variable 2 along row 1, variable 3 down
    // column 1, "Vi2" and "Vi3" heading them. The page's value k + j·N2 stands in cell
    // (2 + k, 2 + j).
    static RejillaTextos tabla3Variable1(TablaComportamiento& tabla);
    static RejillaTextos tabla3Pagina(TablaComportamiento& tabla, int pagina);
    // A curve's terms (a row a term: its coefficient and one exponent a variable) and its
    // variables (a column a variable: name, maximum, minimum); v is the number of variables
    // ("numeroVariablesIndependientes", 2 when it is no integer).
    static RejillaTextos curvaTerminos(Curva& curva);
    static RejillaTextos curvaVariables(Curva& curva);
    static int variablesCurva(Curva& curva);
    // Pixel size of a one-variable table's grid of n rows (64 px columns, 24 px rows, 1 px
    // lines): whole up to 199 px high, else 200 px high with room for a scroll bar.
    static std::pair<int, int> tamanoTabla1(int n);
    // The formula a curve's term grid reads as ("2 VI1 - 0.5 VI1²").
    static std::string formula(const RejillaTextos& terminos);

    // Equipment kinds with factors: the class's caption in the curve panel and the tree
    // ("" for another class), its caption in the table panel, and back.
    static std::string dameTextoTipoEquipo(const std::string& clase);
    static std::string dameTextoTablaEquipo(const std::string& clase);
    static std::string dameClaseTipoEquipo(const std::string& texto);
};
