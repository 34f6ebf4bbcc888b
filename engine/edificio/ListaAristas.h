#pragma once

#include "engine/edificio/MallaAristas.h"
#include "engine/elementos/ElementContour.h"

#include <vector>

namespace holva {

class Global2;

// The building's edges: each stretch where element outlines meet, stored once with the
// elements that touch it. A new edge that shares a stretch with a stored one is merged
// with it: the shared stretch gets both, the rest of the stored edge keeps its elements
// and the rest of the new edge is added in turn.
class ListaAristas {
public:
    // `maximo`: MULTIPLICADOR-CONTORNOS times the vertices of the elements' exterior faces.
    ListaAristas(int maximo, Global2& global);

    // Adds the closed outline's edges (last vertex to first included) for an element.
    void anadirContorno(const std::vector<Point3>& contorno, int elemento);
    // Adds one edge for an element. Reaching the maximum is a fatal check.
    void anadirArista(const ElementContour& arista, int elemento);

    const std::vector<ElementContour>& dameAristas() const { return aristas_; }
    // The stored edges, to give them their elements, bridges and zones (not to move them).
    std::vector<ElementContour>& modificarAristas() { return aristas_; }
    // Positions, ascending, of the stored edges that may lie near `arista`: every one that
    // is not ElementContour::estaLejos from it, and a few that are.
    std::vector<int> cercanas(const ElementContour& arista) const { return malla_.cercanas(arista); }

private:
    void guardar(ElementContour arista, const std::vector<int>& elementos);

    int maximo_;
    Global2& global_;
    std::vector<ElementContour> aristas_;
    MallaAristas malla_;   // over aristas_
};

}  // namespace holva
