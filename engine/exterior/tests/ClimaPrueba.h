#pragma once

#include "engine/exterior/SeriesSuperficie.h"

#include <cstring>
#include <vector>

namespace holva::prueba {

// Every series of two surfaces the same, bit for bit.
inline bool mismasSeries(const SeriesSuperficie& a, const SeriesSuperficie& b) {
    auto iguales = [](const std::vector<float>& x, const std::vector<float>& y) {
        // An empty series' data() may be null, which memcmp must not be given.
        return x.size() == y.size() &&
               (x.empty() || std::memcmp(x.data(), y.data(), x.size() * sizeof(float)) == 0);
    };
    for (auto serie : {&SeriesSuperficie::radDirecta, &SeriesSuperficie::radDifusa, &SeriesSuperficie::anguloIncidencia,
                       &SeriesSuperficie::tRadiante, &SeriesSuperficie::tAire, &SeriesSuperficie::humedad,
                       &SeriesSuperficie::hConvExt, &SeriesSuperficie::hRadExt, &SeriesSuperficie::tCieloSup,
                       &SeriesSuperficie::radDirectaSinSombra, &SeriesSuperficie::radDirectaObstaculos,
                       &SeriesSuperficie::radDifusaDefecto, &SeriesSuperficie::radDifusaObstaculos})
        if (!iguales(a.*serie, b.*serie)) return false;
    return true;
}

// `horas` hours of the same weather: the sun at azimuth A and altitude h (degrees), beam and
// diffuse on the horizontal Ib, Id (W/m2), air Ta and sky Ts (C).
inline SeriesClima climaConstante(int horas, float A, float h, float Ib, float Id,
                                  float Ta = 10.0f, float Ts = -5.0f) {
    SeriesClima c;
    const size_t n = size_t(horas);
    c.tSeca.assign(n, Ta);
    c.tCielo.assign(n, Ts);
    c.radDirectaHor.assign(n, Ib);
    c.radDifusaHor.assign(n, Id);
    c.azimutSol.assign(n, A);
    c.cenitSol.assign(n, 90.0f - h);
    c.humedadAbs.assign(n, 0.008f);
    c.velViento.assign(n, 2.0f);
    c.dirViento.assign(n, 180.0f);
    return c;
}

// Outside-face defaults of the tests: HCEXT 20, emissivity 0.9, ground reflectance 0.2,
// FF-SKY-C 0.5, HREXT not given.
inline ConstantesExteriores constantesPrueba() {
    ConstantesExteriores k;
    k.hcExt = 20.0f;
    k.emisividad = 0.9f;
    k.reflectanciaSuelo = 0.2f;
    k.factorCieloDefecto = 0.5f;
    return k;
}

}  // namespace holva::prueba
