#pragma once

#include <array>
#include <memory>
#include <vector>

// One vertex of the triangulator's circular list.
struct tVertex {
    int indice = 0;  // position in the caller's point list
    float x = 0.0f;
    float y = 0.0f;
    bool esOreja = false;  // the segment from the previous to the next vertex is a diagonal
    tVertex* siguiente = nullptr;
    tVertex* anterior = nullptr;
};

// Splits a simple plan polygon, listed counter-clockwise, into triangles by ear clipping.
// Triangles of twice-area 0.5 or less (in the points' squared units) count as collinear.
class Triangulacion {
public:
    static constexpr int maximoVertices = 50;
    using Punto = std::array<float, 2>;
    using Triangulo = std::array<int, 3>;

    Triangulacion() = default;

    // Loads the points (3 to maximoVertices of them) and answers their number; any other
    // count loads nothing and answers 0.
    int cargarVertices(const std::vector<Punto>& puntos);
    // Fills `triangulos` with n - 2 triangles as indexes into the loaded points, in cutting
    // order, and answers true. When no ear is left (self-crossing, degenerate or clockwise
    // outline) or nothing was loaded, prints the list, leaves `triangulos` empty and
    // answers false: no triangle of a failed triangulation may be used.
    bool triangular(std::vector<Triangulo>& triangulos);
    // Prints the current list on the standard output.
    void imprimir() const;

private:
    bool esDiagonal(const tVertex* a, const tVertex* b) const;
    bool diagonalInterior(const tVertex* a, const tVertex* b) const;
    Triangulo indices(const tVertex* a, const tVertex* b, const tVertex* c) const;

    tVertex* cabeza_ = nullptr;
    int numeroVertices_ = 0;
    std::vector<Punto> puntos_;
    std::vector<std::unique_ptr<tVertex>> vertices_;  // every vertex, also the cut ones
};
