#include "engine/zonas/FactoresPonderacion.h"

#include <algorithm>

namespace holva {

namespace {

struct ConjuntoEstandar {
    float w1, solarA0, conduccionA0, g0, g1, g2;
};

constexpr float iluminacionA0 = 0.45f;

const ConjuntoEstandar& conjunto(FactoresPonderacion::Clase clase) {
    static const ConjuntoEstandar ligera{-0.82f, 0.224f, 0.703f, 9.54f, -9.82f, 0.28f};
    static const ConjuntoEstandar media{-0.87f, 0.197f, 0.681f, 10.28f, -10.73f, 0.45f};
    static const ConjuntoEstandar pesada{-0.91f, 0.187f, 0.676f, 10.5f, -11.07f, 0.57f};
    switch (clase) {
    case FactoresPonderacion::Clase::ligera: return ligera;
    case FactoresPonderacion::Clase::pesada: return pesada;
    default: return media;
    }
}

// Numerator a0, 1 + w1 - a0, 0: its terms sum to 1 + w1.
void ponNumerador(std::vector<float>& numerador, float a0, float w1) {
    numerador[0] = a0;
    numerador[1] = 1.0f + w1 - a0;
}

void limpiarSerie(std::vector<float>& serie) { std::fill(serie.begin(), serie.end(), 0.0f); }

}  // namespace

FactoresPonderacion::FactoresPonderacion(int maxDen, int maxNum)
    : w(size_t(std::max(maxDen, 2))), numSolar(size_t(std::max(maxNum, 3))), numConduccion(numSolar.size()),
      numIluminacion(numSolar.size()), g(numSolar.size()), numConduccionPropio(numSolar.size()),
      numSolarPropio(numSolar.size()) {}

FactoresPonderacion::Clase FactoresPonderacion::claseEstandar(float pesoSuelo) {
    const double peso = pesoSuelo;
    if (peso > 0.0 && peso < 244.15) return Clase::ligera;
    if (peso > 488.3) return Clase::pesada;
    return Clase::media;
}

void FactoresPonderacion::limpiar() {
    for (auto* serie : {&w, &numSolar, &numConduccion, &numIluminacion, &g, &numConduccionPropio, &numSolarPropio})
        limpiarSerie(*serie);
    nW = nG = 0;
}

void FactoresPonderacion::ponEstandar(float pesoSuelo, float area, float sumaUA) {
    limpiar();
    const ConjuntoEstandar& c = conjunto(claseEstandar(pesoSuelo));
    w[0] = 1.0f;
    w[1] = c.w1;
    ponNumerador(numSolar, c.solarA0, c.w1);
    ponNumerador(numConduccion, c.conduccionA0, c.w1);
    ponNumerador(numIluminacion, iluminacionA0, c.w1);
    g[0] = area * c.g0 + sumaUA;
    g[1] = area * c.g1 + c.w1 * sumaUA;
    g[2] = area * c.g2;
    nW = 2;
    nG = 3;
}

}  // namespace holva
