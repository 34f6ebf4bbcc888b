#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/PuertoEscena.h"

// The building's shading obstacles seen from one window (`Objetos.dat`): each obstacle is
// a polygon whose points are given in the frame of the window rectangle, in metres:
// distance along the width, along the normal into the room, along the height.
using PuntoObstaculo = std::array<float, 3>;
using ObstaculoVentana = std::vector<PuntoObstaculo>;

// The building's shading obstacles for one window: the window's rectangle (its four
// vertices, 1 along the width and 3 along the height from 0) and the obstacles' polygons,
// in building coordinates (m).
struct ObstaculosEdificio {
    std::array<std::array<double, 3>, 4> rectangulo{};
    std::vector<std::vector<std::array<double, 3>>> poligonos;
};

namespace ObstaculosVentana {

constexpr int maximoObjetos = 100;   // objects read
constexpr int maximoPuntos = 200;    // points an object may have to be kept

// Whether a scene polygon of that kind shades the windows: shades (7), far obstacles (39)
// and building shades (61).
bool esObstaculo(int tipo);

// What a window sees of the building: the scene's shading polygons, in list order, with
// the window's rectangle. A rectangle of fewer than four points is left at the origin.
ObstaculosEdificio reunir(const std::vector<PuntoEscena>& rectangulo, const std::vector<PoligonoEscena>& escena);

// Writes the obstacles, given in building coordinates (m), in the frame of the window
// rectangle (its four vertices: 1 along the width from 0, 3 along the height from 0).
// False, and no file, when the rectangle has a side of zero length or the file cannot
// be written.
bool escribir(const std::string& ruta, const std::array<std::array<double, 3>, 4>& rectangulo,
              const std::vector<std::vector<std::array<double, 3>>>& obstaculos);

// Reads an obstacle file: at most `maximoObjetos` objects; an object of more than
// `maximoPuntos` points is read past and left out, and reading stops at the first object
// the file does not hold whole. A missing file gives none.
std::vector<ObstaculoVentana> leer(const std::string& ruta);

}  // namespace ObstaculosVentana
