#pragma once

#include <cstdint>
#include <vector>

class Coordenadas;

// Colours of the plan drawings, in the 0x00BBGGRR form of the property state words.
using ColorLienzo = std::uint32_t;
inline constexpr ColorLienzo colorNegro = 0x000000;
inline constexpr ColorLienzo colorBlanco = 0xFFFFFF;
inline constexpr ColorLienzo colorGris = 0x808080;    // clGray
inline constexpr ColorLienzo colorCrema = 0xF0FBFF;   // clCream
inline constexpr ColorLienzo colorCielo = 0xF0CAA6;   // clSkyBlue

// A 2D drawing surface in pixels (columns to the right, rows downwards) on which the
// model draws its plan outlines and floor thumbnails: a pen (colour, width, style), a
// brush, lines from a current position and filled polygons. The plan editor implements
// it over its painter; headless code and tests record the calls.
class PuertoLienzo {
public:
    enum class EstiloLapiz { continuo, discontinuo };
    struct Pixel {
        int x = 0;
        int y = 0;
        bool operator==(const Pixel&) const = default;
    };

    virtual ~PuertoLienzo() = default;

    virtual void ponColorLapiz(ColorLienzo color) = 0;
    virtual void ponAnchoLapiz(int ancho) = 0;
    virtual void ponEstiloLapiz(EstiloLapiz estilo) = 0;
    virtual void ponColorBrocha(ColorLienzo color) = 0;

    virtual void moverA(int x, int y) = 0;
    // A line from the current position to (x, y), which becomes the current position.
    virtual void lineaA(int x, int y) = 0;
    // Filled with the brush and outlined with the pen.
    virtual void poligono(const std::vector<Pixel>& puntos) = 0;

    // Surfaces that are bitmaps: their size, and a rectangle filled with the brush.
    virtual void ponTamano(int ancho, int alto) = 0;
    virtual int dameAlto() const = 0;
    virtual void rellenarRectangulo(int x0, int y0, int x1, int y1) = 0;
};

// The plan polygon of an absolute contour filled with `relleno` and outlined in black on
// a bitmap: point i at column trunc((10 x - x0) zoom + 1), row trunc(H - zoom (10 y - y0) - 1),
// H the bitmap's height.
void dibujarContorno(PuertoLienzo& lienzo, const Coordenadas& contorno, ColorLienzo relleno,
                     double x0, double y0, double zoom);
