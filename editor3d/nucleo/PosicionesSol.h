#pragma once

#include "common/Point3.h"
#include "common/Rayo.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The sun positions the solar view leaves in "Posicion.dat" (a head of two numbers and a
// count, then one sun direction x y z per line), and what the 3D editor's hidden sun
// tools draw from them: the sun's place in the sky over the work plane and the light's
// ray towards the building.

struct PosicionSol {
    float x = 0, y = 0, z = 0;
};

// Three days of 24 hours: the mesh reads no more.
constexpr int kPosicionesMallaSol = 72;

// The positions of the file, at most `maximo`; reading stops at the count or at a line
// that is not three numbers. Nothing when the file cannot be opened or has no head.
std::optional<std::vector<PosicionSol>> leerPosicionesSol(const std::string& ruta, int maximo);

// A position counts above the horizon when z > -0.1.
bool sobreHorizonte(const PosicionSol& p);
// The sun's place for a work plane of width `ancho`: 0.7 · ancho · (-x, -y, z).
Point3 lugarDelSol(const PosicionSol& p, float ancho);
// The light of a sun position: from (0, 0, 200) along (x, y, -z), unit length.
Rayo rayoDelSol(const PosicionSol& p);
// The light of a sun sphere probed in the view, centred at `centro` over a work plane of
// width `ancho`: the centre over -0.7 · ancho, from (0, 0, 200), unit length. Nothing when
// that direction's square is under 0.2 (a sphere too near the origin) or the width is 0.
std::optional<Rayo> rayoDeEsferaSol(const Point3& centro, float ancho);

// The sun mesh: a point per position (none below the horizon) and the lines joining, for
// the hours 0 to 22, each hour to the next of its day and to the same hour of the next
// day, where both points exist.
struct MallaSol {
    std::vector<std::optional<Point3>> puntos;
    std::vector<std::pair<int, int>> lineas;
};
MallaSol construirMallaSol(const std::vector<PosicionSol>& posiciones, float ancho);
