#pragma once

#include "reports/graficos/Grafico.h"
#include "results/PuntasCarga.h"

#include <array>

// The hourly series of a design-day chart of the space results form: which of the 48
// are shown, and the chart of those.

// The site radio of a day page.
enum class Sitio { local = 0, ventilacion = 1, bateria = 2 };
inline constexpr int filasConceptos = 14;   // rows of the series check list

// "Local": for each ticked row the series of the chosen kind (0 sensible, 1 latent, 2
// total); "Ventilación": only row 14 of the three kinds; "Total(Bateria)": only row 15.
std::array<bool, 48> seriesVisibles(Sitio sitio, int tipo, const std::array<bool, filasConceptos>& marcadas);

// The chart of the visible series, hours "0" … "23", each in its row's colour, value axis
// from `minimo` to `maximo`.
Grafico graficoDia(const SeriesCargas& series, const std::array<bool, 48>& visibles, double minimo,
                   double maximo);

// Colour of series `serie` (kind × 16 + row).
struct ColorSerie { int rojo, verde, azul; };
ColorSerie colorSerie(int serie);

// The building form's 45 series (three kinds of 15 rows): rows 0 … 12 in the check list,
// row 13 ventilation, row 14 the coil.
inline constexpr int filasEdificio = 13;
std::array<bool, 45> seriesVisiblesEdificio(Sitio sitio, int tipo, const std::array<bool, filasEdificio>& marcadas);
const char* tituloSerieEdificio(int serie);
ColorSerie colorSerieEdificio(int serie);
// The chart of the visible series, hours "0" … "23"; the value axis fits the values.
Grafico graficoDiaEdificio(const SeriesEdificio& series, const std::array<bool, 45>& visibles);
