#pragma once

#include <QColor>
#include <QString>

#include <string>

class QLabel;
class QLineEdit;
class QTableWidget;
class QWidget;

// What the result forms share: number texts with the regional separator, the grids'
// cells, bands and sizes, and the widening of a name column.

// A text of the result models ('.' numbers) shown with the regional separator.
QString textoRegional(const std::string& texto);

// How a grid of results is sized for its rows: `altoFila` pixels a row, or `altoMaximo`
// with a vertical scroll bar once the rows pass `filasSinBarra`.
struct MedidaTabla {
    int alto = 0;
    bool barraVertical = false;
};
MedidaTabla medirTabla(int filas, int altoFila, int filasSinBarra, int altoMaximo);
// Applies it: height (plus a visible heading row), scroll bar, rows `altoFila` high.
void dimensionarTabla(QTableWidget& tabla, int filas, int altoFila, int filasSinBarra, int altoMaximo);

// The height the rows take: the grid's height without its heading row and frame.
int altoFilas(const QTableWidget& tabla);

// Width of a name column for a name: 5 pixels a character plus 10.
int anchoColumnaNombre(const std::string& nombre);
// Widens column 0 when it is narrower than the name needs.
void ajustarColumnaNombres(QTableWidget& tabla, const std::string& nombre);

// The look of every result grid: a 12-pixel font, texts never cut short, rows as low as
// the form asks.
void prepararRejilla(QTableWidget& tabla);

// A cell's text: left-aligned in column 0, right-aligned elsewhere; read-only.
void ponerCelda(QTableWidget& tabla, int fila, int columna, const std::string& texto);
// The cell's text; empty when it has none.
QString dameCelda(const QTableWidget& tabla, int fila, int columna);
// Every cell emptied, the row count kept.
void vaciarCeldas(QTableWidget& tabla);
// The bands of the result grids: pale yellow on odd rows, pale green on even rows (from
// `primeraFila` on); the selection keeps the system's highlight.
void pintarBandas(QTableWidget& tabla, int primeraFila = 0);
inline const QColor colorFilaPar{224, 255, 224};
inline const QColor colorFilaImpar{255, 255, 225};

// A read-only, right-aligned display box.
QLineEdit* crearCaja(QWidget* padre, bool habilitada = true);
