#pragma once

#include <map>
#include <string>
#include <vector>

class Espacio;
class Muro;
class ObjetoBase;
class Planta;

// The horizontal envelope of the building as one function of its geometry: the roofs, the
// slabs between floors and the ground or exposed floors, made from the spaces' outlines and
// levels, each floor's floor below ("PlantaAnterior": every floor laid on a floor stands on
// its spaces; of two laid on the same floor, one starting at the top of a space of the other,
// as a storey over a mezzanine, stands on that space there), the floors' multipliers and the
// spaces that stand for others.
//
// Between a floor and the floors laid on it, where a space stands over another the slab is
// one interior piece that names the space across: the upper space's floor names the space
// below, but a habitable space under an unheated one holds the slab itself, naming it. Where
// either floor stands for several ("Multiplicador" above 1), or the space across stands for
// others ("Multiplicado"), each space holds an adiabatic piece of its own instead, naming
// itself. What no space covers is a roof; what stands over nothing is an exposed floor, on
// a floor with no floor below a ground floor at level 0 or below and an exposed one above
// (a space not being built keeps there the kind, ground or exposed, of its old floor).
// The spaces are those that take part (piezas::participa), the same the check of every side
// takes: a space holds its floor and ceiling whether or not it holds a surface yet (an
// unheated room whose partitions its neighbours hold keeps them); the one a tool is drawing
// takes no part, no piece is made for it, nor over or under it.
//
// A leftover of a side of piezas::kAreaTolerada or less (piezas::areaApreciable) gets no
// piece, unless what the side lets go adds up, measured as the check measures a hole
// (piezas::sinCubrir), to more than that: then the side keeps every leftover, however small,
// and so is held once by construction.
//
// What the user chose is carried over by position: each piece made takes the construction,
// the kind of partition (adiabatic, party wall) and the name of the old piece of the same
// kind it overlaps most, on the same side first, and the skylights that lie on it (on
// whichever space's piece now holds their place). Pieces drawn by hand (piezas::esAutomatica)
// are kept, and the made ones fill around them, unless the geometry denies their kind: a flat
// roof, exposed or ground piece with a space across it is made again as the side calls for
// (the slab between them, a roof keeping its construction where it still lies out), and the
// user is told. A roof a floor now covers whole is kept aside as it was, and given back as
// it was (name, kind, construction) when a roof is to be made there again. A piece
// already as it is to be made is left untouched, and one that changes is made over the old
// piece of its space and side it overlaps most (keeping its name and its place in the
// file): run twice, a derivation changes nothing, and a multiplier set and set back gives
// the pieces back as they were.
struct OpcionesDerivacion {
    // Spaces given their slabs now ("Crear Forjados Automáticos" on their floor, a split): a
    // floor of theirs with none below lies on the ground by its level.
    std::vector<Espacio*> construir;
    // The first sentence of the message that names what could not be kept; empty: "Los
    // forjados de las plantas … se han rehecho."
    std::string cabecera;
    // The names the user knew pieces by, by the name they bear now (a joined space's pieces
    // carried over to the space they join): the message names them so.
    std::map<std::string, std::string> nombresAntes;
};

// What a derivation did.
struct ResultadoDerivacion {
    int cambios = 0;                    // pieces made, changed or removed
    std::vector<std::string> perdido;   // what the user had chosen and could not be kept, one line each
};

// The slabs of the floors given and of the floors directly above and below them: the
// ceilings of each floor with the floors laid on it, and each floor's floor. What could not
// be kept is told through the UI port ("Información").
ResultadoDerivacion derivarForjados(ObjetoBase& edificio, const std::vector<Planta*>& tocadas,
                                    const OpcionesDerivacion& opciones = {});

// The roofs kept aside for `edificio` (those a floor covered whole, to be given back as they
// were if it goes) are dropped: a project closed, or emptied for another.
void olvidarCubiertasGuardadas(const ObjetoBase& edificio);

// The spaces a derivation sets across a horizontal surface of `espacio`: over a piece of its
// ceiling, those standing on it; under a piece of its floor, those it stands on
// (piezas::espaciosAlOtroLado); each over a part of the surface's plan. None for an upright
// surface.
std::vector<Espacio*> espaciosEnfrente(ObjetoBase& edificio, Espacio& espacio, Muro& muro);
// The same across the whole of a side of `espacio`: its ceiling (techo) or its floor.
std::vector<Espacio*> espaciosEnfrenteDeLado(ObjetoBase& edificio, Espacio& espacio, bool techo);
