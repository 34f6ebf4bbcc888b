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
// Ending a space: with at most two vertices, or with sides that cross or drawn over another
// space of its floor (told to the user, naming that space), it is discarded (false);
// otherwise it is placed and drawn as an ordinary space.
bool terminarEspacio(Espacio& espacio);

// A picked vertex of the floor's or the space's contour (the 30-vertex warnings and the
// 0.2 m refusal of anadirVerticeContorno), the floor's contour or the space's position
// recomputed. True when the contour grew.
bool anadirVerticeElemento(ObjetoBase& elemento, PuntoPlano p);

// "Crear Muros": the walls and partitions of every space of the floor from its polygon
// (multiplied spaces, spaces still being drawn and spaces whose sides cross get none, the
// latter told to the user;
// spaces of two vertices or fewer are removed, `espacioActual` emptied when it was one of
// them), the vertical partitions paired, the mirror walls of
// non-habitable spaces made in their neighbours; then the slabs of the floor and of the
// floors around it.
void crearMuros(Planta& planta, std::string& espacioActual);

// "Crear Forjados Autom\xE1ticos": the slabs of every space of the floor (walls or not;
// multiplied spaces hold none) and of the floors around it, made from the geometry
// (derivarForjados); a slab held twice or left open by a stored project is made again.
void crearForjadosAutomaticos(Planta& planta);

// After the floor's "Multiplicador" changed from `anterior`: the slabs of the floor and of the
// floors around it follow (adiabatic where a floor stands for several).
void seguirMultiplicador(Planta& planta, int anterior);

// "Espacio Multiplicado": toggles the space between multiplied ("TipoEspacio" "Multiplicado")
// and conditioned. Refused, with its message, while the space has surfaces. True when it
// changed.
bool alternarEspacioMultiplicado(Espacio& espacio);
