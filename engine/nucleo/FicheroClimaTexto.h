#pragma once

#include <array>
#include <string>
#include <vector>

namespace holva {

// Hourly weather in the text layout (".met"): a free first line, the site line
// (latitude, then longitude and altitude when given), and one line per hour with
// thirteen or fourteen numbers. A year file has 8760 of them; a run of fewer hours (the
// design days of a peak-load run) needs only the lines it covers. Holds no engine state:
// the engine and the reference generator share it.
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

    // Reads the first `numHoras` hour lines; later lines are not read. Throws
    // ErrorFicheroClima naming the file and what is wrong: missing, no site line, fewer
    // hours than asked for (and how many are missing), a line that does not read or is
    // too long, a humidity ratio that is no air's (negative, above 0.1 kg/kg or well
    // above saturation at the line's dry bulb: the line and the value are named).
    static FicheroClimaTexto leer(const std::string& ruta, int numHoras = horasAno);
    static FicheroClimaTexto desdeTexto(const std::string& texto, const std::string& nombre,
                                        int numHoras = horasAno);

    float latitud = 0.0f;
    float longitud = 0.0f;
    float altitud = 0.0f;
    std::vector<Hora> horas;
};

}  // namespace holva
