#pragma once

#include <string>
#include <vector>

// A unit vector towards the sun in the sun frame: x towards the west, y towards the
// south, z up. (0, 1, -0.2) marks an hour when the sun is down.
struct VectorSol {
    float x = 0, y = 0, z = 0;
};

// The sun vectors of 21 December, 21 September and 21 June, clock hours 0 to 23, in
// that order (72 vectors), for a locality (degrees, east positive).
std::vector<VectorSol> calcularTrayectorias(float latitud, float longitud, float longitudRef);

// Writes the sun-path file (`Posicion.dat`): the line "0.0 1.0 N" and one line per
// vector. False when the file cannot be written; a partial file is never left.
bool escribirPosiciones(const std::string& ruta, const std::vector<VectorSol>& soles);

// Reads a sun-path file. A missing file, a bad header or fewer vectors than it
// announces throw ErrorLectura naming the file.
std::vector<VectorSol> leerPosiciones(const std::string& ruta);
