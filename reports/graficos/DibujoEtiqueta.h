#pragma once

#include "reports/EtiquetaEnergetica.h"

#include <QImage>

#include <string>

// Draws the energy-rating label on a picture: grid, headings, row captions, the seven
// letter arrows, the legend of a dwelling, the indicators of the totals and the
// figures of each column. Nothing is cleared first.
class DibujoEtiqueta {
public:
    static constexpr int ancho = 739;   // pixels of the label picture
    static constexpr int alto = 584;

    static void dibujar(QImage& imagen, const DatosEtiqueta& datos);
    // The label on a new white picture of the standard size.
    static QImage crear(const DatosEtiqueta& datos);
    // Saved as JPEG; false when it cannot be written.
    static bool guardarJPEG(const QImage& imagen, const std::string& ruta);
};
