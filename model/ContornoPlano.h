#pragma once

#include <string>
#include <vector>

#include "common/Point3.h"

class Muro;
class ObjetoBase;
class Poligono;

// Checks on plane outlines before the editors and dialogs accept them: the sides of an
// outline being drawn must not cross, and an opening must lie on its wall. Coordinates in
// metres; touching within a millimetre counts as crossing, lying on an edge as inside.
struct PuntoContorno {
    double x = 0, y = 0;
};

// The vertices of a plan polygon.
std::vector<PuntoContorno> contornoDe(const Poligono& poligono);

// The side from the last vertex of the open chain to `nuevo` crosses or touches one of the
// chain's sides other than the last (which it continues); a side back onto the first
// vertex meets the first side there by right.
bool ladoNuevoCruzaCadena(const std::vector<PuntoContorno>& cadena, PuntoContorno nuevo);

// The vertex may follow the chain: when its side crosses the chain the user is told the
// vertex is not put in, and false.
bool aceptarVerticeNuevo(const std::vector<PuntoContorno>& cadena, PuntoContorno nuevo);

// The rectangle [x, x + anchura] x [y, y + altura] lies inside the closed outline.
bool rectanguloDentroDeContorno(const std::vector<PuntoContorno>& contorno, double x, double y, double anchura,
                                double altura);

// An opening at (x, y) of anchura x altura, in the plane coordinates of the wall's openings
// (X along its first side, Y across it), lies on the wall's outline; also true for a wall
// without an outline yet. Beside the openings' placement (Ventana.cpp), whose axes it shares.
bool huecoCabeEnMuro(Muro& muro, float x, float y, float anchura, float altura);

// A point in space in those plane coordinates of the wall (x, y as an opening's X and Y),
// how far off the plane it lies along the plane's normal (m, signed) and that normal's
// vertical part (0 for an upright wall, +-1 for a flat roof). False for a wall without a plane.
struct PuntoEnMuro {
    double x = 0, y = 0, fuera = 0, normalZ = 0;
};
bool puntoEnMuro(Muro& muro, const Point3& p, PuntoEnMuro& enMuro);

// An opening's rectangle in those plane coordinates of its wall, m.
struct RectanguloHueco {
    double x = 0, y = 0, anchura = 0, altura = 0;
};
// The rectangle a window of the model holds ("X", "Y", "Anchura", "Altura").
RectanguloHueco rectanguloDeHueco(ObjetoBase& ventana);
// The two openings share glass: openings that touch, or overlap by half a centimetre or
// less (the editors keep positions and sizes to the centimetre), do not.
bool huecosSeSolapan(const RectanguloHueco& a, const RectanguloHueco& b);
// The first window of `muro` other than `propio` that `r` overlaps; with `soloAnteriores`,
// only among the windows before `propio`. Null when there is none.
ObjetoBase* huecoSolapado(ObjetoBase& muro, const RectanguloHueco& r, const ObjetoBase* propio = nullptr,
                          bool soloAnteriores = false);
// For the lists of ill-defined elements: "se solapa con el hueco <name>." when `ventana`
// overlaps a window before it on its wall (the later of two stacked ones is named); empty
// when it does not.
std::string solapeDeVentana(ObjetoBase& ventana);

// An opening at (x, y) of anchura x altura on `muro` that overlaps another window of it
// (`propio`, the window being edited, aside) is refused: the user is told which, and false.
bool comprobarSolapeHueco(Muro& muro, float x, float y, float anchura, float altura,
                          const ObjetoBase* propio = nullptr);
// Why `muro` takes no opening, naming it: a party wall, an interior partition or an element
// against the ground gives onto no outside air. Empty for a wall that does.
std::string muroSinExterior(ObjetoBase& muro);
// A wall that gives onto no outside air (muroSinExterior) is refused, the user told why; then
// huecoCabeEnMuro, and when it does not fit the user is told which wall and which rectangle.
// Then comprobarSolapeHueco.
bool comprobarHuecoEnMuro(Muro& muro, float x, float y, float anchura, float altura,
                          const ObjetoBase* propio = nullptr);
// Where an opening whose corners in space are `esquinas` stands in the wall's opening
// coordinates: false unless it lies in the wall's plane with its sides along the wall's axes
// and fits the wall's outline.
bool situarHuecoEnMuro(Muro& muro, const std::vector<Point3>& esquinas, float& x, float& y, float& anchura,
                       float& altura);
