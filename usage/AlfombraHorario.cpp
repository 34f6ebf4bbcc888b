/*
 * Turns a series of hourly values into surface points, one row per 24 values, and gives each value
 * a colour. The range and scale found while building the points are kept in the object, and the
 * colour lookups read that same range.
 */
#include "AlfombraHorario.h"

#include <algorithm>
#include <cmath>

AlfombraHorario AlfombraHorario::calcular(const std::vector<float>& valores) {
    AlfombraHorario a;
    a.valores = valores;
    for (float v : valores) {
        if (v > a.maximo) a.maximo = v;
        if (v < a.minimo) a.minimo = v;
    }
    a.escala = 0.2f * (a.maximo - a.minimo);
    // A flat series has no range to divide by: its heights become the values themselves, and
    // indiceColor gives 0. Otherwise heights run from 0 to 5.
    if (a.escala == 0) {
        a.escala = 1;
        a.maximo = a.minimo = 0;
    }
    a.puntos.reserve(valores.size());
    // Index 50 is day 2, hour 2: x 0.2, y 2.
    for (size_t i = 0; i < valores.size(); ++i)
        a.puntos.push_back({0.1f * float(i / 24), float(i % 24), (valores[i] - a.minimo) / a.escala});
    return a;
}

int AlfombraHorario::indiceColor(float valor) const {
    if (!(maximo > minimo)) return 0;
    const double t = (double(valor) - minimo) / (double(maximo) - minimo);
    // The maximum gives t = 1, one past the last colour, so it is clamped back.
    return std::clamp(int(std::floor(t * numeroColores)), 0, numeroColores - 1);
}

std::array<double, 3> AlfombraHorario::color(float valor) const {
    const double t = double(indiceColor(valor)) / (numeroColores - 1);
    // Hue and saturation move together: the lowest colour is white (saturation 0), the highest
    // pure red.
    const double h = 1.0 - t, s = t, v = 1.0;
    // HSV to RGB, hue in turns.
    const double h6 = (h >= 1.0 ? 0.0 : h) * 6.0;
    const int sector = int(std::floor(h6));
    const double f = h6 - sector, p = v * (1 - s), q = v * (1 - s * f), u = v * (1 - s * (1 - f));
    switch (sector) {
        case 0: return {v, u, p};
        case 1: return {q, v, p};
        case 2: return {p, v, u};
        case 3: return {p, q, v};
        case 4: return {u, p, v};
        default: return {v, p, q};
    }
}
