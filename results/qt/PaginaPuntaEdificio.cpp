#include "PaginaPuntaEdificio.h"

#include "GrupoRadio.h"
#include "VistaGrafico.h"
#include "platform/qt/TextoQt.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QListWidget>

PaginaPuntaEdificio::PaginaPuntaEdificio(QWidget* padre) : QWidget(padre) {
    grafico = new VistaGrafico(this);
    rgMes = new GrupoRadio("", {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sept", "Oct", "Nov", "Dic"},
                           12, this);
    rgSitio = new GrupoRadio("", {"Local", "Ventilaci\xF3n", "Total(Bateria)"}, 1, this);
    rgTipo = new GrupoRadio("", {"Sensible", "Latente", "Total"}, 1, this);
    // The rows are listed and ticked, so that "Local" shows the chosen kind's series.
    cbSeries = new QListWidget(this);
    for (int r = 0; r < filasEdificio; ++r) {
        auto* fila = new QListWidgetItem(aUnicode(tituloSerieEdificio(r)), cbSeries);
        fila->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        fila->setCheckState(Qt::Checked);
    }
    cbMaximo = new QCheckBox(aUnicode("Mostrar M\xE1ximo"), this);
    rgMaximo = new GrupoRadio("M\xE1ximo", {"Suma de los m\xE1ximos", "M\xE1ximo de la suma"}, 1, this);
    auto* disposicion = new QGridLayout(this);
    disposicion->addWidget(rgMes, 0, 0, 1, 2);
    disposicion->addWidget(grafico, 1, 0, 5, 1);
    disposicion->addWidget(rgSitio, 1, 1);
    disposicion->addWidget(rgTipo, 2, 1);
    disposicion->addWidget(cbSeries, 3, 1);
    disposicion->addWidget(cbMaximo, 4, 1);
    disposicion->addWidget(rgMaximo, 5, 1);
    disposicion->setColumnStretch(0, 1);
    cbSeries->setMaximumWidth(200);
    connect(rgMes, &GrupoRadio::clicado, this, &PaginaPuntaEdificio::cambioMes);
    connect(cbSeries, &QListWidget::itemChanged, this, &PaginaPuntaEdificio::cbSeriesClick);
    connect(rgTipo, &GrupoRadio::clicado, this, &PaginaPuntaEdificio::cbSeriesClick);
    connect(rgSitio, &GrupoRadio::clicado, this, &PaginaPuntaEdificio::rgSitioClick);
    connect(cbMaximo, &QCheckBox::clicked, this, &PaginaPuntaEdificio::cbMaximoClick);
    aplicar();
}

int PaginaPuntaEdificio::mes() const { return rgMes->indice(); }

void PaginaPuntaEdificio::ponMes(int mes) { rgMes->ponIndice(mes); }

void PaginaPuntaEdificio::ponSeries(const SeriesEdificio& series) {
    series_ = series;
    aplicar();
}

void PaginaPuntaEdificio::cbSeriesClick() { aplicar(); }

void PaginaPuntaEdificio::rgSitioClick() {
    const bool local = rgSitio->indice() == 0;
    rgTipo->setEnabled(local);
    cbSeries->setEnabled(local);
    aplicar();
}

// Ticked: the month of the group's peak, both days refilled and the month radio locked.
void PaginaPuntaEdificio::cbMaximoClick() {
    if (cbMaximo->isChecked()) {
        if (mesMaximo_ >= 0)
            ponMes(mesMaximo_);
        emit cambioMes();
    }
    rgMes->setEnabled(!cbMaximo->isChecked());
}

void PaginaPuntaEdificio::aplicar() {
    std::array<bool, filasEdificio> marcadas{};
    for (int r = 0; r < filasEdificio; ++r)
        marcadas[static_cast<std::size_t>(r)] = cbSeries->item(r)->checkState() == Qt::Checked;
    visibles_ = seriesVisiblesEdificio(static_cast<Sitio>(rgSitio->indice()), rgTipo->indice(), marcadas);
    grafico->mostrar(graficoDiaEdificio(series_, visibles_));
}
