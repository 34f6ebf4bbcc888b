#pragma once

#include "common/PuertoLienzo.h"

#include <QImage>
#include <QPen>

#include <string>

// A plan drawing surface over a picture, for the plans the reports place (a space filled
// red on its floor's plan).
class LienzoImagen : public PuertoLienzo {
public:
    void ponColorLapiz(ColorLienzo color) override;
    void ponAnchoLapiz(int ancho) override;
    void ponEstiloLapiz(EstiloLapiz estilo) override;
    void ponColorBrocha(ColorLienzo color) override;
    void moverA(int x, int y) override;
    void lineaA(int x, int y) override;
    void poligono(const std::vector<Pixel>& puntos) override;
    void ponTamano(int ancho, int alto) override;
    int dameAlto() const override { return imagen_.height(); }
    void rellenarRectangulo(int x0, int y0, int x1, int y1) override;

    const QImage& dameImagen() const { return imagen_; }
    // Saved as JPEG; false when there is nothing drawn or it cannot be written.
    bool guardarJPEG(const std::string& ruta) const;

private:
    QImage imagen_;
    QPen lapiz_{Qt::black};
    QColor brocha_{Qt::white};
    QPoint actual_;
};
