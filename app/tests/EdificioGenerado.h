#pragma once

// A generated project of floors of five spaces of 4 x 5 m side by side, over the bundled
// example's header, library and building record: walls on the outer faces only (each
// space with a window to the first side), roofs on the top floor.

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

inline std::string muroGenerado(const std::string& n, int lado) {
    return "            \"" + n + "\" = EXTERIOR-WALL\n                  ABSORPTANCE   =            0.6\n"
           "                  CONSTRUCTION  = \"Muro de ladrillo\"\n                  LOCATION      = SPACE-V" +
           std::to_string(lado) + "\n                      ..\n";
}

inline std::string espacioGenerado(const std::string& nombre, int posicion, bool cubierta) {
    std::string t = "    \"" + nombre + "\" = SPACE\n            X                 =  " + std::to_string(4 * posicion) +
                    "\n            Y                 =              0\n                   HEIGHT        =            2.7\n"
                    "            SHAPE             = POLYGON \n            POLYGON           = \"" + nombre +
                    "\"\n            TYPE              = CONDITIONED\n            SPACE-TYPE        = \"Residencial\"\n"
                    "            ..\n";
    for (int lado = 1; lado <= 4; ++lado) {
        // Sides 2 and 4 are shared with the neighbours, but at the row's ends.
        if ((lado == 2 && posicion < 4) || (lado == 4 && posicion > 0)) continue;
        t += muroGenerado(nombre + "_M" + std::to_string(lado), lado);
        if (lado == 1)
            t += "\"" + nombre + "_V\" = WINDOW\nX              =            1\nY              =            0.9\n"
                 "HEIGHT         =            1.2\nWIDTH          =            1.5\nGAP            = \"Ventana doble\"\n..\n";
    }
    if (cubierta)
        t += "            \"" + nombre + "_Techo\" = ROOF\n                  CONSTRUCTION  = \"Cubierta plana\"\n"
             "                  TILT          =              0\n                  LOCATION      = TOP\n                      ..\n";
    return t;
}

inline std::string proyectoGenerado(const std::string& ejemplo, int plantas) {
    std::string t = ejemplo.substr(0, ejemplo.find("\"P01_E01\" = POLYGON"));
    for (int p = 1; p <= plantas; ++p) {
        t += poligono("Contorno" + std::to_string(p), 0, 0, 20, 5);
        for (int e = 0; e < 5; ++e) t += poligono("P" + std::to_string(p) + "E" + std::to_string(e), 0, 0, 4, 5);
    }
    // The library, the geometry chapter's head and the building record, as they are.
    const std::size_t libreria = ejemplo.find("TEMPLARY");
    t += ejemplo.substr(libreria, ejemplo.find("\"P01\" = FLOOR") - libreria);
    for (int p = 1; p <= plantas; ++p) {
        const std::string np = "P" + std::to_string(p);
        t += "\"" + np + "\" = FLOOR\n      Z             =  " + std::to_string(3 * (p - 1)) +
             "\n      POLYGON       =  \"Contorno" + std::to_string(p) +
             "\"\n      FLOOR-HEIGHT  =              3\n      SPACE-HEIGHT  =            2.7\n      MULTIPLIER    = 1\n"
             "      SHAPE         =  POLYGON\n      PREVIOUS      =  \"" + (p > 1 ? "P" + std::to_string(p - 1) : "") +
             "\"\n      ..\n";
        for (int e = 0; e < 5; ++e) t += espacioGenerado(np + "E" + std::to_string(e), e, p == plantas);
    }
    return t;
}

}  // namespace prueba
