#pragma once

#include "common/Point3.h"

#include <string>
#include <vector>

class LeerBDL;

namespace holva {

class Global2;

// A placement value that the description does not give.
constexpr float noDado = -1e10f;
// A rotation counts as given only inside this range.
inline bool giroDado(float grados) { return grados >= -1e8f && grados <= 1e8f; }
constexpr double gradoARadian = 0.017453292;

// The frame chain that carries outlines drawn in a space's plan to building coordinates:
// space on its floor (laid against a side of the floor polygon, or by its own axes),
// floor in the building, then the building's own rotation and offset. Holds the
// placement values of the building, the current floor and the current space.
class ColocacionEdificio {
public:
    struct Lado {
        Point3 a{0, 0, 0}, b{1, 0, 0};
    };

    ColocacionEdificio(const LeerBDL& descripcion, Global2& global);

    // Frame change in place: the source axis b1->b2 is turned onto the target side a1->a2
    // and the origin moved to a1, unless the azimuth (degrees, clockwise) or X, Y are given.
    static void cambiarReferencia(const Point3& a1, const Point3& a2, const Point3& b1, const Point3& b2,
                                  float azimut, float x, float y, std::vector<Point3>& lista);
    static void situarConEjes(const Point3& a1, const Point3& a2, float azimut, float x, float y,
                              std::vector<Point3>& lista);
    // Pi minus the counter-clockwise angle of a plan direction.
    static double anguloDireccion(double dx, double dy);
    // Azimuth of a wall standing on the side (dx, dy): the bearing of its outward normal
    // for a polygon drawn counter-clockwise.
    static float azimutLado(double dx, double dy);

    // The side of a polygon from a vertex label ("V1", "V12") to the next vertex; (0, 0)
    // to (1, 0) without the label. A missing polygon is a fatal check.
    Lado leerLadoPoligono(const std::string& poligono, const std::string& etiqueta) const;
    // All vertices of a polygon record at height z.
    std::vector<Point3> leerPoligono(const std::string& poligono, float z) const;
    // The side at the label, then the frame change onto it.
    void situarSobreLado(const std::string& poligono, const std::string& etiqueta, float azimut, float x, float y,
                         std::vector<Point3>& lista) const;

    void ponEdificio(float azimut, float xRef, float yRef);
    // The FLOOR record of the current floor.
    void leerPlanta(const LeerBDL& registro);
    // The placement keywords of the current space; answers its outline in building
    // coordinates.
    std::vector<Point3> leerEspacio(const LeerBDL& registro, const std::string& nombre);

    // An outline given in the current space's frame, in building coordinates.
    std::vector<Point3> aEdificio(std::vector<Point3> lista) const;

    float dameZPlanta() const { return zPlanta_; }
    float dameZEspacio() const { return zEspacio_; }
    const std::string& damePoligonoEspacio() const { return poligonoEspacio_; }
    bool espacioAlineado() const { return alineado_; }
    const Point3& dameOrigenEspacio() const { return origenEspacio_; }
    const Global2& dameGlobal() const { return global_; }
    // Rotation of the space side onto the floor side, kept for the zonal-model hooks.
    double dameGiroEspacio() const { return giroEspacio_; }
    const Lado& dameLadoPlanta() const { return ladoPlanta_; }

    // "V" and the vertex number at characters 8 and 9 of a LOCATION text.
    static std::string etiquetaDe(const std::string& localizacion);

private:
    const LeerBDL& descripcion_;
    Global2& global_;
    float azimutEdificio_ = noDado, xEdificio_ = noDado, yEdificio_ = noDado;
    std::string poligonoPlanta_;
    float azimutPlanta_ = noDado, xPlanta_ = noDado, yPlanta_ = noDado, zPlanta_ = 0;
    std::string poligonoEspacio_;
    float azimutEspacio_ = noDado, xEspacio_ = noDado, yEspacio_ = noDado, zEspacio_ = 0;
    std::string etiquetaEspacio_ = "V1";
    bool alineado_ = false;
    Lado ladoPlanta_;
    double giroEspacio_ = 0;
    Point3 origenEspacio_{0, 0, 0};
};

}  // namespace holva
