#pragma once

#include <string>
#include <vector>

class Espacio;
class ObjetoBase;

// Two spaces of one floor drawn over one another: the plan there would be counted twice
// (its area, its walls, its slabs).
struct SolapeEspacios {
    std::string espacio, otro;   // the later of the two in the floor, and the one it lies over
    double area = 0;             // m² they share
};

// Every space of its floor that `espacio` lies over, by more than a rounded edge, in the
// floor's order; none when it lies over nothing (or has no plan yet). Spaces a tool is
// drawing are left out, as the slabs leave them out; `espacio` itself may be one.
std::vector<SolapeEspacios> solapesDeEspacio(Espacio& espacio);

// Every pair of spaces of every floor drawn over one another, floor by floor; only spaces
// whose plans' boxes meet are intersected.
std::vector<SolapeEspacios> solapesEspacios(ObjetoBase& edificio);

// The overlaps of one space, every space it lies over named: "El espacio <espacio> se solapa
// con el espacio <a> en <area> m²." or "... con el espacio <a> en <area> m², con el espacio
// <b> en <area> m² y con el espacio <c> en <area> m²."
std::string textoSolapeEspacios(const std::vector<SolapeEspacios>& solapes);

// Every such pair into the validation log (the spaces' kind, "mal").
void anotarSolapesEspacios(ObjetoBase& edificio);
