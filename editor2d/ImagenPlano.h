/*
 * Paints a bitmap stretched over a widget of bitmap size times zoom and passes mouse events to the
 * form untouched, so their positions are in magnified pixels.
 */
#pragma once

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QWidget>

#include "editor2d/TforVentanaPoligono.h"

// The drawing: the editor's bitmap shown at the magnification, its mouse events handed
// to the form.
class ImagenPlano : public QWidget {
public:
    // Bitmap and zoom are held by reference and must outlive the widget. Mouse tracking makes
    // moves arrive with no button down.
    ImagenPlano(TforVentanaPoligono& forma, const QImage& dibujo, const double& zoom)
        : QWidget(nullptr), forma_(forma), dibujo_(dibujo), zoom_(zoom) {
        setMouseTracking(true);
        setCursor(Qt::CrossCursor);
        ajustar();
    }
    // Call it after the zoom or the bitmap's size changes, since nothing here watches them.
    // Fractions are cut: 333 pixels at 0.5 give 166.
    void ajustar() { setFixedSize(static_cast<int>(dibujo_.width() * zoom_), static_cast<int>(dibujo_.height() * zoom_)); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(rect(), dibujo_); }
    void mousePressEvent(QMouseEvent* e) override { forma_.imagenPulsada(e); }
    void mouseMoveEvent(QMouseEvent* e) override { forma_.imagenMovida(e); }
    void mouseReleaseEvent(QMouseEvent* e) override { forma_.imagenSoltada(e); }
    void wheelEvent(QWheelEvent* e) override { forma_.imagenRueda(e); }

private:
    TforVentanaPoligono& forma_;
    const QImage& dibujo_;
    const double& zoom_;
};

