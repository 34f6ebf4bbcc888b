#pragma once

#include <QImage>
#include <QPainter>

#include "common/PuertoLienzo.h"

// The model's plan canvas over a QPainter on an image: the plan editor's bitmap. A line
// of zero length is a dot of the pen's width (the marks of vertices and points).
class LienzoQt : public PuertoLienzo {
public:
    explicit LienzoQt(QImage& imagen);

    void ponColorLapiz(ColorLienzo color) override;
    void ponAnchoLapiz(int ancho) override;
    void ponEstiloLapiz(EstiloLapiz estilo) override;
    void ponColorBrocha(ColorLienzo color) override;
    void moverA(int x, int y) override;
    void lineaA(int x, int y) override;
    void poligono(const std::vector<Pixel>& puntos) override;
    void ponTamano(int ancho, int alto) override;
    int dameAlto() const override;
    void rellenarRectangulo(int x0, int y0, int x1, int y1) override;

private:
    void aplicarLapiz();

    QImage& imagen_;
    QPainter pintor_;
    QPen lapiz_;
    QPoint actual_;
};

// 0x00BBGGRR to a Qt colour.
QColor colorQt(ColorLienzo color);
