#include "VentanasHerramienta.h"

#include <QToolBar>
#include <QWidget>

#include <algorithm>

void colocarBajoBarras(QWidget& herramienta) {
    QWidget* padre = herramienta.parentWidget();
    if (!padre) return;
    QWidget* principal = padre->window();
    const QRect area = principal->geometry();   // the main window's client area on the screen
    int arriba = area.top();
    for (QToolBar* barra : principal->findChildren<QToolBar*>())
        if (barra->isVisible() && barra->orientation() == Qt::Horizontal)
            arriba = std::max(arriba, barra->mapToGlobal(QPoint(0, barra->height())).y());
    const int ancho = herramienta.frameGeometry().width();
    herramienta.move(std::max(area.left(), area.right() + 1 - ancho), arriba);
}
