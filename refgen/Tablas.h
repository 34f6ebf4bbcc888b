#pragma once

#include <array>
#include <string>

class LeerBDL;

// The limit values of one climatic zone, read from the limit table: mean and maximum
// transmittances, modified solar factors by window-share band, largest window shares.
// Orientation groups: 0 north, 1 east/west, 2 south-east/south-west, 3 south.
// Solar-factor lists by internal load: 0 low, 1 medium, 2 high.
class Tablas {
public:
    using Lista = std::array<float, 6>;   // one value per window-share band

    // Reads the zone's blocks from the table at `ruta`. Throws FinCalculo (exit 3) when the
    // file cannot be read, a list is missing or a list begins with "&D".
    Tablas(const std::string& zona, const std::string& ruta);
    // The same from a reader already loaded (tests).
    Tablas(const std::string& zona, const LeerBDL& lector);

    int porcentajeHuecosMaximo = 100;
    std::array<int, 4> porcentajeHuecosOrientacion{100, 100, 100, 100};
    float uCubierta = 0.5f;
    float uSuelos = 0.53f;
    float uHuecosNorte = 0.0f;
    float factorSolarLucernarios = 0.32f;
    float uLucernarios = 0.5f;
    std::array<float, 4> uMuros{0.94f, 0.94f, 0.94f, 0.94f};
    std::array<Lista, 4> uHuecos{};
    std::array<std::array<Lista, 3>, 4> factorSolarHuecos{};
    float uMaximaMurosSuelos = 0.94f;
    float uMaximaCubiertas = 0.5f;
    float uMaximaHuecos = 0.0f;
    float permeabilidadMaximaHuecos = 100.0f;
    float multiplicadorInercia = 1.0f;

    // Name of the ORIENTACION block of a group for a zone ("NORTE-D3" ...).
    static std::string nombreBloque(int grupo, const std::string& zona);

private:
    void leer(const std::string& zona, const LeerBDL& lector);
};
