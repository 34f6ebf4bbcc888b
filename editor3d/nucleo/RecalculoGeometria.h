#pragma once

class ObjetoBase;

// The building's geometry placed again after its angle changed, as the editing lock does
// it: each floor's contour, each space's position, and each surface by its type code
// (exterior and interior elements and ground contacts their absolute coordinates, the
// exterior ones also their windows'; roofs their local polygon, orientation, coordinates
// and windows). Trombe walls are left as they are. A space the floor lists but does not
// hold ends the pass.
void recalcularGeometriaPorTipo(ObjetoBase* edificio);
