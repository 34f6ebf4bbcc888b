/*
 * Projects a contour to bitmap pixels and paints it as one polygon.
 */
#include "PuertoLienzo.h"

#include "Coordenadas.h"

void dibujarContorno(PuertoLienzo& lienzo, const Coordenadas& contorno, ColorLienzo relleno,
                     double x0, double y0, double zoom) {
    std::vector<PuertoLienzo::Pixel> puntos;
    for (const Coordenadas::Pixel& p : contorno.dameVerticesDibujo(x0, y0, zoom, lienzo.dameAlto()))
        puntos.push_back({p.columna, p.fila});
    // Pen and brush keep these colours afterwards; pen width and style stay as the caller left
    // them.
    lienzo.ponColorLapiz(colorNegro);
    lienzo.ponColorBrocha(relleno);
    lienzo.poligono(puntos);
}
