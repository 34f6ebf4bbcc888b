/*
 * Computes the points of the work plane and its north arrow from the plane's size and height, and
 * the level to draw it at.
 */
#include "GeometriaEspacioTrabajo.h"

#include <algorithm>
#include <cmath>

GeometriaEspacioTrabajo calcularEspacioTrabajo(float ancho, float alto, float h) {
    GeometriaEspacioTrabajo g;
    const float w = ancho / 2, a = alto / 2, zc = h - 0.01f;
    g.cuadro = {Point3(-w, -a, zc), Point3(w, -a, zc), Point3(w, a, zc), Point3(-w, a, zc)};
    // With alto 60, s is 3: tip at y 3, tails near (±1.49, -2.60), notch at y -1.5.
    const float s = 0.05f * alto, angulo = 0.52f, zf = h + 0.01f;
    g.alturaFlecha = zf;
    g.flecha = {Point3(0, s, zf), Point3(-s * std::sin(angulo), -s * std::cos(angulo), zf), Point3(0, -s / 2, zf),
                Point3(s * std::sin(angulo), -s * std::cos(angulo), zf)};
    g.esquina = Point3(-0.45f * ancho, 0.45f * alto, 0);
    g.radioInterior = 0.1 * 0.8 * alto / 2;
    g.radioExterior = 0.1 * 0.84 * alto / 2;
    return g;
}

float cotaDibujoEspacioTrabajo(float cotaPlano, float cotaPlanta, bool llevar) {
    if (llevar) return cotaPlanta;
    // Plane 0 and floor -3 give -3; plane -5 and floor -3 stay at -5.
    return cotaPlanta < 0 ? std::min(cotaPlano, cotaPlanta) : cotaPlano;
}
