#pragma once

#include "common/PuertoEscena.h"

#include <vector>

// How the nodes of the building scene look by scene code: face and outline colours, the
// small depth offsets that keep coincident faces apart, and the level class of a closure.

// A colour with channels in 0 ... 1.
struct ColorRGB {
    double r = 0, g = 0, b = 0;
    bool operator==(const ColorRGB&) const = default;
};

// Scene codes the appearance rules name.
namespace codigoEscena {
constexpr int planta = 1, espacio = 2, paredExterior = 3, ventana = 4, paredInterior = 5,
              paredTerreno = 6, sombra = 7, cubierta = 8, obstaculoLejano = 39, comoCubierta = 40,
              paredTrombe = 41, primerPuente = 42, ultimoPuente = 53, dispositivoVentana = 54,
              grisClaro = 55, sombraPoligonal = 61;
bool esPuente(int codigo);
bool esSombreador(int codigo);   // 7, 39 and 61
bool esCerramiento(int codigo);  // 3, 5 and 6: offset by level class
}  // namespace codigoEscena

// The face colour of a code; false for codes outside the table (the default colour stays).
bool colorCara(int codigo, ColorRGB& color);
// The outline colour given when a node is made.
ColorRGB colorContornoInicial(int codigo);
// The outline colour restored after a selection: shading obstacles, the Trombe wall and
// window devices take their darker green; false for the others (left alone).
bool colorContornoRestaurado(int codigo, ColorRGB& color);
// Whether restoring all colours paints this code's face (codes 1-8, 39, 40, 41, 54, 55, 61).
bool restauraColorCara(int codigo);

// Level class of a closure against its floor level z0: 1 no vertex is away from the
// floor level, 2 every vertex is (also with no vertex), 0 some are. A vertex is away only
// when it lies 1 m or more above or below (the difference is truncated to whole metres).
int situacionRespectoPlanta(float z0, const std::vector<PuntoEscena>& vertices);

// Offset along z of a face by code: floors -0.004, spaces +0.004, closures by level class
// (class 1 +0.006, class 2 -0.006, class 0 +0.001; imported partitions +0.005, -0.003,
// +0.001); 0 for the others. A closure whose floor has no node takes class 0.
double desplazamientoZ(int codigo, int claseNivel, bool importado = false);

// Offset of a window's face and outline along its unit normal (the back face takes minus it).
constexpr double kDesplazamientoVentana = 0.003;   // m
