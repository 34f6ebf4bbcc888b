/*
 * Draws lines, polygons and filled rectangles into an in-memory picture through Qt. Pen, brush and
 * current point persist between calls, while each drawing call opens its own painter. ponTamano
 * must come first with a positive size; until then drawing does nothing and saving fails.
 */
#include "LienzoImagen.h"

#include <QPainter>
#include <QPolygon>

namespace {

// 0x00BBGGRR.
QColor color(ColorLienzo c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

// Red sits in the low byte: 0x0000FF is red and 0xFF0000 is blue.
void LienzoImagen::ponColorLapiz(ColorLienzo c) { lapiz_.setColor(color(c)); }
void LienzoImagen::ponAnchoLapiz(int ancho) { lapiz_.setWidth(ancho); }
void LienzoImagen::ponEstiloLapiz(EstiloLapiz estilo) {
    lapiz_.setStyle(estilo == EstiloLapiz::discontinuo ? Qt::DashLine : Qt::SolidLine);
}
void LienzoImagen::ponColorBrocha(ColorLienzo c) { brocha_ = color(c); }
void LienzoImagen::moverA(int x, int y) { actual_ = QPoint(x, y); }

void LienzoImagen::lineaA(int x, int y) {
    if (imagen_.isNull())
        return;
    QPainter p(&imagen_);
    p.setPen(lapiz_);
    p.drawLine(actual_, QPoint(x, y));
    // The end becomes the next start, so successive calls trace a connected line.
    actual_ = QPoint(x, y);
}

void LienzoImagen::poligono(const std::vector<Pixel>& puntos) {
    if (imagen_.isNull())
        return;
    QPolygon poligono;
    for (const auto& q : puntos)
        poligono << QPoint(q.x, q.y);
    QPainter p(&imagen_);
    p.setPen(lapiz_);
    p.setBrush(brocha_);
    p.drawPolygon(poligono);
}

// Discards the previous drawing; a size of zero or less leaves no picture. The white fill is
// needed because a new QImage has uninitialised pixels.
void LienzoImagen::ponTamano(int ancho, int alto) {
    imagen_ = ancho > 0 && alto > 0 ? QImage(ancho, alto, QImage::Format_RGB32) : QImage();
    if (!imagen_.isNull())
        imagen_.fill(Qt::white);
}

void LienzoImagen::rellenarRectangulo(int x0, int y0, int x1, int y1) {
    if (imagen_.isNull())
        return;
    QPainter p(&imagen_);
    // The right and bottom edges are excluded: 0, 0, 10, 5 fills columns 0 to 9 and rows 0 to 4.
    p.fillRect(QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1)), brocha_);
}

bool LienzoImagen::guardarJPEG(const std::string& ruta) const {
    return !imagen_.isNull() && imagen_.save(QString::fromLocal8Bit(ruta.c_str()), "JPG", 95);
}
