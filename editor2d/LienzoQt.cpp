/*
 * Draws lines, polygons and fills into an image through one painter held open for the canvas's
 * life, so the image must outlive it. QPainter copies the pen, so changes gather in `lapiz_` and
 * are set again each time. moverA and lineaA share `actual_`, where the next line starts.
 */
#include "editor2d/LienzoQt.h"

// The lowest byte is red: 0x00FF8000 gives red 0, green 128, blue 255.
QColor colorQt(ColorLienzo color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

LienzoQt::LienzoQt(QImage& imagen) : imagen_(imagen), pintor_(&imagen), lapiz_(Qt::black) {
    lapiz_.setWidth(1);
    lapiz_.setCapStyle(Qt::SquareCap);
    aplicarLapiz();
}

void LienzoQt::aplicarLapiz() { pintor_.setPen(lapiz_); }

void LienzoQt::ponColorLapiz(ColorLienzo color) {
    lapiz_.setColor(colorQt(color));
    aplicarLapiz();
}

void LienzoQt::ponAnchoLapiz(int ancho) {
    lapiz_.setWidth(ancho);
    aplicarLapiz();
}

void LienzoQt::ponEstiloLapiz(EstiloLapiz estilo) {
    lapiz_.setStyle(estilo == EstiloLapiz::discontinuo ? Qt::DashLine : Qt::SolidLine);
    aplicarLapiz();
}

void LienzoQt::ponColorBrocha(ColorLienzo color) { pintor_.setBrush(colorQt(color)); }

void LienzoQt::moverA(int x, int y) { actual_ = QPoint(x, y); }

void LienzoQt::lineaA(int x, int y) {
    const QPoint destino(x, y);
    if (destino == actual_) {
        // Width 3 at x = 10 covers 9 to 11, width 4 covers 9 to 12; width 0 still paints one
        // pixel.
        const int ancho = std::max(1, lapiz_.width());
        pintor_.fillRect(x - (ancho - 1) / 2, y - (ancho - 1) / 2, ancho, ancho, lapiz_.color());
    } else {
        pintor_.drawLine(actual_, destino);
    }
    actual_ = destino;
}

void LienzoQt::poligono(const std::vector<Pixel>& puntos) {
    QPolygon p;
    for (const Pixel& q : puntos) p << QPoint(q.x, q.y);
    pintor_.drawPolygon(p);
}

void LienzoQt::ponTamano(int, int) {}

int LienzoQt::dameAlto() const { return imagen_.height(); }

// Both corners are filled: 0,0 to 9,9 covers 10 by 10 pixels.
void LienzoQt::rellenarRectangulo(int x0, int y0, int x1, int y1) {
    pintor_.fillRect(QRect(QPoint(x0, y0), QPoint(x1, y1)), pintor_.brush());
}
