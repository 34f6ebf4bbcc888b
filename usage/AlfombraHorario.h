#pragma once

#include <array>
#include <vector>

// The carpet plot of an annual schedule: 365 days along x (0.1 per day), 24 hours along
// y and the value as height (0 to 5 over the schedule's range) and as colour.
struct AlfombraHorario {
    static constexpr int numeroDias = 365;
    static constexpr int numeroColores = 90;

    float maximo = 0, minimo = 1000, escala = 1;
    std::vector<std::array<float, 3>> puntos;   // point d * 24 + h
    std::vector<float> valores;                 // the scalar of each point

    // From 8760 values, day-major (value[d * 24 + h]). Equal values draw flat at their own
    // height with the colour range [0, 0].
    static AlfombraHorario calcular(const std::vector<float>& valores);

    // Colour of a value in the carpet's table (hue 1 to 0, saturation 0 to 1, 90 colours
    // over [minimo, maximo]): white for the lowest, red for the highest. RGB 0..1.
    std::array<double, 3> color(float valor) const;
    // Index of a value's colour in the table.
    int indiceColor(float valor) const;
};
