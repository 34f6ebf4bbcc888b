#pragma once

#include <string>
#include <vector>

class Espacio;
class ObjetoBase;

// A slab held twice: two pieces over (or under) the same part of a space, each of which
// the calculation would count. What covers a space is its own roofs and ceilings and the
// floors of the spaces above that name it as their neighbour; what lies under it, its own
// floors and the ceilings of the spaces below that name it. Pieces are compared by their
// plan projections.
struct ForjadoSolapado {
    std::string espacio;            // the space whose ceiling or floor is held twice
    std::string primero, segundo;   // the two pieces
    bool techo = true;              // on the space's ceiling side, else its floor side
    double area = 0;                // m² held twice
};

// The slabs held twice over and under the space.
std::vector<ForjadoSolapado> forjadosSolapadosDe(Espacio& espacio);
// Those of every space of the building, floor by floor.
std::vector<ForjadoSolapado> forjadosSolapados(ObjetoBase& edificio);
// The line of the ill-defined list: "<piece> se solapa con <piece> en <area> m² de su techo."
std::string textoSolape(const ForjadoSolapado& solape);
