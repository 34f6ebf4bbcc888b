#pragma once

#include "results/BloquesResultados.h"

#include <array>
#include <vector>

class QHBoxLayout;
class QLabel;
class QTableWidget;
class QWidget;

// The balance grids of a space's results: a name column and the gains, losses and net of
// heating and of cooling, as the space forms of both editions show them.

// An empty balance grid of `filas` rows.
QTableWidget* crearRejillaBalance(int filas, QWidget* padre);
// The eight concept rows, all shown without a scroll bar.
QTableWidget* crearRejillaConceptos(QWidget* padre);
// The "Total:" row under the concepts: six right-aligned figures made into `totales`.
QHBoxLayout* crearFilaTotales(QWidget* padre, std::array<QLabel*, 6>& totales);

// One row: the name and its six figures, the name column widened to fit.
void rellenarFilaBalance(QTableWidget& tabla, int fila, const FilaBalance& f);
// The components, the grid sized for them (225 px with a scroll bar from 9 on), in bands
// of colour unless `bandas` is false.
void mostrarComponentesBalance(QTableWidget& tabla, const std::vector<FilaBalance>& filas, bool bandas = true);
