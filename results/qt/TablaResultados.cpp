/*
 * Gives the result forms one look and one way to size and write their grids and boxes. The usual
 * course for a grid is prepararRejilla once, then dimensionarTabla for the row count, ponerCelda
 * for the texts and pintarBandas last, because writing a cell replaces the item that carries its
 * colour. Cell texts pass through textoRegional, so callers hand over numbers with a point.
 */
#include "TablaResultados.h"

#include "common/ConfiguracionRegional.h"
#include "platform/qt/TextoQt.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>

QString textoRegional(const std::string& texto) {
    return aUnicode(ConfiguracionRegional::conSeparadorRegional(texto));
}

MedidaTabla medirTabla(int filas, int altoFila, int filasSinBarra, int altoMaximo) {
    // A count equal to the limit still goes without a bar; past it the height no longer depends on
    // the count.
    if (filas > filasSinBarra)
        return {altoMaximo, true};
    return {filas * altoFila, false};
}

void dimensionarTabla(QTableWidget& tabla, int filas, int altoFila, int filasSinBarra, int altoMaximo) {
    tabla.setRowCount(filas);
    for (int f = 0; f < filas; ++f)
        tabla.setRowHeight(f, altoFila);
    const MedidaTabla m = medirTabla(filas, altoFila, filasSinBarra, altoMaximo);
    // A visible heading row comes on top of the rows.
    const int cabecera = tabla.horizontalHeader()->isHidden() ? 0 : tabla.horizontalHeader()->sizeHint().height();
    tabla.setFixedHeight(m.alto + cabecera + 2 * tabla.frameWidth());
    tabla.setVerticalScrollBarPolicy(m.barraVertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

int altoFilas(const QTableWidget& tabla) {
    const int cabecera = tabla.horizontalHeader()->isHidden() ? 0 : tabla.horizontalHeader()->sizeHint().height();
    return tabla.height() - cabecera - 2 * tabla.frameWidth();
}

int anchoColumnaNombre(const std::string& nombre) { return 5 * static_cast<int>(nombre.size()) + 10; }

void ajustarColumnaNombres(QTableWidget& tabla, const std::string& nombre) {
    const int necesario = anchoColumnaNombre(nombre);
    // A 30-character name needs 5 × 30 + 10 = 160 pixels. Over a 120-pixel column `falta` is 40,
    // and a grid of fixed width grows by the same 40; a shorter name later does not narrow it.
    const int falta = necesario - tabla.columnWidth(0);
    if (falta <= 0)
        return;
    tabla.setColumnWidth(0, necesario);
    // A grid of fixed width grows with its column.
    if (tabla.minimumWidth() == tabla.maximumWidth())
        tabla.setFixedWidth(tabla.width() + falta);
}

void prepararRejilla(QTableWidget& tabla) {
    QFont letra = tabla.font();
    letra.setPixelSize(12);
    tabla.setFont(letra);
    tabla.setTextElideMode(Qt::ElideNone);
    // A row cannot be set lower than the header's minimum, so the floor is put under the 22 and 25
    // pixels the forms ask for.
    tabla.verticalHeader()->setMinimumSectionSize(16);
    tabla.horizontalHeader()->setFont(letra);
}

void ponerCelda(QTableWidget& tabla, int fila, int columna, const std::string& texto) {
    // setItem takes ownership of the new item and deletes the one it replaces, background
    // included.
    auto* celda = new QTableWidgetItem(textoRegional(texto));
    celda->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    celda->setTextAlignment(Qt::AlignVCenter | (columna == 0 ? Qt::AlignLeft : Qt::AlignRight));
    tabla.setItem(fila, columna, celda);
}

QString dameCelda(const QTableWidget& tabla, int fila, int columna) {
    const QTableWidgetItem* celda = tabla.item(fila, columna);
    return celda ? celda->text() : QString();
}

void vaciarCeldas(QTableWidget& tabla) {
    const int filas = tabla.rowCount();
    tabla.clearContents();
    tabla.setRowCount(filas);
}

void pintarBandas(QTableWidget& tabla, int primeraFila) {
    for (int f = primeraFila; f < tabla.rowCount(); ++f)
        for (int c = 0; c < tabla.columnCount(); ++c) {
            QTableWidgetItem* celda = tabla.item(f, c);
            // A background needs an item to hold it, so cells never written get an empty one.
            if (!celda) {
                celda = new QTableWidgetItem;
                celda->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
                tabla.setItem(f, c, celda);
            }
            // Parity counts from `primeraFila`, not from row 0: with 1, rows 1 and 3 are green and
            // row 2 is yellow.
            celda->setBackground((f - primeraFila) % 2 == 0 ? colorFilaPar : colorFilaImpar);
        }
}

QLineEdit* crearCaja(QWidget* padre, bool habilitada) {
    auto* caja = new QLineEdit(padre);
    caja->setReadOnly(true);
    caja->setAlignment(Qt::AlignRight);
    // Text cannot be typed in either case; `habilitada` only decides whether the box looks greyed
    // and takes the focus.
    caja->setEnabled(habilitada);
    caja->setFixedWidth(90);
    return caja;
}
