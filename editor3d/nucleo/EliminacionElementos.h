#pragma once

class ObjetoBase;
class Planta;

// Deleting an element picked in the 3D view, after the user confirmed it: the element and
// everything that belongs to it leave the model and the scene together. `tipo` is the
// scene type of its node (1 floor, 2 space, 3/5/6/8/40/41 surfaces, 4 opening, 7/39 shade,
// 61 building shade). A refused deletion changes nothing. True when the model changed; a
// change marks the project. A floor or a space deleted, the slabs of the floor below it (of
// its own floor) are made again (derivarForjados).
bool eliminarElemento(int tipo, ObjetoBase& elemento);

// The steps, each removing the scene nodes of what it frees.
void eliminarVentana(ObjetoBase& ventana);
void eliminarMuro(ObjetoBase& muro);
// The other spaces of its floor close the edges they shared with it (Espacio::soltarVecinos).
void eliminarEspacio(ObjetoBase& espacio);
// Refused, with its message, while another floor names it as the floor below.
bool eliminarPlanta(ObjetoBase& planta);

// "Eliminar Cerramientos" of a floor: every surface of its spaces goes, windows with them.
// Its spaces then hold nothing and take no part in the slabs, which are made again around
// them (derivarForjados): the floor above them stands over nothing.
void eliminarCerramientosDePlanta(Planta& planta);
