#pragma once

#include "ExtensionEscena.h"

#include "common/Point3.h"
#include "common/Vector3.h"

#include <vector>

// The building's shadows for one sun direction, as polygons: which faces turn away from
// the sun, the shadows on the ground (a horizontal plane just below z = 0) and those that
// closures and roofs cast on the lit exterior closures, overhangs and fins. Only drawing
// is left to the scene.

using PoligonoSombra = std::vector<Point3>;

// A node of the scene as the shadows see it: its object number, scene code and vertices.
struct NodoSombra {
    int numeroObjeto = 0;
    int tipo = 0;
    std::vector<Point3> puntos;
};

struct ResultadoSombras {
    std::vector<int> enSombra;             // object numbers of the faces turned away, in list order
    std::vector<PoligonoSombra> suelo;     // on the ground, cut at the extent
    std::vector<PoligonoSombra> elementos; // on receiving faces, cut at the extent
};

// Unit normal of a polygon by the right-hand rule of its vertices (zero when it has none).
Vector3 calcularNormal(const std::vector<Point3>& puntos);

// True when a face of normal n turns away from sunlight travelling along d (not unit):
// d · n ≥ −0.001.
bool estaEnSombra(const Vector3& n, const Vector3& d);

// Shadow of a polygon on the ground for sunlight along d; false when the light runs
// parallel to the ground, comes from below, or a vertex lands 100 km away or more.
bool sombraSobreSuelo(const std::vector<Point3>& puntos, const Vector3& d, PoligonoSombra& sombra);

// Shadow of the caster on the receiver's plane, lifted 0.01 m off it: the part of the
// caster in front of the plane, moved along d onto it. False when d runs within 0.01 of
// the plane or the caster does not reach 0.01 in front of it.
bool proyectarSombra(const std::vector<Point3>& receptor, const std::vector<Point3>& emisor, const Vector3& d,
                     PoligonoSombra& sombra);

// The parts of shadows on the receiver's plane that lie on the receiver's polygon.
std::vector<PoligonoSombra> recortarSombras(const std::vector<Point3>& receptor,
                                            const std::vector<PoligonoSombra>& sombras);

// The part of a polygon on the side of the plane (point, normal) its normal points to.
PoligonoSombra recortarPorPlano(const PoligonoSombra& poligono, const Point3& punto, const Vector3& normal);

// Every shadow of the nodes, taken in list order, for sunlight along d.
ResultadoSombras calcularSombras(const std::vector<NodoSombra>& nodos, const Vector3& d, const ExtensionEscena& e);
