#pragma once

#include "common/Point3.h"

#include <string>
#include <vector>

class LeerBDL;

namespace holva {

class Global2;

class ColocacionEdificio;

// The space an element is read in: its name, height and the placement of its frame.
struct EspacioActual {
    std::string nombre;   // quoted
    float altura = 0;     // m
    const ColocacionEdificio* colocacion = nullptr;
};

// The outline of a wall, roof, interior wall, underground wall, Trombe wall or cool
// panel read from its record: placement mode, base line, tilt, base height, the vertex
// list in the space's frame and in building coordinates, and whether it closes its zone
// from above or below. Windows and shading devices are placed on its plane.
class GeometriaCerramiento {
public:
    // Trombe walls are never flipped and look for a bottom position first.
    enum class Forma { cerramiento, trombe, panel };
    enum class Clase { pared, techo, suelo };

    // Reads the record's placement keywords and builds its outline. A record with neither
    // WIDTH, LOCATION nor POLYGON is a fatal check naming it.
    GeometriaCerramiento(const LeerBDL& registro, const std::string& nombre, const EspacioActual& espacio,
                         Global2& global, Forma forma = Forma::cerramiento);

    // Host-plane point: `a` along the base from its start, `b` up the slope, in the space's
    // frame (the element's own polygon not yet laid in the space).
    Point3 puntoEnPlano(double a, double b) const;
    // A list built with puntoEnPlano, in the space's frame and in building coordinates.
    std::vector<Point3> situarEnEspacio(std::vector<Point3> lista) const;
    std::vector<Point3> aEdificio(const std::vector<Point3>& lista) const;

    // Faces: the outward one in list order (reversed for BOTTOM), the inward one reversed.
    std::vector<Point3> caraExterior(const std::vector<Point3>& lista) const;
    std::vector<Point3> caraInterior(const std::vector<Point3>& lista) const;

    Clase clase = Clase::pared;
    bool volteado = false;    // a downward element turned into a horizontal top
    int modo = 1;             // 0 LOCATION, 1 neither, 2 own POLYGON
    std::string localizacion = "none", poligono, etiqueta = "V1", vecino;
    float zb = 0, altura = 0, inclinacion = 0;   // m, m, radians
    float anchura = -1e10f, azimut = -1e10f, x = -1e10f, y = -1e10f, zBruto = -1e10f;
    Point3 origen{0, 0, 0}, segundo{1, 0, 0};
    double qx = 1, qy = 0, longitud = 1;
    std::vector<Point3> enEspacio, enEdificio;   // space frame, building coordinates
    bool intercambiarCaras = false;      // flipped polygon elements swap their faces
    bool rectangulo = false;

private:
    void leer(const LeerBDL& registro, const std::string& nombre, Global2& global, Forma forma);
    void clasificar(bool faltaInclinacion, float& grados, Forma forma);
    void rutaRectangulo(const std::string& nombre, Global2& global);
    void rutaPoligono(Forma forma);

    const ColocacionEdificio& colocacion_;
    float zPlantaEspacio_ = 0;
};

// Area and perimeter of a rectangle of base L and height H.
struct ParArea {
    double area = 0, perimetro = 0;
};
ParArea parAreaRectangulo(double base, double altura);
// Area and perimeter of a planar outline.
ParArea parAreaContorno(const std::vector<Point3>& contorno);

}  // namespace holva
