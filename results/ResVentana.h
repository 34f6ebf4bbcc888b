#pragma once

#include <array>
#include <cstdio>
#include <string>

#include "common/Contenedor.h"

// The results of one window on the winter and summer design days: the solar radiation
// at each step of the shading chain, the gains of glass and frame (W/m²) and the glass
// and outdoor temperatures (°C), hour by hour, from the engine's window file.
class ResVentana : public Contenedor {
public:
    static constexpr int horas = 25;   // data rows of each day
    static constexpr int series = 16;

    explicit ResVentana(const std::string& nombre);

    // Reads a window file; answers its area (m²). Throws ErrorResultados when the file
    // ends before its rows.
    float leerFicheroVentana(std::FILE* f);

    void ponTipoHueco(const std::string& tipo) { tipoHueco_ = tipo; }
    const std::string& dameTipoHueco() const { return tipoHueco_; }
    // The name the engine wrote in the heading, and the area of that heading.
    const std::string& dameNombreMotor() const { return nombreMotor_; }
    float dameArea() const { return area_; }

    // Point `hora` (0..24) of a chart series, in this order: the six summer radiation
    // series (before the remote obstacles, after them, after the facade obstacles,
    // through the glass, glass gain, frame gain), summer glass temperature, summer
    // outdoor temperature, then the same eight for winter.
    double dameValorSerie(int serie, int hora) const;

private:
    using Dia = std::array<std::array<float, 14>, horas>;
    void leerDia(std::FILE* f, Dia& dia);

    std::string tipoHueco_;
    std::string nombreMotor_;
    float area_ = 0;
    Dia invierno_{};
    Dia verano_{};
};
