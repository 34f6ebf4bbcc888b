/*
 * Charts one design day of the whole building. ponSeries keeps the series and aplicar filters them
 * by site, kind and ticked rows before drawing; rgMaximo is only placed here, and its choice does
 * not enter the drawing.
 */
#include "PaginaPuntaEdificio.h"

#include "GrupoRadio.h"
#include "VistaGrafico.h"

namespace {

// The rows are listed and ticked, so that "Local" shows the chosen kind's series.
std::vector<const char*> filasEdificioDia() {
    std::vector<const char*> filas;
    for (int r = 0; r < filasEdificio; ++r) filas.push_back(tituloSerieEdificio(r));
    return filas;
}

}  // namespace

PaginaPuntaEdificio::PaginaPuntaEdificio(QWidget* padre)
    : PaginaCargasDia({"Sensible", "Latente", "Total"}, filasEdificioDia(), -1, padre) {
    rgMaximo = new GrupoRadio("M\xE1ximo", {"Suma de los m\xE1ximos", "M\xE1ximo de la suma"}, 1, this);
    ponUltimaFila(rgMaximo);
    // Draws the value-initialised series_, so that the chart is set up before ponSeries is first
    // called.
    aplicar();
}

void PaginaPuntaEdificio::ponSeries(const SeriesEdificio& series) {
    series_ = series;
    aplicar();
}

void PaginaPuntaEdificio::aplicar() {
    std::array<bool, filasEdificio> marcadas{};
    for (int r = 0; r < filasEdificio; ++r) marcadas[static_cast<std::size_t>(r)] = filaMarcada(r);
    visibles_ = seriesVisiblesEdificio(static_cast<Sitio>(rgSitio->indice()), rgTipo->indice(), marcadas);
    grafico->mostrar(graficoDiaEdificio(series_, visibles_));
}
