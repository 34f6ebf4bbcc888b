#pragma once

#include <array>
#include <vector>

namespace holva {

// Window frame: origin at the centre of the glazed rectangle, x across the window to
// the right as seen from outside, y up, z along the outward normal.
struct PuntoVentana {
    double x, y, z;
};
struct PuntoPlano {
    double x, y;
};
using Poligono3 = std::vector<PuntoVentana>;
using Poligono2 = std::vector<PuntoPlano>;

// Geometry of a window in its reveal with overhang and fins, lengths in m, angles in
// degrees: 0 width, 1 height, 2 setback, 3 overhang depth, 4 overhang drop, 5 overhang
// height above the top edge, 6 and 7 overhang extensions beyond the left and right
// edges, 8 overhang angle to the wall; left fin 9 depth, 10 distance from the left
// edge, 11 extension above the top, 12 below the bottom, 13 angle to the wall; right
// fin 14-18 likewise.
using GeometriaVentana = std::array<float, 19>;

// The shading surfaces of a window, in the window frame.
struct SuperficiesSombra {
    Poligono3 revesSuperior, revesIzquierdo, revesInferior, revesDerecho;
    Poligono3 aletaIzquierda, aletaDerecha;
    Poligono3 voladizo;        // the overhang plate
    Poligono3 faldon;          // the band hanging from its outer edge; empty without a drop
};

SuperficiesSombra buildShadingPolygons(const GeometriaVentana& g);
// Shadow of a surface on the window plane along the sun direction (s_z > 0).
Poligono2 projectOnWindow(const Poligono3& poligono, double sx, double sy, double sz);

// Fraction of the glazed rectangle the sun reaches; (sx, sy, sz) are the direction
// cosines towards the sun in the window frame. A sun in the window plane or behind it
// reaches nothing.
float calcularFraccionSoleada(float sx, float sy, float sz, const GeometriaVentana& g);
// The same with the record as 19 consecutive floats.
float calcularFraccionSoleada(float sx, float sy, float sz, const float* registro);

}  // namespace holva
