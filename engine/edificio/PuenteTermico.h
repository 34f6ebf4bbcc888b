#pragma once

#include <string>

class LeerBDL;

namespace holva {

class ValoresPorDefecto;

// The linear thermal bridge an edge gets from the defaults' bridge table, possibly
// overridden by a THERMAL-BRIDGE record of the description with the entry's name.
struct PuenteTermico {
    int indice = -1;   // table entry, -1 for none
    float ttl = 0, frsi = 1;
    std::string nombre = "default";

    // What the table is matched against at an edge where two exterior faces meet.
    struct Arista {
        double angulo = 0;        // degrees between the exterior faces, 0-360
        bool vertical = false;
        bool forjadoHorizontal = false;   // a horizontal interior element meets it
        bool particion = false;           // more elements touch it than exterior faces
        int murosTerreno = 0;
    };

    // Angle between two exterior faces meeting at an edge: normals nA, nB and, for each
    // face, the unit vector from the edge's start towards a vertex off the edge.
    static double anguloEntreCaras(const double nA[3], const double nB[3], const double uA[3], const double uB[3]);

    // A free edge of one element: the first WINDOW-FRAME entry for a window or opaque
    // door, the first ISOLATED-WALL entry otherwise.
    static PuenteTermico deBorde(bool esHueco, const ValoresPorDefecto& defectos, const LeerBDL& descripcion);
    // An edge between two exterior faces: the first matching entry, or with SEVERAL-OPTIONS
    // the larger TTL of the first and the last matching entries.
    static PuenteTermico elegir(const Arista& arista, const ValoresPorDefecto& defectos, const LeerBDL& descripcion);

private:
    static PuenteTermico deEntrada(int indice, const ValoresPorDefecto& defectos, const LeerBDL& descripcion);
};

}  // namespace holva
