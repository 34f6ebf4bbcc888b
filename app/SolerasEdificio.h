#pragma once

class ObjetoBase;

// Ground slabs as the engine needs them, worked out when a project has been read and
// before the building description is written:
// slabs at the bottom of their space with the same construction (letter case aside) that
// touch, directly or through a chain of such slabs, form one group, and every slab of the
// group takes the group's total area and exposed perimeter (records AREA and PERIMETRO).
// An edge shared with another space of the floor is not exposed: without the 3D form's
// own query, a plan point lies in a space when that space's outline holds it, whether
// the space has floor surfaces or not (a multiplied space has none).
void calcularAreaPerimetroSoleras(ObjetoBase* edificio);
