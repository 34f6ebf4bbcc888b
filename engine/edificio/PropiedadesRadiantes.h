#pragma once

#include <string>

class LeerBDL;

namespace holva {

// Radiative properties of a surface as its record gives them: the angular distribution
// files, transmittance, reflectance and the number of radiant points. Each kind of
// surface reads its own keywords and defaults.
struct PropiedadesRadiantes {
    enum class Superficie { cerramiento, ventana, sombra, virtual_ };

    std::string ficheroTra = "default.bulb", ficheroRef = "default.bulb";
    float tra = 0, ref = 0;
    int puntos = 1;

    static PropiedadesRadiantes leer(const LeerBDL& registro, Superficie superficie, bool iluminacionNatural);
};

}  // namespace holva
