#pragma once

#include <array>
#include <string>
#include <vector>

namespace holva {

// One year of hourly weather in the text layout (".met"): a free first line, the site
// line (latitude, then longitude and altitude when given), and one line per hour of
// the year with thirteen or fourteen numbers. Holds no engine state: the engine and the
// reference generator share it.
class FicheroClimaTexto {
public:
    enum Columna {
        mes, dia, hora,        // hour in solar time, 1-24
        seco,                  // dry bulb, degC
        cielo,                 // sky temperature, degC
        directaHorizontal,     // beam on the horizontal, W/m2
        difusaHorizontal,      // diffuse on the horizontal, W/m2
        humedad,               // humidity ratio, kg/kg
        columna9,
        viento,                // m/s
        direccion,             // degrees
        azimut,                // sun azimuth, degrees
        cenit,                 // sun zenith angle, degrees
        columna14,
        numColumnas
    };
    using Hora = std::array<float, numColumnas>;
    static constexpr int horasAno = 8760;
    static constexpr size_t longitudMaxima = 1998;   // characters of a line

    // Throws ErrorFicheroClima naming the file and what is wrong: missing, no site line,
    // fewer than 8760 hours, a line that does not read or is too long.
    static FicheroClimaTexto leer(const std::string& ruta);
    static FicheroClimaTexto desdeTexto(const std::string& texto, const std::string& nombre);

    float latitud = 0.0f;
    float longitud = 0.0f;
    float altitud = 0.0f;
    std::vector<Hora> horas;
};

}  // namespace holva
