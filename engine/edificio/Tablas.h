#pragma once

#include <array>
#include <string>

namespace holva {

class Global2;

// The regulation's limit values of one climatic zone, read from the limit-table file for
// the minimum-requirements check: maximum transmittances and permeability, minimum
// surface factors, and the zone's mean values by orientation. The reference-building
// generator reads the same file with its own class and keys.
class Tablas {
public:
    using Fila = std::array<float, 6>;

    // Reads the ZONA record of `zona` and its four ORIENTACION records ("NORTE-", 
    // "ESTE/OESTE-", "SURESTE/SUROESTE-", "SUR-" + zone). A missing record is a fatal check.
    Tablas(const std::string& zona, const std::string& fichero, Global2& global);

    float transmitanciaMediaCubierta = 0.5f, transmitanciaMediaSuelos = 0.53f, valorFijo = 0.67f;
    float transmitanciaMediaMurosNorte = 0.94f, transmitanciaHuecosNorte = 0;
    float factorSolarLucernarios = 0.32f, transmitanciaLucernarios = 0.5f;
    int porcentajeHuecosMaximo = 100, porcentajeHuecosNorte = 100;
    std::array<std::array<Fila, 4>, 3> transmitanciaHuecos{};   // north, east/west, SE/SW
    std::array<std::array<Fila, 3>, 4> factorSolarHuecos{};     // north, east/west, SE/SW, south; low, medium, high
    float maximaMedianeras = 1.0f, maximaMuros = 0.74f, maximaSuelos = 0.62f, maximaCubiertas = 0.46f;
    float maximaHuecos = 3.1f, permeabilidadMaxima = 27.0f;
    std::array<float, 3> fRsiMinimo{0.64f, 0.78f, 0.9f};   // hygrometry classes 3, 4, 5

    // fRsi minimum of a hygrometry class (3, 4 or 5).
    float dameFRsiMinimo(int clase) const { return fRsiMinimo.at(size_t(clase - 3)); }
};

}  // namespace holva
