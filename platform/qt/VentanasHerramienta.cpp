#include "VentanasHerramienta.h"

#include <QScreen>
#include <QToolBar>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

// How much of the open windows `sitio` would hide (pixels²).
long long tapado(const QRect& sitio, const std::vector<QRect>& abiertas) {
    long long area = 0;
    for (const QRect& r : abiertas) {
        const QRect comun = r.intersected(sitio);
        if (!comun.isEmpty()) area += static_cast<long long>(comun.width()) * comun.height();
    }
    return area;
}

}  // namespace

void colocarBajoBarras(QWidget& herramienta) {
    QWidget* padre = herramienta.parentWidget();
    if (!padre) return;
    QWidget* principal = padre->window();
    const QRect area = principal->geometry();   // the main window's client area on the screen
    int arriba = area.top();
    for (QToolBar* barra : principal->findChildren<QToolBar*>())
        if (barra->isVisible() && barra->orientation() == Qt::Horizontal)
            arriba = std::max(arriba, barra->mapToGlobal(QPoint(0, barra->height())).y());
    // A window never sized takes its layout's size when first shown: take it now.
    if (!herramienta.testAttribute(Qt::WA_Resized) && !herramienta.testAttribute(Qt::WA_WState_Visible))
        herramienta.adjustSize();
    const QSize tamano = herramienta.frameGeometry().size();
    // The other tool windows open now: the new one goes beside them, or below them as far
    // as the screen reaches, not over them.
    std::vector<QRect> abiertas;
    for (QWidget* w : principal->findChildren<QWidget*>())
        if (w != &herramienta && w->isWindow() && w->isVisible() && w->windowType() != Qt::Popup &&
            w->windowType() != Qt::ToolTip)
            abiertas.push_back(w->frameGeometry());
    int fondo = area.bottom();
    if (const QScreen* pantalla = principal->screen()) fondo = std::max(fondo, pantalla->availableGeometry().bottom());
    std::vector<int> filas = {arriba};
    for (const QRect& r : abiertas)
        if (r.bottom() + 1 > arriba) filas.push_back(r.bottom() + 1);
    std::sort(filas.begin(), filas.end());
    // In each row, from the right edge leftwards past each window in the way; the place that
    // hides least (the first free one), the right edge below the bars when all hide alike.
    QRect sitio(QPoint(std::max(area.left(), area.right() + 1 - tamano.width()), arriba), tamano);
    long long menor = tapado(sitio, abiertas);
    for (int fila : filas) {
        if (menor == 0) break;
        if (fila != arriba && fila + tamano.height() > fondo + 1) continue;
        QRect prueba(QPoint(area.right() + 1 - tamano.width(), fila), tamano);
        while (prueba.left() >= area.left()) {
            const long long t = tapado(prueba, abiertas);
            if (t < menor) sitio = prueba, menor = t;
            const auto estorbo = std::find_if(abiertas.begin(), abiertas.end(),
                                              [&prueba](const QRect& r) { return r.intersects(prueba); });
            if (t == 0 || estorbo == abiertas.end()) break;
            prueba.moveRight(estorbo->left() - 1);
        }
    }
    herramienta.move(sitio.topLeft());
}
