#pragma once

class ObjetoBase;

// Whether the minimum-requirements check applies to each interior element of the building
// (its record's COMPROBAR-REQUISITOS-MINIMOS), worked out before the project is saved or
// calculated. An element with no space on its other side is a party wall: NO when its own
// floor, or the floor below (bottom element) or above (top element) it, is multiplied.
// Between two spaces: NO when both spaces have the same type, YES when they differ.
void marcarComprobacionRequisitos(ObjetoBase* edificio);
