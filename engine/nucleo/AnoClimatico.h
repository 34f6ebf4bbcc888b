#pragma once

#include <array>
#include <string>
#include <vector>

namespace holva {

class FicheroClimaEmpaquetado;

// The hourly weather of a whole year as the engine reads it from a packed weather file,
// in the file's units (F, inHg, Btu/(ft2 h), knots, wind sector), 8760 entries each
// from 1 January hour 1, with the station data and the twelve monthly ground values.
struct AnoClimatico {
    std::vector<int> mes;              // 1-12
    std::vector<float> dia, hora;      // day of the month, hour 1-24
    std::vector<float> seco, humedo, directa, total, humedad, nubes, presion, viento, direccion;
    float latitud = 0.0f;              // degrees, north positive
    float longitud = 0.0f;             // degrees, west positive as stored
    float husoHorario = 0.0f;          // hours
    std::array<float, 12> mensual{};   // ground temperature of each month

    // A missing, short or broken file throws FinCalculo (exit 3) with the reason. A run
    // reads its weather file several times: the year of the bytes last decoded in the
    // process context is given again without decoding them anew.
    static AnoClimatico leer(const std::string& ruta);

private:
    static AnoClimatico desdeFichero(const FicheroClimaEmpaquetado& clima);
};

}  // namespace holva
