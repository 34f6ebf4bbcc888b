#pragma once

#include <string>

#include "common/ObjetoBase.h"

class Espacio;
class Planta;

// After the floor's level or the space's height changed: each side of the space on the
// floor's outline that holds outside or ground walls is split again at ground level (the
// walls above keep their windows and constructions, the buried part is made or removed as
// the level asks). Answers the walls removed (a side now wholly under or over the ground).
ListaTextos repartirMurosTerreno(Espacio& espacio);

// A drawn floor given a new level ("Cota") or height: the spaces as high as the floor
// follow its height (one given its own keeps it), each space's outside walls are split
// again at ground level (Espacio::repartirMurosTerreno) and the slabs of the floor and of
// its neighbours are derived again, so a basement made deeper keeps its building. An
// empty text leaves that value; texts go through the floor's setters ("Z",
// "AlturaPlanta"). Walls that a side no longer needs are named through the UI port.
// Answers whether anything moved.
bool cambiarNivelPlanta(Planta& planta, const std::string& cota, const std::string& altura);
