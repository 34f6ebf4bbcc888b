#pragma once

// A generated project of floors of five spaces of 4 x 5 m side by side, over the bundled
// example's header, library and building record: exterior walls on the outer faces (each
// space with a window to the first side), partitions between neighbours, ground slabs
// under the first floor, a slab between floors and roofs on the top floor.

#include <cstdio>
#include <string>

namespace prueba {

inline std::string poligono(const std::string& n, float x0, float y0, float x1, float y1) {
    char t[512];
    std::snprintf(t, sizeof t,
                  "\"%s\" = POLYGON\n    V1   =( %g, %g )\n    V2   =( %g, %g )\n    V3   =( %g, %g )\n    V4   =( %g, %g )\n    ..\n",
                  n.c_str(), x0, y0, x1, y0, x1, y1, x0, y1);
    return t;
}

// A wall record of a space with its construction; `vecino` names the space behind an
// interior wall.
inline std::string muroGenerado(const std::string& n, const char* tipo, const std::string& construccion,
                                const std::string& lugar, const std::string& vecino = "") {
    std::string t = "            \"" + n + "\" = " + tipo + "\n";
    if (std::string(tipo) == "EXTERIOR-WALL") t += "                  ABSORPTANCE   =            0.6\n";
    t += "                  CONSTRUCTION  = \"" + construccion + "\"\n";
    if (!vecino.empty()) t += "                  NEXT-TO       = \"" + vecino + "\"\n";
    return t + "                  LOCATION      = " + lugar + "\n                      ..\n";
}

inline std::string nombreGenerado(int planta, int posicion) {
    return "P" + std::to_string(planta) + "E" + std::to_string(posicion);
}

inline std::string espacioGenerado(int planta, int posicion, bool cubierta) {
    const std::string nombre = nombreGenerado(planta, posicion);
    std::string t = "    \"" + nombre + "\" = SPACE\n            X                 =  " + std::to_string(4 * posicion) +
                    "\n            Y                 =              0\n                   HEIGHT        =            2.7\n"
                    "            SHAPE             = POLYGON \n            POLYGON           = \"" + nombre +
                    "\"\n            TYPE              = CONDITIONED\n            SPACE-TYPE        = \"Residencial\"\n"
                    "            ..\n";
    for (int lado = 1; lado <= 4; ++lado) {
        const std::string lugar = "SPACE-V" + std::to_string(lado);
        if (lado == 2 && posicion < 4) {
            t += muroGenerado(nombre + "_M2", "INTERIOR-WALL", "Tabique LH sencillo enlucido", lugar,
                              nombreGenerado(planta, posicion + 1));
            continue;
        }
        // Side 4 is the partition of the neighbour before, but at the row's start.
        if (lado == 4 && posicion > 0) continue;
        t += muroGenerado(nombre + "_M" + std::to_string(lado), "EXTERIOR-WALL", "Muro de ladrillo", lugar);
        if (lado == 1)
            t += "\"" + nombre + "_V\" = WINDOW\nX              =            1\nY              =            0.9\n"
                 "HEIGHT         =            1.2\nWIDTH          =            1.5\nGAP            = \"Ventana doble\"\n..\n";
    }
    if (cubierta)
        t += "            \"" + nombre + "_Techo\" = ROOF\n                  CONSTRUCTION  = \"Cubierta plana\"\n"
             "                  TILT          =              0\n                  LOCATION      = TOP\n                      ..\n";
    if (planta == 1)
        t += muroGenerado(nombre + "_Solera", "UNDERGROUND-WALL", "Forjado sanitario con XPS 5 cm", "BOTTOM");
    else
        t += muroGenerado(nombre + "_Suelo", "INTERIOR-WALL", "Forjado entre plantas", "BOTTOM",
                          nombreGenerado(planta - 1, posicion));
    return t;
}

// The slab between floors and its finish, as the catalogue gives them, for the library.
inline const char* libreriaEntrePlantas() {
    return "\"Terrazo\" = MATERIAL\n    TYPE              = PROPERTIES\n    THICKNESS         =           0.02\n"
           "    CONDUCTIVITY      =            1.3\n    DENSITY           =           2300\n"
           "    SPECIFIC-HEAT     =            840\n    VAPOUR-DIFFUSIVITY-FACTOR =             30\n"
           "    NAME          = \"Terrazo\"\n    GROUP         = \"Pavimentos\"\n    IMAGE          = \"\"\n"
           "    LIBRARY       = NO\n    UTIL          =  YES\n    ..\n"
           "\"Forjado entre plantas\" = LAYERS\n    GROUP        = \"Forjados interiores\"\n"
           "    MATERIAL     = (\"Terrazo\",\"Mortero de cemento o cal d 1900\","
           "\"Forjado unidireccional entrevigado de hormig\xF3n\",\"Enlucido de yeso d 1150\")\n"
           "    THICKNESS = ( 0.020000, 0.030000, 0.250000, 0.015000)\n    LIBRARY       =  NO\n    UTIL          =  YES\n..\n";
}

inline std::string proyectoGenerado(const std::string& ejemplo, int plantas) {
    std::string t = ejemplo.substr(0, ejemplo.find("\"P01_E01\" = POLYGON"));
    for (int p = 1; p <= plantas; ++p) {
        t += poligono("Contorno" + std::to_string(p), 0, 0, 20, 5);
        for (int e = 0; e < 5; ++e) t += poligono("P" + std::to_string(p) + "E" + std::to_string(e), 0, 0, 4, 5);
    }
    // The library with the slab between floors, the geometry chapter's head and the
    // building record, as they are.
    const std::size_t libreria = ejemplo.find("TEMPLARY");
    const std::size_t acristalamientos = ejemplo.find("$++++++++++++++++++++++++++++++\n$  ACRISTALAMIENTOS");
    t += ejemplo.substr(libreria, acristalamientos - libreria) + libreriaEntrePlantas();
    t += ejemplo.substr(acristalamientos, ejemplo.find("\"P01\" = FLOOR") - acristalamientos);
    for (int p = 1; p <= plantas; ++p) {
        const std::string np = "P" + std::to_string(p);
        t += "\"" + np + "\" = FLOOR\n      Z             =  " + std::to_string(3 * (p - 1)) +
             "\n      POLYGON       =  \"Contorno" + std::to_string(p) +
             "\"\n      FLOOR-HEIGHT  =              3\n      SPACE-HEIGHT  =            2.7\n      MULTIPLIER    = 1\n"
             "      SHAPE         =  POLYGON\n      PREVIOUS      =  \"" + (p > 1 ? "P" + std::to_string(p - 1) : "") +
             "\"\n      ..\n";
        for (int e = 0; e < 5; ++e) t += espacioGenerado(p, e, p == plantas);
    }
    // The example's closing lines: a project without them reads as cut short.
    return t + ejemplo.substr(ejemplo.rfind("$ ---", ejemplo.find("$ Final del fichero")));
}

}  // namespace prueba
