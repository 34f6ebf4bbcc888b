#pragma once

#include "common/Point3.h"

#include <array>

// Geometry of the work plane drawn under the building: a W × H quad centred on the origin
// 1 cm below height h, and a north arrow inside a ring near its (−x, +y) corner, 1 cm
// above h, both sized by H only.
struct GeometriaEspacioTrabajo {
    std::array<Point3, 4> cuadro;
    std::array<Point3, 4> flecha;   // in the arrow's own frame, pointing along +y
    Point3 esquina;                 // where arrow and ring stand (z 0)
    double radioInterior = 0, radioExterior = 0;   // of the ring, m
    float alturaFlecha = 0;                        // of arrow and ring, m
};

GeometriaEspacioTrabajo calcularEspacioTrabajo(float ancho, float alto, float h);

// The level the work plane is drawn at: the current floor's when the plane is carried to
// it ("Llevar espacio de Trabajo a la Planta actual"), else the plane's own, but never over
// a current floor below ground level: a basement would be hidden under it.
float cotaDibujoEspacioTrabajo(float cotaPlano, float cotaPlanta, bool llevar);
