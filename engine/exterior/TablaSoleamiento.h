#pragma once

#include "common/Vector3.h"

#include <array>

namespace holva {

// The sunlit fraction of one surface on the excitation's grid of sun directions: 11
// azimuth nodes (0, 36, ..., 360 degrees, from south, positive west) by 7 altitude nodes
// (0, 15, ..., 90 degrees); azimuth node a and altitude node e at index e + 7a.
class TablaSoleamiento {
public:
    static constexpr int kAzimuts = 11;
    static constexpr int kAlturas = 7;
    static constexpr int kValores = kAzimuts * kAlturas;

    TablaSoleamiento() { valores_.fill(1.0f); }

    float* datos() { return valores_.data(); }
    const float* datos() const { return valores_.data(); }
    float operator[](int i) const { return valores_[size_t(i)]; }

    // Where a sun falls on the grid, the same for every table: the lowest of the four nodes
    // around it, its share of the way to the next altitude node and how far past its
    // azimuth node it is (radians).
    struct Posicion {
        int nodo;
        double altura;
        double azimut;
    };

    // Sunlit fraction for a sun at azimuth A and altitude h (degrees), interpolated
    // between the four nodes around it; nodes past the table read as 1.
    float fraccionSoleada(float A, float h) const { return fraccionSoleadaEn(azimutSolar(A), h); }
    // The same from the azimuth as azimutSolar gives it, or from the sun's place on the grid,
    // for the hours of a run shared by all its surfaces.
    float fraccionSoleadaEn(double azimut, float h) const { return fraccionSoleadaEn(posicion(azimut, h)); }
    float fraccionSoleadaEn(const Posicion& p) const;
    static double azimutSolar(float A);   // degrees, into [0, 2 pi) radians
    static Posicion posicion(double azimut, float h);
    // Sky view factor of a surface with unit normal n: the table integrated over the
    // hemisphere, nodes nearly in the surface's plane at half weight. With `pesosUnidad`
    // every node weighs 1.
    float calcularFactorCielo(const Vector3& n, bool pesosUnidad = false) const;

private:
    std::array<float, kValores> valores_;
};

}  // namespace holva
