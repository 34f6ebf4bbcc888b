#pragma once

#include <optional>
#include <string>
#include <vector>

class CarasForjados;
class Espacio;
class ObjetoBase;
class Planta;

// A side of a space (its ceiling or its floor) that is not held exactly once: two pieces
// over the same part of it, each of which the calculation would count (a double), or a part
// that no piece holds (a hole). What holds a space's ceiling is its own roofs and ceilings
// (a pitched roof by its plan projection) and the floors of the spaces above that name it;
// what holds its floor, its own floors and the ceilings of the spaces below that name it.
struct FaltaForjado {
    std::string espacio;            // the space whose side it is
    bool techo = true;              // its ceiling side, else its floor side
    bool hueco = false;             // a part held by nothing, else a part held twice
    std::string primero, segundo;   // the two pieces of a double
    double area = 0;                // m²
};

// The faults of every space of the building, floor by floor: one pass gathers the pieces
// that hold each side, so the work grows with the building, not with its square. Spaces
// that stand for others ("Multiplicado"), spaces a tool is drawing and outlines of fewer
// than three vertices are left out.
std::vector<FaltaForjado> faltasForjados(ObjetoBase& edificio);
// Those of the spaces of `caras` given in `espacios` (each of them gathered there).
std::vector<FaltaForjado> faltasForjados(const CarasForjados& caras, const std::vector<Espacio*>& espacios);
// Those of the spaces given, gathering the pieces of the whole building.
std::vector<FaltaForjado> faltasForjadosDe(ObjetoBase& edificio, const std::vector<Espacio*>& espacios);

// The text of the fault after the space's name: "<piece> se solapa con <piece> en <area>
// m² de su techo." for a double, "sin techo en <area> m²." (or "sin suelo") for a hole.
std::string textoFalta(const FaltaForjado& falta);
// The line of the ill-defined list: "<space>: <double>" or "<space> sin techo en …".
std::string lineaFalta(const FaltaForjado& falta);

// Every fault of the building into the validation log (the spaces' kind, "mal"), with the
// way to mend each floor's: "Crear Forjados Automáticos" on the floor named.
void anotarFaltasForjados(ObjetoBase& edificio);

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
