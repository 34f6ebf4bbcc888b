#pragma once

#include <array>
#include <functional>
#include <vector>

#include "FicheroCargas.h"

// Breakdown of a peak at its hour, in W: rows "Local", "Ventilación", "Total",
// "Cond. Muros", "Cond. Cubiertas", "Cond. Suelos", "Cond. Ventanas", "Rad. Ventanas",
// "Cargas Internas", "Ventilación", "Infiltración", "Puentes Térmicos",
// "Cond. Muros Int.", "Almacenamiento"; columns sensible, latent, total. Rows 3 to 8
// and 10 to 13 add up to "Local".
using TablaPunta = std::array<std::array<float, 3>, 14>;

// The breakdown rows the peak tables show, in their order: the row of TablaPunta and
// its title (Windows-1252).
struct FilaDesglose {
    int fila;
    const char* titulo;
};
const std::array<FilaDesglose, 11>& filasDesglose();

// The peak of one kind over the design days: the day of each month's peak and the
// yearly peak with its breakdown. -1 marks "no peak" (nothing beat the start value).
struct PicoCarga {
    std::array<int, 12> diaPuntaMes;   // record 0..167 within the space, -1 none
    int diaPuntaAnual = -1;            // record of the yearly peak
    int mesPuntaAnual = -1;            // 0..11
    int diaSemanaPunta = 0;            // 0..6 within the month's design week
    float horaPunta = 0;               // 0..23
    float mesPunta = 0;                // 1..12
    TablaPunta cargasPunta{};

    PicoCarga() { diaPuntaMes.fill(-1); }
};

enum class Temperatura { variable = 0, constante = 1 };
enum class Estacion { calefaccion = 0, refrigeracion = 1 };
// "Local": sensible load of the room; "Batería": load seen by the coil.
enum class Criterio { local = 0, bateria = 1 };

// The eight peak kinds, in the order of every per-kind table: variable local heating and
// cooling, constant local heating and cooling, then the same four for the coil.
using PicosCarga = std::array<PicoCarga, 8>;
constexpr int indicePico(Temperatura t, Estacion e, Criterio c) {
    return static_cast<int>(c) * 4 + static_cast<int>(t) * 2 + static_cast<int>(e);
}

// Criteria of an hour of a record.
float cargaLocal(const RegistroDia& r, int h);                  // s0 - s1
float cargaBateriaCalefaccion(const RegistroDia& r, int h);     // s0 - s1 + s14
float cargaBateriaTotal(const RegistroDia& r, int h);           // s0 + s14 + s15

// The breakdown of a record at an hour.
void llenarTablaPunta(const RegistroDia& r, int hora, TablaPunta& tabla);

// One criterion followed through a pass: the starting values of the yearly tracker, of
// January's tracker and of the later months' trackers.
struct Rastreo {
    float (*carga)(const RegistroDia&, int);
    PicoCarga* pico;
    float inicioAnual;
    float inicioEnero;
    float inicioMes;
};

// One pass over the 84 heating (or cooling) design days: heating peaks are the lowest
// loads, cooling peaks the highest; comparisons are strict, so among equal loads the
// earliest month, day and hour keeps the peak. Hours at which the space's system is off
// for the day's season are passed over. `leerDia` gives record r of the space (a
// day it cannot give is passed over); `alLeer` sees each day read. Every traced kind
// starts afresh.
void buscarPuntas(const std::function<bool(int, RegistroDia&)>& leerDia, Estacion estacion,
                  const std::vector<Rastreo>& rastreos,
                  const std::function<void(const RegistroDia&)>& alLeer = nullptr);

// The hourly chart series of a design day: 18 sensible, 18 latent and 18 total series
// of 24 hours. Rows 0 to 15 of a kind are the room's load and its parts (row 0 "Total"
// is the sum of rows 9 "Total Cargas Externas", 13 "Total Cargas Internas" and 15
// "Almacenamiento"), row 16 the outdoor air and row 17 the coil.
inline constexpr int kFilasSerie = 18;
inline constexpr int kFilaVentilacion = 16;
inline constexpr int kFilaBateria = 17;
constexpr int indiceSerie(int tipo, int fila) { return kFilasSerie * tipo + fila; }
using SerieHoras = std::array<double, 24>;
using SeriesCargas = std::array<SerieHoras, 3 * kFilasSerie>;

// Adds a record's contribution to the series (a group sums its members this way).
void anadirContribucion(const RegistroDia& r, SeriesCargas& series);

// Titles of the series, as the charts show them.
const char* tituloSerie(int serie);

// The lowest and highest value of all the series of a day, for a chart's value axis.
struct RangoSeries {
    double minimo = 0;
    double maximo = 0;
};
RangoSeries rangoSeries(const SeriesCargas& series);
// A chart's value axis over those: 5 % beyond the lowest and the highest value, never
// narrower than 2 W.
RangoSeries ejeCargas(const SeriesCargas& series);

// The building form's series (three groups of 17): its walls are one series, "Cond.
// Muros", the sum of the exterior and interior walls; the other rows as above.
inline constexpr int kFilasSerieEdificio = kFilasSerie - 1;
using SeriesEdificio = std::array<SerieHoras, 3 * kFilasSerieEdificio>;
SeriesEdificio aSeriesEdificio(const SeriesCargas& series);

// A design day on the peak pages: heating and cooling series and the four temperature
// curves (room in winter and summer, outdoors in winter and summer).
struct CargasDia {
    SeriesCargas calefaccion{};
    SeriesCargas refrigeracion{};
    std::array<SerieHoras, 4> temperaturas{};
};
