#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace holva {

class Global2;

// The zone result block: one fixed-size record per habitable zone of ResumenRCC.bin,
// read by the systems-simulation engine. The zone fills it; serializar() gives its
// bytes (little-endian, 285896 bytes, unused bytes 0).
struct BloqueResumenZona {
    static constexpr size_t tamano = 285896;
    static constexpr int maxVecinas = 100;
    static constexpr int numHorasSerie = 8760;
    static constexpr size_t inicioSeries = 5576;

    std::string nombre;                     // cut to 51 characters
    float area = 0.0f;                      // m2
    float volumen = 0.0f;                   // m3
    int multiplicador = 1;
    float w0 = 0.0f, w1 = 0.0f;             // first two weighting factors
    std::vector<float> g;                   // at most 24 used
    float uaExterior = 0.0f;                // W/K
    struct Vecina {
        std::string nombre;
        float ua = 0.0f;                    // W/K
    };
    std::vector<Vecina> vecinas;            // in zone order; the first 100 are kept
    // Hourly series; hours beyond each vector stay 0.
    std::vector<int32_t> calefaccionDisponible, refrigeracionDisponible;
    std::vector<float> cargaTotal, cargaLatente, temperaturaAire, consignaRefrigeracion, consignaCalefaccion,
        caudalAireExterior;

    std::vector<unsigned char> serializar() const;
};

// The blocks of a run by position, each built only when it is written: a building's
// blocks together would hold eight year-long series a zone.
struct BloquesResumen {
    size_t numero = 0;
    std::function<BloqueResumenZona(size_t)> bloque;
};

// Writes ResumenRCC.bin at `ruta`: the record count, then the records. A file that
// cannot be created ends the run through the context's fatal check.
void escribirResumenRCC(const std::string& ruta, const BloquesResumen& bloques, Global2& contexto);

}  // namespace holva
