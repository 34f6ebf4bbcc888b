#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/AreaBooleana.h"

class Espacio;
class Muro;
class ObjetoBase;
class Planta;

namespace piezas {

// The bounding box of a plan on the grid (mm): two plans whose boxes do not overlap share
// nothing, so only pieces that can meet are intersected.
struct Caja {
    int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;   // x1 < x0: empty
    bool vacia() const { return x1 < x0; }
    // Overlapping with some area (boxes that only touch share none).
    bool cruza(const Caja& o) const {
        return !vacia() && !o.vacia() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
};
Caja cajaDe(const AreaBooleana& area);

}  // namespace piezas

// A surface that holds part of a space's ceiling or floor: the space's own roofs,
// ceilings and floors (a pitched roof too, by its plan projection), and the interior
// slab pieces of other spaces that name it across.
struct PiezaHorizontal {
    Muro* muro = nullptr;
    Espacio* duenno = nullptr;        // the space that holds it
    bool techo = false;               // on its owner's ceiling side, else on its floor side
    Espacio* nombrado = nullptr;      // the space across the slab it holds too, when it names one
    std::shared_ptr<const AreaBooleana> planta;   // plan projection on the millimetre grid
    piezas::Caja caja;                // of the plan
    bool automatica = false;          // made from the geometry (else drawn by hand)
};

// Which pieces hold each side of the spaces given: gathered in one pass, each piece's plan
// worked out once and the space a piece names looked up once, by name among those spaces
// (the first that bears it). A space of another floor is found as well as one of the same.
class CarasForjados {
public:
    explicit CarasForjados(const std::vector<Espacio*>& espacios);

    // The pieces that hold the ceiling (techo) or the floor of a space given: its own
    // first, in child order, then those of the spaces across that name it.
    const std::vector<const PiezaHorizontal*>& de(const Espacio& espacio, bool techo) const;
    const std::vector<std::unique_ptr<PiezaHorizontal>>& piezas() const { return piezas_; }
    const std::vector<Espacio*>& espacios() const { return espacios_; }

private:
    std::vector<Espacio*> espacios_;
    std::vector<std::unique_ptr<PiezaHorizontal>> piezas_;
    std::map<std::pair<const Espacio*, bool>, std::vector<const PiezaHorizontal*>> caras_;
};

namespace piezas {

constexpr double kAreaTolerada = 1e-3;    // m² two pieces may share, or a side lack (rounding at edges)
constexpr double kAnchoTolerado = 0.005;  // m: a strip this narrow is where two edges meet, rounded

// Every space of the building, floor by floor in order.
std::vector<Espacio*> espaciosDe(ObjetoBase& edificio);

// Whether a space takes part in the slabs, for the derivation that makes them and the check
// of every side alike: every space of the building, whether or not it holds a surface yet,
// but the one a tool is drawing (and those of a floor a tool is drawing with nothing on it).
// A space that stands for others ("Multiplicado") takes part across the slabs only.
bool participa(Espacio& espacio);

// The floor `planta` is laid on ("PlantaAnterior"; null: none, or the ground), as the slabs
// between them take it: a floor a tool is drawing with nothing on it is none yet.
Planta* plantaDebajo(ObjetoBase& edificio, Planta& planta);

// The floors of a building by the floor each is laid on, as plantaDebajo takes them, read
// once: the spaces across are looked up many times in one derivation or check.
class Apilado {
public:
    explicit Apilado(ObjetoBase& edificio);
    const std::vector<Planta*>& encima(Planta& abajo) const;
    Planta* debajo(Planta& planta) const;

private:
    std::map<const Planta*, std::vector<Planta*>> encima_;
    std::map<const Planta*, Planta*> debajo_;
};

// The levels of a space's floor (its outline's) and of its ceiling (that and its height).
float nivelSuelo(Espacio& espacio);
float nivelTecho(Espacio& espacio);

// Whether `arriba` stands on the ceiling of `abajo`: its floor is laid on `abajo`'s, or both
// floors are laid on the same floor and `arriba` starts at the level of `abajo`'s ceiling (a
// mezzanine and a storey laid on the same floor: the storey stands on the mezzanine there).
bool seApoya(ObjetoBase& edificio, Espacio& arriba, Espacio& abajo);

// The spaces that take part (participa) across a side of `espacio`, as the slabs and their
// check take them (seApoya): over its ceiling, those that stand on it; under its floor, those
// it stands on. The nearest first: over a room, the mezzanine in it before the storey above;
// under the storey, the mezzanine before the room. Each to be placed by its plan.
std::vector<Espacio*> espaciosAlOtroLado(ObjetoBase& edificio, Espacio& espacio, bool techo);
std::vector<Espacio*> espaciosAlOtroLado(const Apilado& apilado, Espacio& espacio, bool techo);
// The floors laid on the same floor as `planta` some space of which stands on a space of
// `planta` (encima) or under one (seApoya, by their levels).
std::vector<Planta*> hermanasPorNivel(const Apilado& apilado, Planta& planta, bool encima);


// The area of the parts of `area` wider than a rounded edge; thinner strips are where two
// outlines meet.
double areaApreciable(const AreaBooleana& area);

// The appreciable area (areaApreciable) of the part of `plan` that none of `piezas` holds, as
// one: leftovers each a rounded edge or less may add up to a hole. 0 when it cannot be worked
// out. The check of a side and the derivation that makes its pieces both measure a hole so.
double sinCubrir(const AreaBooleana& plan, const std::vector<const AreaBooleana*>& piezas);

// The plan of a space's outline as placed, on the grid; null without a plan (fewer than
// three vertices, sides that cross, an outline enclosing no more than kAreaTolerada, a point
// off the grid).
std::unique_ptr<AreaBooleana> plantaDe(Espacio& espacio);

// The plan projection of a surface that faces up or down, however small; null for a wall, an
// outline not yet placed or one that encloses nothing. Roofs and slabs count while tilted less than 60° from the horizontal, as
// the calculation takes them; a singular element at any tilt short of upright.
std::unique_ptr<AreaBooleana> proyeccionHorizontal(Muro& muro);

// Whether a horizontal surface of the space lies on its ceiling side: placed there, or drawn
// above the space's floor level.
bool estaArriba(Espacio& espacio, Muro& muro);

// The name of the space across that an interior piece holds too: its neighbour, when it is
// another space and the piece is not a party wall (whose record names none); empty else.
std::string nombraA(Espacio& duenno, Muro& muro);

// Whether a surface is placed by its space's outline (no vertices nor polygon of its own): it
// follows the outline wherever it goes.
bool colocadaPorSuEspacio(Muro& muro);

// Whether a horizontal surface of a space is made from the geometry (and so made again at
// will) or was drawn or chosen by hand and is kept. By hand: what the hand tools name after
// the space, with their counters: singular elements ("C", as "P01_E01C004", pitched roofs and
// their gables), the slab tool's pieces picked vertex by vertex ("F"), a kind chosen in
// "Tipo de Elemento" ("_ME", "_PI", "_CUB", "_TER", "_MED", "_MT") and the copies of a virtual
// join ("_MCP"). Every other roof, exterior, interior or ground piece on a floor or ceiling
// is automatic: the derived ones and the whole floors and ceilings of a file whatever their
// names ("_Techo", "_Solera"). Name and kind are what the file keeps, so the answer is the
// same after a save and a read.
bool esAutomatica(Espacio& duenno, Muro& muro);

}  // namespace piezas
