#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/Coordenadas.h"

class Espacio;
class Muro;
class ObjetoBase;

// The floors and ceilings of a space as surfaces: which of them are, and what a split or a
// join does with them before the derivation makes the slabs of the new outlines
// (DerivacionForjados), carrying over by position what the user put on them.
class EnvolventeHorizontal {
public:
    // Whether a surface lies on its space's floor or ceiling (placed there or drawn
    // there by its vertices), and whether it is a ceiling.
    static bool esHorizontal(ObjetoBase* superficie);
    static bool esTecho(ObjetoBase* superficie);
    static bool tieneTecho(Espacio& espacio);
    // Whether a surface is one of its space's floors: placed there, or a horizontal piece
    // standing at the floor's level on its own vertices (the exposed part of a floor partly
    // over the floor below is made so).
    static bool esSuelo(ObjetoBase* superficie);

    // The space's automatic floors and ceilings (and, with `igualesAlEspacio`, those drawn by
    // hand equal to the space) stand on their own vertices from now on, and where they stand
    // is remembered: once the outline changed (which moves the frame their vertices are kept
    // in) `reponer` puts them back there.
    struct Fijada {
        Muro* pieza;
        Coordenadas puntos;
        bool techo;
    };
    using Fijadas = std::vector<Fijada>;
    static Fijadas fijar(Espacio& espacio, bool igualesAlEspacio = false);
    static void reponer(const Fijadas& fijadas);
    // The floors and ceilings drawn by hand equal to `desde` (placed by its outline) are
    // drawn equal to `hacia` too, with their construction and kind: the two pieces of a
    // split space keep them.
    static void repetirIgualesAlEspacio(Espacio& desde, Espacio& hacia);
    // The automatic floors and ceilings of `desde` go to `hacia`, standing where they were,
    // with what they carry (construction, kind, neighbour, openings): the names they take,
    // each with the one it had.
    static std::map<std::string, std::string> llevar(Espacio& desde, Espacio& hacia);
};
