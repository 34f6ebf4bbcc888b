#pragma once

#include "OperacionesEditor.h"

#include <string>

class Edificio;
class Espacio;
class ObjetoBase;
class Planta;
class Poligono;

// The creation commands of the 3D editor over the model: a floor and its contour, the
// spaces of a floor drawn vertex by vertex, and the walls of a floor's spaces. The
// window's commands keep the tool state and call these.

// "Crear Planta": a new floor of the building named from "P", at level 0. The caller
// opens the floor dialog on it; a cancelled dialog discards it (descartarPlanta).
Planta* crearPlanta(Edificio& edificio);
// The empty polygon an element's vertices go into, named from the element's name and
// "_Poligono"; the element's "Poligono" names it.
Poligono* crearPoligonoDe(ObjetoBase& elemento);
// The floor, its spaces and their polygons, out of the model and the scene.
void descartarPlanta(Planta& planta);
// Ending the floor tool: a contour of fewer than three vertices, or one whose sides cross
// (told to the user), discards the floor (false); otherwise, when `espacioIgual`, one
// space covering the floor is made. A floor that holds spaces is never discarded.
bool terminarPlanta(Planta& planta, bool espacioIgual);

// "Crear Espacio": a new space of the floor, with the floor's space height and an empty
// polygon. Its name is made unique from `nombre`, or from the floor's name and "_E" when
// none is given.
Espacio* crearEspacio(Planta& planta, const std::string& nombre = "");
// Ending a space: with at most two vertices, or with sides that cross (told to the user),
// it is discarded (false); otherwise it is placed and drawn as an ordinary space.
bool terminarEspacio(Espacio& espacio);

// A picked vertex of the floor's or the space's contour (the 30-vertex warnings and the
// 0.2 m refusal of anadirVerticeContorno), the floor's contour or the space's position
// recomputed. True when the contour grew.
bool anadirVerticeElemento(ObjetoBase& elemento, PuntoPlano p);

// "Crear Muros": the walls and partitions of every space of the floor from its polygon
// (multiplied spaces and spaces whose sides cross get none, the latter told to the user;
// spaces of two vertices or fewer are removed, `espacioActual` emptied when it was one of
// them), the vertical partitions paired, the mirror walls of
// non-habitable spaces made in their neighbours.
void crearMuros(Planta& planta, std::string& espacioActual);

// "Crear Forjados Autom\xE1ticos": the floors of the floor's spaces and the ceilings of the
// spaces of the floor below. With a floor below: when either floor stands for several
// ("Multiplicador" above 1), adiabatic interior slabs over the part of each space that
// faces the other floor (what a space already holds there becomes adiabatic, nothing is
// held twice); otherwise the overlap with the floor below. Without one: a floor against
// the ground at level 0 or below, an exterior floor above. Multiplied spaces are left
// alone.
void crearForjadosAutomaticos(Planta& planta);

// After the floor's "Multiplicador" changed from `anterior`: when it crossed 1 (one floor
// standing for several, or no longer), the slabs between it and the floors below and above
// follow. Going multiplied, the pieces between the floors become adiabatic where they are
// and each space gets adiabatic pieces where it held none; roofs and exterior floors stay.
// Going back, when the spaces still meet those pieces, each goes back to what it was and
// those that only stood for the multiplied floor go: the building is as it was. Otherwise
// the slabs are made again as "Crear Forjados Autom\xE1ticos" makes them, keeping what the
// user put on them where it still fits, and telling what does not. Multiplied spaces are
// left alone.
void seguirMultiplicador(Planta& planta, int anterior);

// After `espacio` was split and the floors above its floor laid again: where a ceiling of
// its floor or of the floor below is now held twice (a roof left under a floor that names
// the space), the roofs are made again as under a floor laid on them, keeping what the user
// put on them where it still fits, and telling what does not. Nothing between multiplied
// floors.
void techarTrasDividir(Espacio& espacio);

// "Espacio Multiplicado": toggles the space between multiplied ("TipoEspacio" "Multiplicado")
// and conditioned. Refused, with its message, while the space has surfaces. True when it
// changed.
bool alternarEspacioMultiplicado(Espacio& espacio);
