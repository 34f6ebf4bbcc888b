/*
 * Builds and fills the seven-column balance tables: a name, then gains, losses and net twice over.
 * Grids are created without texts; rellenarFilaBalance writes a row that must already exist, and
 * mostrarComponentesBalance sets the row count before it writes any.
 */
#include "RejillaBalance.h"

#include "TablaResultados.h"
#include "results/ResEdificio.h"
#include "platform/qt/TextoQt.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace {

constexpr int altoFila = 25;
// Eight rows take 8 × 25 = 200 pixels. Nine or more get a scroll bar and a height that stays at
// 225.
constexpr int filasSinBarra = 8;   // 225 px from 9 components on
constexpr int altoMaximo = 225;

}  // namespace

QTableWidget* crearRejillaBalance(int filas, QWidget* padre) {
    auto* t = new QTableWidget(filas, 7, padre);
    t->setHorizontalHeaderLabels({"", aUnicode("Ganancias"), aUnicode("P\xE9rdidas"), aUnicode("Neto"),
                                  aUnicode("Ganancias"), aUnicode("P\xE9rdidas"), aUnicode("Neto")});
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    prepararRejilla(*t);
    t->setColumnWidth(0, 160);
    for (int c = 1; c < 7; ++c)
        t->setColumnWidth(c, 80);
    return t;
}

QTableWidget* crearRejillaConceptos(QWidget* padre) {
    QTableWidget* t = crearRejillaBalance(8, padre);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The limit equals the row count, so the test 8 > 8 fails and the rows get their full 200
    // pixels without a bar.
    dimensionarTabla(*t, 8, altoFila, 8, 8 * altoFila);
    return t;
}

QHBoxLayout* crearFilaTotales(QWidget* padre, std::array<QLabel*, 6>& totales) {
    // The layout has no parent yet, so the caller must add it to a layout of its own; the labels
    // belong to `padre`.
    auto* fila = new QHBoxLayout;
    fila->addWidget(new QLabel(aUnicode("Total:"), padre));
    for (auto& t : totales) {
        t = new QLabel(padre);
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->setMinimumWidth(70);
        fila->addWidget(t);
    }
    fila->addStretch(1);
    return fila;
}

void rellenarFilaBalance(QTableWidget& tabla, int fila, const FilaBalance& f) {
    ponerCelda(tabla, fila, 0, f.nombre);
    for (int c = 0; c < 6; ++c)
        ponerCelda(tabla, fila, c + 1, formatoFijo(f.valores[static_cast<std::size_t>(c)], 2));
    ajustarColumnaNombres(tabla, f.nombre);
}

void mostrarComponentesBalance(QTableWidget& tabla, const std::vector<FilaBalance>& filas, bool bandas) {
    tabla.clearContents();
    const int n = static_cast<int>(filas.size());
    dimensionarTabla(tabla, n, altoFila, filasSinBarra, altoMaximo);
    for (int i = 0; i < n; ++i)
        rellenarFilaBalance(tabla, i, filas[static_cast<std::size_t>(i)]);
    // Bands come after the texts, since ponerCelda puts in a new item and would drop a colour set
    // earlier.
    if (bandas)
        pintarBandas(tabla);
}
