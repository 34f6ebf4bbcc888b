#pragma once

#include <optional>
#include <string>
#include <vector>

class Espacio;
class ObjetoBase;
class Planta;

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

// A space of one floor and one of another floor, both laid on the same floor below, over
// the same part of a space of it: the slab there would be held by both.
struct PlantasSobreUnEspacio {
    std::string espacio, planta;           // the space whose slab is to be laid, and its floor
    std::string otroEspacio, otraPlanta;   // the one of the other floor
    std::string abajo;                     // the space of the floor below under both
    double area = 0;                       // m2 the two would hold
};

// The first such overlap of `espacios` (of the floor `planta`, or to be copied onto it)
// laid on `abajo` with the spaces of the other floors that name `abajo` as their floor
// below; none when their slabs meet nowhere. Multiplied spaces and outlines of fewer than
// three vertices hold no slab and are left out.
std::optional<PlantasSobreUnEspacio> otraPlantaSobre(const std::vector<Espacio*>& espacios, const std::string& planta,
                                                      Planta& abajo);
std::string textoPlantasSobre(const PlantasSobreUnEspacio& solape);
