#pragma once

#include "common/Point3.h"

#include <array>
#include <string>
#include <vector>

namespace holva {

class Global2;

// A stretch of a floor's outline that may carry a generated interior partition: its
// ends, the zones it borders (from above) and whether an interior wall of the
// description already stands on it.
struct SegmentoParticion {
    Point3 inicio, fin;
    std::vector<int> zonas;
    bool bajoMuroInterior = false;

    // One zone, or two different zones without a wall of the description.
    bool llevaParticion() const;
};

// A generated partition as the partitions file lists it.
struct ParticionGenerada {
    std::string elemento, planta, zona;
    std::array<Point3, 4> vertices;   // start, start raised, end raised, end
};

// Partitions to generate; a segment bordering three or more zones is a fatal check.
int contarParticiones(const std::vector<SegmentoParticion>& segmentos, Global2& global);
// The four corners of a partition of height `altura` standing on a segment.
std::array<Point3, 4> verticesParticion(const Point3& inicio, const Point3& fin, double altura);
// Particio.dat: one line per partition (names ended by "*", the counts 4 0 4 and the four
// vertices), then a line end and the number of partitions. Throws FinCalculo when the
// file cannot be written.
void escribirParticiones(const std::string& ruta, const std::vector<ParticionGenerada>& particiones);

}  // namespace holva
