#pragma once

#include "engine/elementos/ElementContour.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace holva {

// A grid over the boxes of stored edges, so an edge list asks only the edges near a new
// one: every stored edge that ElementContour::estaLejos does not set apart from the one
// asked shares a cell with it. Each edge's box grows by its own half of that test's margin
// (5 % of its coordinate sum and 5 mm) and a little more for rounding.
class MallaAristas {
public:
    // Adds edge `indice`; an index added again (its edge changed) keeps its old cells too.
    void anadir(int indice, const ElementContour& arista);
    // The indices, ascending and each once, of the stored edges that may lie near `arista`:
    // all those it is not far from, and some it is.
    std::vector<int> cercanas(const ElementContour& arista) const;

private:
    struct Celdas {
        std::int64_t min[3], max[3];
    };
    // False for a box too large or too far out for the grid: such edges are always asked.
    static bool celdasDe(const ElementContour& arista, Celdas& celdas);
    static std::uint64_t clave(std::int64_t i, std::int64_t j, std::int64_t k);

    std::unordered_map<std::uint64_t, std::vector<int>> celdas_;
    std::vector<int> grandes_;   // edges in no cell
};

}  // namespace holva
