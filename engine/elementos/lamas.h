#pragma once

#include "climate/possol.h"

#include <array>
#include <memory>
#include <vector>

namespace holva {

// The slat blind in front of a window's glazing: turns the beam and diffuse irradiance
// on the window into what reaches the glass, as a diffuse factor of the window and a
// beam factor of each hour taken from a table of sun positions. The optics are those of
// the two-dimensional enclosure between two neighbouring slats, with slats that reflect
// and transmit diffusely.
class lamas {
public:
    // Where a sun position falls on the slats.
    struct Geometria {
        float f = 0.0f;       // fraction of the beam that passes straight
        float ls = 0.0f;      // sunlit length of a slat, m
        float signo = 0.0f;   // side the beam lands on: upper slat when <= 0
    };
    using Matriz4 = std::array<std::array<double, 4>, 4>;
    using Matriz6 = std::array<std::array<double, 6>, 6>;

    // w, s in m, slat angle and latitude in degrees.
    lamas(float ancho, float distancia, float angulo, float latitud, int muestras, float transmisividad,
          float reflectividad, bool vertical);

    // Set up for the window's azimuth (degrees): diffuse factor and beam factor table.
    void ponOrientacion(float azimut);
    float dameFactorDifuso() const { return factorDifuso_; }
    // Beam factor of an hour of the year.
    float dameFactorDirecto(int hora);

    // Beam factor of a sun position (zenith angle and azimuth, degrees).
    float factorDirectoPosicion(float cenit, float azimut);
    Geometria calcularGeometria(float cenit, float azimut) const;

    // Enclosures of one cell: 0 front opening, 1 first slat, 2 back opening, 3 second
    // slat; and, with the slats split at the sunlit length, 0 front opening, 1 and 2 the
    // first slat's sunlit and shaded parts, 3 back opening, 4 and 5 the second slat's
    // shaded and sunlit parts. Lengths in m.
    Matriz4 factoresForma4() const;
    Matriz6 factoresForma6(float ls) const;
    std::array<double, 4> longitudes4() const;
    std::array<double, 6> longitudes6(float ls) const;

    int dameColumnas() const { return columnas_; }

private:
    struct Intervalo {
        int i0, i1;
        float t;
    };
    void calcularTabla();
    float alturaMediodia(int mes, int dia);
    static Intervalo buscarIntervalo(const std::vector<float>& abscisas, float valor);

    std::vector<std::vector<float>> tabla_;   // 7 rows: 21 December, then day 21 of January .. June
    float ancho_;                             // m
    float distancia_;                         // m
    float angulo_;                            // degrees
    float orientacion_ = 0.0f;                // degrees
    float latitud_;                           // degrees
    float reflectividad_;
    float transmisividad_;
    bool vertical_;
    static constexpr float gradosARadianes = 0.017453292f;
    std::vector<float> fraccionesDia_;
    std::vector<float> pesosFila_;
    float factorDifuso_ = 0.0f;
    int muestras_;
    int columnas_;
    float alturaJunio_ = 0.0f, alturaDiciembre_ = 0.0f;   // noon altitudes, degrees
    std::unique_ptr<possol> sol_;
};

}  // namespace holva
