#pragma once

#include "reports/graficos/Grafico.h"
#include "results/PuntasCarga.h"

#include <array>

// The hourly series of a design-day chart of the space results form: which of them are
// shown, and the chart of those.

// The site radio of a day page.
enum class Sitio { local = 0, ventilacion = 1, bateria = 2 };
inline constexpr int filasConceptos = kFilaVentilacion;   // rows of the series check list

// "Local": for each ticked row the series of the chosen kind (0 sensible, 1 latent, 2
// total); "Ventilación": only the outdoor-air row of the three kinds; "Total(Bateria)":
// only the coil row.
using VisiblesDia = std::array<bool, 3 * kFilasSerie>;
VisiblesDia seriesVisibles(Sitio sitio, int tipo, const std::array<bool, filasConceptos>& marcadas);

// The chart of the visible series, hours "0" … "23", each in its row's colour, value axis
// from `minimo` to `maximo`.
Grafico graficoDia(const SeriesCargas& series, const VisiblesDia& visibles, double minimo,
                   double maximo);

// Colour of series `serie` (kind × 18 + row).
struct ColorSerie { int rojo, verde, azul; };
ColorSerie colorSerie(int serie);

// The building form's series (three kinds of 17 rows): rows 0 … 14 in the check list,
// row 15 ventilation, row 16 the coil.
inline constexpr int filasEdificio = kFilasSerieEdificio - 2;
using VisiblesEdificio = std::array<bool, 3 * kFilasSerieEdificio>;
VisiblesEdificio seriesVisiblesEdificio(Sitio sitio, int tipo, const std::array<bool, filasEdificio>& marcadas);
const char* tituloSerieEdificio(int serie);
ColorSerie colorSerieEdificio(int serie);
// The chart of the visible series, hours "0" … "23"; the value axis fits the values.
Grafico graficoDiaEdificio(const SeriesEdificio& series, const VisiblesEdificio& visibles);
