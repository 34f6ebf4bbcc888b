#pragma once

#include <array>
#include <vector>

class Espacio;
class Linea;
class Planta;

// What the roofs viewer shows of a floor: its spaces placed (in the floor's order, up
// to the first that cannot be placed with three vertices), the vertices of each space's
// roofs, and every finished roof line of the building.
struct CubiertasPlanta {
    std::vector<Espacio*> espacios;
    std::vector<std::vector<std::array<float, 3>>> cubiertas;
    std::vector<Linea*> lineas;
    bool completa = true;   // false: a space stopped the filling; the viewer is not shown
};

// Places the floor's outline and spaces and computes their roofs' vertices.
CubiertasPlanta reunirCubiertas(Planta& planta);
