#pragma once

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
    // The stored edges, to give them their bridges and zones.
    std::vector<ElementContour>& modificarAristas() { return aristas_; }

private:
    void guardar(ElementContour arista, const std::vector<int>& elementos);

    int maximo_;
    Global2& global_;
    std::vector<ElementContour> aristas_;
};

}  // namespace holva
