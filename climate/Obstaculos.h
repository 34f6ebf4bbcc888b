#pragma once

#include "common/Point3.h"

#include <array>
#include <string>
#include <vector>

// A shading element of the building seen from one window: its points in the frame of the
// window rectangle, metres (along the width, along the normal into the room, up the height).
using Obstaculo = std::vector<std::array<float, 3>>;

// Writes the obstacle file of a window: the building's shading elements (points in
// building coordinates, metres) in the frame of the window's rectangle (four corners,
// the first the origin, the second along the width, the fourth up the height). False,
// and nothing written, when a side of the rectangle has no length or the file cannot be
// written.
bool escribirObstaculos(const std::string& ruta, const std::array<Point3, 4>& rectangulo,
                        const std::vector<std::vector<Point3>>& elementos);

// Reads the obstacle file back. A missing file has no obstacles; a file cut short keeps the
// complete objects before the cut; an object of more than 200 points is read past and left
// out; at most 100 objects are read.
std::vector<Obstaculo> leerObstaculos(const std::string& ruta);
