#pragma once

#include <string>
#include <vector>

namespace holva {

// The element table written after an indirect-method run for the reference-building
// generator: one row per envelope element (area, transmittance, mass, solar factors,
// orientation, category, side codes) and one row per simulated space.
class TablaElementos {
public:
    struct Elemento {
        std::string nombre;
        float A = 0, U = 0, p = 0, f = 0, fv = 0, angNorte = 0, tilt = 0;
        int tipo = 0, codigo0 = 0, codigo1 = 0;   // side codes: zone k is -(k + 1)
    };
    struct Espacio {
        std::string nombre;
        int codigoZona = -1;
        bool habitable = true;
        float area = 0, gananciaMedia = 0;
    };
    static constexpr size_t maxNombre = 199;

    // Tilt and azimuth (degrees, 0-360) of a face from its unit normal; a face looking
    // straight down has tilt 180 only when its element is a floor.
    static void orientarElemento(double x, double y, double z, bool esSuelo, float& tilt, float& azimut);
    // What an element's category depends on.
    struct Clasificacion {
        int codigo0 = 0, codigo1 = 0;
        bool ventanaExterior = false;   // its first non-zone side is an outside window or door
        std::string clase;                 // "window", "puertaOpaca", "underground_wall", ...
        std::string tipoMuro;              // "PARTY-WALL" for a party wall
        bool trombe = false;
        float tilt = 90;                   // degrees
        bool habitable0 = true, habitable1 = true;   // zones of the two sides
    };
    // Category: 1 window (2 an opaque door), -2 party wall, -3 ground, -4 interior wall,
    // -5 interior floor or ceiling, 0 an opaque element of the outer envelope or toward a
    // non-habitable zone.
    static int tipoElemento(const Clasificacion& c);

    // The table's path: the three characters after the file name's last dot become "tbl"
    // (inp2 gives tbl2); a name without a dot gets ".tbl".
    static std::string rutaTabla(const std::string& rutaDescripcion);

    // Rows of elements between two zones, or facing one habitable zone, then the spaces;
    // the counts on the third line are the numbers of rows written. `habitable(k)` tells zone k.
    // A file that cannot be written or a name over 199 characters throws FinCalculo.
    static void escribir(const std::string& ruta, const std::vector<Elemento>& elementos,
                         const std::vector<Espacio>& espacios, const std::vector<bool>& habitable);
};

}  // namespace holva
