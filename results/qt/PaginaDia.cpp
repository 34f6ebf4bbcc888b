/*
 * Charts the hourly loads of one design day. ponSeries keeps the day's series and axis limits, and
 * aplicar combines them with the site, kind and row controls, so a change of control redraws from
 * the kept data.
 */
#include "PaginaDia.h"

#include "GrupoRadio.h"
#include "VistaGrafico.h"

#include <QListWidget>

namespace {

std::vector<const char*> filasDia() {
    std::vector<const char*> filas;
    for (int r = 0; r < filasConceptos; ++r) filas.push_back(tituloSerie(r));
    return filas;
}

}  // namespace

PaginaDia::PaginaDia(bool refrigeracion, QWidget* padre)
    : PaginaCargasDia(refrigeracion ? std::vector<const char*>{"Sensible", "Latente", "Total"}
                                    : std::vector<const char*>{"Sensible", "Latente"},
                      filasDia(), 0, padre) {
    rgCriterio = new GrupoRadio("Criterio del M\xE1ximo",
                                {"Sensible Local", refrigeracion ? "Total Bater\xED" "a" : "Sensible Bater\xED" "a"}, 1,
                                this);
    ponUltimaFila(rgCriterio);
    connect(rgCriterio, &GrupoRadio::clicado, this, &PaginaDia::rgSitioClick);
    // A virtual call made while the base class is being built would not reach this override, so
    // the first drawing is asked for here.
    aplicar();
}

// An index other than 1 counts as the local criterion.
Criterio PaginaDia::criterio() const { return rgCriterio->indice() == 1 ? Criterio::bateria : Criterio::local; }

void PaginaDia::ponSeries(const SeriesCargas& series, double minimo, double maximo) {
    series_ = series;
    minimo_ = minimo;
    maximo_ = maximo;
    aplicar();
}

void PaginaDia::aplicar() {
    std::array<bool, filasConceptos> marcadas{};
    for (int r = 0; r < filasConceptos; ++r) marcadas[static_cast<std::size_t>(r)] = filaMarcada(r);
    visibles_ = seriesVisibles(static_cast<Sitio>(rgSitio->indice()), rgTipo->indice(), marcadas);
    grafico->mostrar(graficoDia(series_, visibles_, minimo_, maximo_));
}
