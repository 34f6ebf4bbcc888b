#pragma once

#include "TablaSoleamiento.h"

#include "common/Vector3.h"
#include "engine/nucleo/ValoresPorDefecto.h"

#include <vector>

namespace holva {

// The outside weather of the simulated period, one value per hour (index 0 = first hour).
struct SeriesClima {
    std::vector<float> tSeca;           // dry bulb, C
    std::vector<float> tCielo;          // sky, C
    std::vector<float> radDirectaHor;   // beam on the horizontal, W/m2
    std::vector<float> radDifusaHor;    // diffuse on the horizontal, W/m2
    std::vector<float> azimutSol;       // degrees from south, positive west
    std::vector<float> cenitSol;        // degrees
    std::vector<float> humedadAbs;      // kg/kg
    std::vector<float> velViento;       // m/s
    std::vector<float> dirViento;       // degrees

    int dameNumeroHoras() const { return static_cast<int>(tSeca.size()); }
};

// The defaults the outside face of a surface takes.
struct ConstantesExteriores {
    float hcExt = 0.0f;              // HCEXT, W/m2K
    float hrExt = 4.63f;             // HREXT, W/m2K
    bool hrExtLeido = false;         // HREXT was given: hRadExt is constant
    float emisividad = 0.9f;         // EMISIVIDAD
    float reflectanciaSuelo = 0.0f;  // GROUND-REFLECTANCE
    float factorCieloDefecto = 0.0f; // FF-SKY-C

    static ConstantesExteriores de(const ValoresPorDefecto& defectos);
    // Outside radiative film coefficient for a surrounding radiant temperature (C).
    float hRadiacion(float tRadiante) const;
};

// The shading a surface sees: its sunlit table and sky view factor; for a window also
// those of the obstacles alone (before its own setback, overhang and fins).
struct SombraSuperficie {
    TablaSoleamiento tabla;
    float factorCielo = 1.0f;
    bool esVentana = false;
    TablaSoleamiento tablaObstaculos;
    float factorCieloObstaculos = 1.0f;
};

// The hourly series that one exterior surface's outside face needs.
struct SeriesSuperficie {
    std::vector<float> radDirecta, radDifusa, anguloIncidencia, tRadiante, tAire, humedad,
        hConvExt, hRadExt, tCieloSup;
    // Windows only: beam without any shading, beam with the obstacles' shading only,
    // diffuse with the default sky factor and with the obstacles' sky factor.
    std::vector<float> radDirectaSinSombra, radDirectaObstaculos, radDifusaDefecto,
        radDifusaObstaculos;

    // The series of a surface of outward unit normal n (x east, y north, z up). With
    // `sombrear` false the beam ignores the sunlit tables.
    void calcular(const SeriesClima& clima, const Vector3& n, const SombraSuperficie& sombra,
                  const ConstantesExteriores& constantes, bool sombrear = true);
    // The same, always computed: for a caller that keeps the series itself.
    void calcularSinMemoria(const SeriesClima& clima, const Vector3& n, const SombraSuperficie& sombra,
                            const ConstantesExteriores& constantes, bool sombrear = true);

private:
    void dimensionar(size_t horas, bool ventana);
    void calcularHoras(const SeriesClima& clima, const Vector3& n, const SombraSuperficie& sombra,
                       const ConstantesExteriores& constantes, bool sombrear);
};

}  // namespace holva
