#include "PaginaDia.h"

#include "GrupoRadio.h"
#include "VistaGrafico.h"
#include "platform/qt/TextoQt.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QListWidget>

PaginaDia::PaginaDia(bool refrigeracion, QWidget* padre) : QWidget(padre) {
    grafico = new VistaGrafico(this);
    rgMes = new GrupoRadio("", {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sept", "Oct", "Nov", "Dic"},
                           12, this);
    rgSitio = new GrupoRadio("", {"Local", "Ventilaci\xF3n", "Total(Bateria)"}, 1, this);
    rgTipo = refrigeracion ? new GrupoRadio("", {"Sensible", "Latente", "Total"}, 1, this)
                           : new GrupoRadio("", {"Sensible", "Latente"}, 1, this);
    rgCriterio = new GrupoRadio("Criterio del M\xE1ximo",
                                {"Sensible Local", refrigeracion ? "Total Bater\xED" "a" : "Sensible Bater\xED" "a"}, 1,
                                this);
    cbSeries = new QListWidget(this);
    for (int r = 0; r < filasConceptos; ++r) {
        auto* fila = new QListWidgetItem(aUnicode(tituloSerie(r)), cbSeries);
        fila->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        fila->setCheckState(Qt::Checked);
    }
    cbMaximo = new QCheckBox(aUnicode("Mostrar M\xE1ximo"), this);
    auto* disposicion = new QGridLayout(this);
    disposicion->addWidget(rgMes, 0, 0, 1, 2);
    disposicion->addWidget(grafico, 1, 0, 5, 1);
    disposicion->addWidget(rgSitio, 1, 1);
    disposicion->addWidget(rgTipo, 2, 1);
    disposicion->addWidget(cbSeries, 3, 1);
    disposicion->addWidget(cbMaximo, 4, 1);
    disposicion->addWidget(rgCriterio, 5, 1);
    disposicion->setColumnStretch(0, 1);
    cbSeries->setMaximumWidth(200);
    connect(rgMes, &GrupoRadio::clicado, this, &PaginaDia::cambioMes);
    connect(cbSeries, &QListWidget::itemChanged, this, &PaginaDia::cbSeriesClick);
    connect(rgTipo, &GrupoRadio::clicado, this, &PaginaDia::cbSeriesClick);
    connect(rgSitio, &GrupoRadio::clicado, this, &PaginaDia::rgSitioClick);
    connect(rgCriterio, &GrupoRadio::clicado, this, &PaginaDia::rgSitioClick);
    connect(cbMaximo, &QCheckBox::clicked, this, &PaginaDia::cbMaximoClick);
    aplicar();
}

int PaginaDia::mes() const { return rgMes->indice(); }

void PaginaDia::ponMes(int mes) { rgMes->ponIndice(mes); }

Criterio PaginaDia::criterio() const { return rgCriterio->indice() == 1 ? Criterio::bateria : Criterio::local; }

void PaginaDia::ponSeries(const SeriesCargas& series, double minimo, double maximo) {
    series_ = series;
    minimo_ = minimo;
    maximo_ = maximo;
    aplicar();
}

void PaginaDia::cbSeriesClick() { aplicar(); }

void PaginaDia::rgSitioClick() {
    const bool local = rgSitio->indice() == 0;
    rgTipo->setEnabled(local);
    cbSeries->setEnabled(local);
    aplicar();
}

// Ticked: the month of the peak, the day refilled and the month radio locked.
void PaginaDia::cbMaximoClick() {
    if (cbMaximo->isChecked()) {
        if (mesMaximo_ >= 0)
            ponMes(mesMaximo_);
        emit cambioMes();
    }
    rgMes->setEnabled(!cbMaximo->isChecked());
}

void PaginaDia::aplicar() {
    std::array<bool, filasConceptos> marcadas{};
    for (int r = 0; r < filasConceptos; ++r)
        marcadas[static_cast<std::size_t>(r)] = cbSeries->item(r)->checkState() == Qt::Checked;
    visibles_ = seriesVisibles(static_cast<Sitio>(rgSitio->indice()), rgTipo->indice(), marcadas);
    grafico->mostrar(graficoDia(series_, visibles_, minimo_, maximo_));
}
