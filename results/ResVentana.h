#pragma once

#include <array>
#include <cstdio>
#include <string>

#include "common/Contenedor.h"
#include "results/FicheroCargas.h"

// The results of one window on the winter and summer design days: the solar radiation
// at each step of the shading chain, the gains of glass and frame (W/m²) and the glass
// and outdoor temperatures (°C), hour by hour, from the engine's window file of the
// peak-load run. The winter day is the heating design day of the month of the annual
// heating design day (January), the summer day the cooling design day of the month of
// the annual cooling one (July), each from 0 to 24 h.
class ResVentana : public Contenedor {
public:
    static constexpr int horas = 25;   // points of each day, 0 to 24 h
    static constexpr int series = 16;
    // The day of a month's design days shown: the building has settled by then, and its
    // hour 24 is the first hour of the month's last day, the same design day.
    static constexpr int diaMostrado = kDiasSemanaProyecto - 2;

    explicit ResVentana(const std::string& nombre);

    // Reads a window file, a heading and one row per hour of the run; answers its area
    // (m²). A file that ends before the run does, or a row that is not the hour its place
    // says, throws ErrorResultados saying so, after keeping each day whose rows came before.
    float leerFicheroVentana(std::FILE* f);
    // Whether the last file read held the winter (or the summer) day; else it shows 0.
    bool diaLeido(bool invierno) const { return invierno ? inviernoLeido_ : veranoLeido_; }
    // Hour of the run of the 0 h of the winter and of the summer day shown.
    static constexpr int primeraHoraInvierno =
        horaDeLaCorrida(registroDiaProyecto(true, kMesDisenoCalefaccion, diaMostrado), 0);
    static constexpr int primeraHoraVerano =
        horaDeLaCorrida(registroDiaProyecto(false, kMesDisenoRefrigeracion, diaMostrado), 0);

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
    using Fila = std::array<float, 14>;
    using Dia = std::array<Fila, horas>;

    std::string tipoHueco_;
    std::string nombreMotor_;
    float area_ = 0;
    Dia invierno_{};
    Dia verano_{};
    bool inviernoLeido_ = false, veranoLeido_ = false;
};
