#pragma once

#include "engine/resultados/DatosResultados.h"

#include <array>
#include <string>
#include <vector>

namespace holva {

class Resultados;

// Adaptive comfort of a run: daily and running means of the outdoor temperature with
// their comfort temperature, monthly means with theirs, and the discomfort tables of
// the zones. Days and months are counted from the run's first hour.
class ConfortAdaptativo {
public:
    static constexpr int numDias = 365;

    // `exterior`: the outdoor dry-bulb temperature of each hour of the run (degC).
    ConfortAdaptativo(const std::vector<float>& exterior, int numHoras);

    float dameMediaDiaria(int dia) const { return mediaDiaria_[size_t(dia)]; }
    float dameMediaMovil(int dia) const { return mediaMovil_[size_t(dia)]; }
    float dameConfortDiario(int dia) const { return 0.33f * mediaMovil_[size_t(dia)] + 18.8f; }
    float dameMediaMensual(int mes) const { return mediaMensual_[size_t(mes)]; }   // mes 0-11
    float dameConfortMensual(int mes) const { return 0.31f * mediaMensual_[size_t(mes)] + 17.8f; }

    // Winter (invierno) or summer discomfort index per month (rows) and zone position
    // (columns); multiplied zones stay 0.
    std::vector<std::vector<float>> indiceDisconfort(const EdificioResultados& edificio, bool invierno) const;

    // The four comfort tables of the run results file.
    void escribir(Resultados& resultados, const EdificioResultados& edificio) const;

private:
    std::vector<float> exterior_;
    int numHoras_;
    std::array<float, numDias> mediaDiaria_{};
    std::array<float, numDias> mediaMovil_{};
    std::array<float, 12> mediaMensual_{};
};

}  // namespace holva
