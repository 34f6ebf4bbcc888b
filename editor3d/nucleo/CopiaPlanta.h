#pragma once

#include <optional>
#include <string>

class Planta;

// Making a floor equal to another: its outline, and the spaces with their walls, windows,
// partitions and slabs, placed at the new floor's level.

// The floor dialog's choice ("AceptarCosas") from "Igual a Planta" (empty or "Ninguna":
// none), "Aceptar Espacios Anteriores" and "Crear espacio igual a la planta": 0 draw the
// outline, 1 copy the outline, 2 copy the outline and the spaces, 3 copy the outline and
// make one space, 4 draw the outline and make one space when it is ended. Nothing (the user
// is told) when the spaces are asked for without a floor to copy.
std::optional<int> codigoAceptarCosas(const std::string& plantaIgual, bool aceptarEspacios, bool espacioIgual);

// The floor's polygon takes the vertices of its "PlantaIgual" floor's; its contour is
// worked out again. False when that floor or a polygon is missing.
bool copiarPoligonoPlantaIgual(Planta& planta);

// The spaces of the "PlantaIgual" floor copied into the floor: each with a polygon of its
// own equal to the source's, its walls on the same edges (with their windows for exterior
// walls) and its free vertical elements; multiplied spaces without walls. Then the
// partitions are paired; the slabs are the caller's, once the floor is finished. Nothing is
// copied without a floor below.
void copiarPlantaIgual(Planta& planta);
