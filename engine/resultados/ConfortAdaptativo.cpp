#include "engine/resultados/ConfortAdaptativo.h"

#include "engine/nucleo/Global2.h"
#include "engine/resultados/Resultados.h"

#include <algorithm>

namespace holva {

namespace {

// The running-mean day of a run hour; a run longer than a year keeps the last day.
int diaDeHora(int h) { return std::min(h / 24, ConfortAdaptativo::numDias - 1); }

}  // namespace

ConfortAdaptativo::ConfortAdaptativo(const std::vector<float>& exterior, int numHoras)
    : exterior_(exterior), numHoras_(numHoras) {
    exterior_.resize(size_t(numHoras > 0 ? numHoras : 0), 0.0f);
    for (int d = 0; d < numDias; ++d) {
        float suma = 0.0f;
        for (int h = 24 * d; h < 24 * d + 24; ++h)
            if (h < numHoras_) suma += exterior_[size_t(h)];
        mediaDiaria_[size_t(d)] = suma / 24.0f;
    }
    for (int d = 0; d < 6; ++d) mediaMovil_[size_t(d)] = mediaDiaria_[size_t(d)];
    float ponderada = 0.0f, peso = 1.0f;
    for (int k = 5; k >= 0; --k, peso *= 0.8f) ponderada += peso * mediaDiaria_[size_t(k)];
    mediaMovil_[6] = 0.2f * ponderada;
    for (int d = 7; d < numDias; ++d)
        mediaMovil_[size_t(d)] = 0.2f * mediaDiaria_[size_t(d)] + 0.8f * mediaMovil_[size_t(d - 1)];

    for (int h = 0; h < numHoras_; ++h) {
        int hora, dia, mes;
        Global2::descomponerHora(h, hora, dia, mes);
        mediaMensual_[size_t(mes)] += exterior_[size_t(h)];
    }
    for (size_t m = 0; m < 12; ++m) mediaMensual_[m] /= float(Global2::diasMes[m] * 24);
}

std::vector<std::vector<float>> ConfortAdaptativo::indiceDisconfort(const EdificioResultados& edificio,
                                                                    bool invierno) const {
    std::vector<std::vector<float>> tabla(12, std::vector<float>(edificio.zonas.size(), 0.0f));
    for (int h = 0; h < numHoras_; ++h) {
        int hora, dia, mes;
        Global2::descomponerHora(h, hora, dia, mes);
        const float tc = dameConfortDiario(diaDeHora(h));
        for (size_t z = 0; z < edificio.zonas.size(); ++z) {
            const ZonaResultados& zona = edificio.zonas[z];
            if (zona.multiplicado) continue;
            const float b = zona.rangoConfort;
            const float t = size_t(h) < zona.temperaturaAire.size() ? zona.temperaturaAire[size_t(h)] : 0.0f;
            if (invierno && tc - b > t) tabla[size_t(mes)][z] += 1.0f + ((tc - b) - t) / b;
            if (!invierno && tc + b < t) tabla[size_t(mes)][z] += 1.0f + (t - (tc + b)) / b;
        }
    }
    return tabla;
}

void ConfortAdaptativo::escribir(Resultados& resultados, const EdificioResultados& edificio) const {
    std::vector<float> c[7];
    for (auto& v : c) v.resize(size_t(numHoras_));
    for (int h = 0; h < numHoras_; ++h) {
        int hora, dia, mes;
        Global2::descomponerHora(h, hora, dia, mes);
        const size_t i = size_t(h);
        c[0][i] = float(h + 1);
        c[1][i] = float(mes + 1);
        c[2][i] = float(dia + 1);
        c[3][i] = float(hora + 1);
        c[4][i] = exterior_[i];
        c[5][i] = dameConfortMensual(mes);
        c[6][i] = dameConfortDiario(diaDeHora(h));
    }
    const std::vector<float>* const columnas[7] = {&c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6]};
    resultados.escribirColumnas("i, mes ,dia, hora, Temperatura exterior, Temperatura operativa de confort Metodo "
                                "adaptativo 1, Temperatura operativa de confort Metodo adaptativo 2",
                                columnas, numHoras_);

    std::vector<std::vector<float>> temperaturas;
    std::vector<bool> multiplicados;
    for (const auto& z : edificio.zonas) {
        std::vector<float> t(z.temperaturaAire.begin(), z.temperaturaAire.end());
        t.resize(size_t(numHoras_), 0.0f);
        temperaturas.push_back(std::move(t));
        multiplicados.push_back(z.multiplicado);
    }
    resultados.escribirTemperaturasZonas("Temperatura real de cada zona", temperaturas, int(temperaturas.size()),
                                         numHoras_, multiplicados);
    const int n = int(edificio.zonas.size());
    resultados.escribirTabla("Resultados de confort para invierno para todos los meses y todas las zonas",
                             indiceDisconfort(edificio, true), 12, n);
    resultados.escribirTabla("Resultados de confort para verano para todos los meses y todas las zonas",
                             indiceDisconfort(edificio, false), 12, n);
}

}  // namespace holva
