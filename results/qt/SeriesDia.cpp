/*
 * Chooses and charts the hourly series of the design-day pages, once for a space and once for the
 * building. A series index is kind × rows per kind + row, and flags, titles, colours and data all
 * use it, so they must keep one order. The seriesVisibles functions turn the state of the controls
 * into flags, and the chart functions add the flagged series in index order over 24 hours.
 */
#include "SeriesDia.h"

#include <string>

VisiblesDia seriesVisibles(Sitio sitio, int tipo, const std::array<bool, filasConceptos>& marcadas) {
    VisiblesDia visibles{};
    // Away from the local site the chosen kind and the ticks are ignored: one row is shown in its
    // three kinds at once.
    if (sitio != Sitio::local) {
        const int fila = sitio == Sitio::ventilacion ? kFilaVentilacion : kFilaBateria;
        for (int k = 0; k < 3; ++k)
            visibles[static_cast<std::size_t>(indiceSerie(k, fila))] = true;
        return visibles;
    }
    // Only series of the chosen kind are set here; with no row ticked the result has none and the
    // chart stays without lines.
    for (int r = 0; r < filasConceptos; ++r)
        if (marcadas[static_cast<std::size_t>(r)])
            visibles[static_cast<std::size_t>(indiceSerie(tipo, r))] = true;
    return visibles;
}

ColorSerie colorSerie(int serie) {
    static const ColorSerie filas[filasConceptos] = {
        {255, 0, 0},     {0, 0, 128},     {0, 128, 0},     {166, 202, 240}, {136, 231, 251},
        {192, 220, 192}, {242, 247, 89},  {230, 192, 106}, {241, 165, 88},  {255, 128, 128},
        {254, 65, 10},   {217, 135, 248}, {179, 233, 169}, {255, 255, 255}, {128, 128, 0},
        {128, 64, 0}};
    // Rows past the check list appear in three kinds together, so their colour follows the kind.
    // The listed rows can share one colour among kinds, because only one kind of them is shown at
    // a time.
    static const ColorSerie porTipo[3] = {{0, 0, 255}, {255, 0, 0}, {0, 128, 0}};
    const int fila = serie % kFilasSerie;
    return fila < filasConceptos ? filas[fila] : porTipo[serie / kFilasSerie];
}

Grafico graficoDia(const SeriesCargas& series, const VisiblesDia& visibles, double minimo,
                   double maximo) {
    Grafico g("", Grafico::Tipo::lineas);
    ListaTextos horas;
    for (int h = 0; h < 24; ++h)
        horas.push_back(std::to_string(h));
    g.ponCategorias(horas);
    for (int s = 0; s < static_cast<int>(visibles.size()); ++s) {
        if (!visibles[static_cast<std::size_t>(s)])
            continue;
        const ColorSerie c = colorSerie(s);
        const auto& v = series[static_cast<std::size_t>(s)];
        g.anadirSerie({tituloSerie(s), std::vector<double>(v.begin(), v.end()), c.rojo, c.verde, c.azul});
    }
    // The limits come from the caller and not from the visible series, so the scale holds still
    // while rows are ticked and unticked.
    g.ponRangoY(minimo, maximo);
    return g;
}

VisiblesEdificio seriesVisiblesEdificio(Sitio sitio, int tipo, const std::array<bool, filasEdificio>& marcadas) {
    VisiblesEdificio visibles{};
    if (sitio != Sitio::local) {
        // Of the 17 rows, ventilation is row 15 and sets series 15, 32 and 49; the coil is row 16
        // and sets 16, 33 and 50.
        const int fila = sitio == Sitio::ventilacion ? filasEdificio : filasEdificio + 1;
        for (int k = 0; k < 3; ++k)
            visibles[static_cast<std::size_t>(kFilasSerieEdificio * k + fila)] = true;
        return visibles;
    }
    for (int r = 0; r < filasEdificio; ++r)
        if (marcadas[static_cast<std::size_t>(r)])
            visibles[static_cast<std::size_t>(kFilasSerieEdificio * tipo + r)] = true;
    return visibles;
}

const char* tituloSerieEdificio(int serie) {
    static const char* const comunes[filasEdificio] = {
        "Total", "Cond. Muros", "Cond. Cubiertas", "Cond. Suelos", "Cond. Ventanas", "Total Conducci\xF3n",
        "Rad. Ventanas", "Infiltraci\xF3n", "Total Cargas Externas", "Ocupantes", "Iluminaci\xF3n", "Equipos",
        "Total Cargas Internas", "Puentes T\xE9rmicos", "Almacenamiento"};
    static const char* const finales[3][2] = {{"Ventilaci\xF3n Sensible", "Bater\xED" "a Sensible"},
                                              {"Ventilaci\xF3n Latente", "Bater\xED" "a Latente"},
                                              {"Ventilaci\xF3n Total", "Bater\xED" "a Total"}};
    if (serie < 0 || serie >= 3 * kFilasSerieEdificio)
        return "";
    // Series 33 gives row 33 % 17 = 16 and kind 33 / 17 = 1, hence finales[1][1], the latent coil
    // title.
    const int fila = serie % kFilasSerieEdificio;
    return fila < filasEdificio ? comunes[fila] : finales[serie / kFilasSerieEdificio][fila - filasEdificio];
}

// Unlike the title lookup this has no range test: `serie` must lie between 0 and 50, as it does in
// the loop of graficoDiaEdificio.
ColorSerie colorSerieEdificio(int serie) {
    static const ColorSerie filas[filasEdificio] = {
        {255, 0, 0},     {0, 0, 128},    {166, 202, 240}, {136, 231, 251}, {192, 220, 192},
        {242, 247, 89},  {230, 192, 106}, {241, 165, 88}, {255, 128, 128}, {254, 65, 10},
        {217, 135, 248}, {179, 233, 169}, {255, 255, 255}, {128, 128, 0},  {128, 64, 0}};
    static const ColorSerie porTipo[3] = {{255, 0, 0}, {0, 0, 255}, {0, 128, 0}};
    const int fila = serie % kFilasSerieEdificio;
    return fila < filasEdificio ? filas[fila] : porTipo[serie / kFilasSerieEdificio];
}

Grafico graficoDiaEdificio(const SeriesEdificio& series, const VisiblesEdificio& visibles) {
    Grafico g("", Grafico::Tipo::lineas);
    ListaTextos horas;
    for (int h = 0; h < 24; ++h)
        horas.push_back(std::to_string(h));
    g.ponCategorias(horas);
    for (int s = 0; s < static_cast<int>(visibles.size()); ++s) {
        if (!visibles[static_cast<std::size_t>(s)])
            continue;
        const ColorSerie c = colorSerieEdificio(s);
        const auto& v = series[static_cast<std::size_t>(s)];
        g.anadirSerie({tituloSerieEdificio(s), std::vector<double>(v.begin(), v.end()), c.rojo, c.verde, c.azul});
    }
    return g;
}
