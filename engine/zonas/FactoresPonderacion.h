#pragma once

#include <vector>

namespace holva {

// Room weighting factors of a zone: the room-transfer denominator w (w0 = 1), the
// numerators that turn solar, conduction and lighting gains into cooling loads, the
// zone's own numerators and the room-air coefficients g that tie the net heat into the
// air to the deviation of the air from its reference temperature.
class FactoresPonderacion {
public:
    enum class Clase { ligera, media, pesada };

    FactoresPonderacion(int maxDen, int maxNum);

    // Standard class of a floor weight (kg/m2), compared as a 32-bit float.
    static Clase claseEstandar(float pesoSuelo);
    // Standard set of the class of pesoSuelo for a floor area (m2) and the zone's
    // exterior conductance sumaUA (W/K); every other term is cleared.
    void ponEstandar(float pesoSuelo, float area, float sumaUA);
    void limpiar();

    std::vector<float> w, numSolar, numConduccion, numIluminacion, g;
    std::vector<float> numConduccionPropio, numSolarPropio;
    int nW = 0, nG = 0;   // terms of w and g in use
};

}  // namespace holva
