#pragma once

#include <string>
#include <vector>

// The zones of the demand engine's summary file (ResumenRCC.bin): for each habitable
// zone its name, area, multiplier and hourly total load of the year, as the engine signs
// it: negative loads are heat the systems must supply, positive ones heat they must
// remove (W).
class ZonasCarga {
public:
    static constexpr int horas = 8760;

    struct Zona {
        std::string nombre;      // without the engine's quotes
        float area = 0;          // m²
        int multiplicador = 1;
        std::vector<float> carga = std::vector<float>(horas, 0.0f);   // W
    };

    // Throws std::runtime_error for a missing, short or inconsistent file.
    static ZonasCarga leer(const std::string& ruta);
    // The file's bytes for these zones (the fields the systems simulation does not use are 0).
    std::string serializar() const;

    std::vector<Zona> zonas;
};
