#pragma once

#include "common/Point3.h"

#include <string>
#include <vector>

class LeerBDL;

namespace holva {

class Global2;

class GeometriaCerramiento;

// One flat rectangle of a window's shading devices (the window itself, setback reveals,
// overhang, fins), measured in its host's plane: hinge start (x along the base, y up the
// slope), length away from the hinge, width along it, tilt about the hinge away from the
// host plane, turn about the vertical through the first corner, and a final shift along
// the host's plan normal. Answers the four corners in the space's frame.
std::vector<Point3> rectanguloDispositivo(const GeometriaCerramiento& anfitrion, double x, double y, double largo,
                                          double ancho, double inclinacionGrados, double giroGrados,
                                          double desplazamiento);

// The devices of one window, in the order the window files them.
struct DatosSombreado {
    double x = 0, y = 0, ancho = 0, alto = 0, retranqueo = 0;
    double voladizoA = 0, voladizoB = 0, voladizoW = 0, voladizoD = 0, voladizoAngulo = 0;
    double aletaIzqA = 0, aletaIzqB = 0, aletaIzqH = 0, aletaIzqD = 0;
    double aletaDerA = 0, aletaDerB = 0, aletaDerH = 0, aletaDerD = 0;

    // Position, size, setback, overhang and fins of a WINDOW record. A window without
    // HEIGHT or WIDTH is a fatal check naming it.
    static DatosSombreado leer(const LeerBDL& registro, const std::string& nombre, Global2& global);
};

// The window's own rectangle in its host's plane, in the space's frame.
std::vector<Point3> rectanguloVentana(const GeometriaCerramiento& anfitrion, const DatosSombreado& d);
// Names (quoted) of the WINDOW records of a host: those between its header and the next
// EXTERIOR-WALL, ROOF or INTERIOR-WALL header. Underground walls have none.
std::vector<std::string> ventanasDe(const LeerBDL& descripcion, const std::string& tipo, const std::string& anfitrion);
// Four reveals when there is a setback, then the overhang and the left and right fins
// when their sizes are not zero.
std::vector<std::vector<Point3>> dispositivosVentana(const GeometriaCerramiento& anfitrion, const DatosSombreado& d);

}  // namespace holva
