#pragma once

#include <string>

class PuertoLienzo;

// n truncated toward zero to a multiple of 10.
int redondearDecena(int n);

// How the plan editor's 600 x 600 bitmap shows the plan: the bitmap pixel of the plan
// origin, the metres of one 10-pixel grid cell and the magnification of the image control
// over the bitmap. Plan X runs right, Y up; bitmap rows run down.
class PlanoPantalla {
public:
    enum class Direccion { arriba, abajo, derecha, izquierda };

    // Bitmap size rounded down to tens; the origin at its centre, rounded likewise.
    explicit PlanoPantalla(int ancho = 600, int alto = 600);

    // Plan metres to bitmap pixel (truncated); another axis name gives the value truncated.
    int pasarAPantalla(const std::string& eje, double valor) const;
    // Pointer position in control pixels to plan metres; another axis gives the value.
    double pasarAPlano(const std::string& eje, double valor) const;
    // The axes move by one dot-grid cell.
    void moverEjes(Direccion direccion);

    // Dot grid on white (none over an underlay) and the two axes at the origin rounded
    // to the grid.
    void dibujarFondo(PuertoLienzo& lienzo) const;

    // The zoom panel: magnify or reduce by the factor; the factor from a percentage
    // ("10" gives 1.1; a text that is no number becomes "100", except "0." being typed,
    // and false); "Ajustar" fits the underlay into the view.
    void aumentar();
    void reducir();
    bool ponFactorZoom(std::string& texto);
    void ajustar(int anchoVista, int altoVista, int anchoFondo, int altoFondo);

    int origenX = 300;
    int origenY = 300;
    int anchoImagen = 600;
    int altoImagen = 600;
    double tamanoCuadricula = 1.0;   // m per 10-pixel cell
    double zoom = 1.0;
    double factorZoom = 1.1;
    bool hayPlano = false;   // an underlay replaces the dot grid

private:
    void dibujarCuadricula(PuertoLienzo& lienzo) const;
};
