#pragma once

#include <optional>
#include <string>
#include <vector>

class CarasForjados;
class Espacio;
class ObjetoBase;
class Planta;

// A side of a space (its ceiling or its floor) that is not held exactly once, by a piece of
// the kind what stands across calls for. Every horizontal piece is placed by its plan (a
// pitched roof by its projection) against the spaces of its level, whoever owns it and
// whatever it names. What holds a space's ceiling is every ceiling piece of its floor over
// it and the floor pieces of the spaces standing on it (piezas::espaciosAlOtroLado) that name
// it; its floor, every floor piece of its floor under it and the ceiling pieces of the spaces
// it stands on that name it. Under a space standing above goes an interior piece between the two (or one of its own, adiabatic
// or a party wall); under nothing, a roof (or an exterior or ground piece); over a space of
// the floor below, an interior piece between the two; over nothing, a ground or exposed floor.
struct FaltaForjado {
    std::string espacio{};          // the space whose side it is
    bool techo = true;              // its ceiling side, else its floor side
    bool hueco = false;             // a part held by nothing, else a part held twice
    std::string primero{}, segundo{};  // the two pieces of a double; the piece out of place
    double area = 0;                // m²
    // A piece out of place on the side (`primero`, of kind `tipo`): a piece of another space
    // (`duenno`), or of a kind that does not fit what stands across (`enfrente`, "" nothing;
    // `nombra`: an interior piece that does not name it).
    bool malPuesta = false;
    int tipo = 0;
    std::string duenno{}, enfrente{};
    bool nombra = false;
};

// The faults of every space of the building, floor by floor: one pass gathers the pieces
// that hold each side and only pieces and spaces whose plans' boxes meet are intersected, so
// the work grows with the building, not with its square. The spaces are those that take
// part in the slabs (piezas::participa); spaces that stand for others ("Multiplicado") and
// outlines of fewer than three vertices have no sides of their own.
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

// Every fault of the building into the validation log (the spaces' kind, "mal"), each line
// followed by the way to mend it: "Crear Forjados Automáticos" on the floor named.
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
// The refusal of a new floor `planta` that was to take the spaces of `abajo`, such an overlap
// found; null when none is (`abajo`'s spaces checked against the other floors laid on it).
std::optional<std::string> copiaDeEspaciosRechazada(const std::string& planta, Planta& abajo);
std::string textoPlantasSobre(const PlantasSobreUnEspacio& solape);
