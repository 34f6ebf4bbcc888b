/*
 * Lays out a page with a chart and the controls that choose what it shows: month, place, type,
 * visible series and the peak month. Changes of series, type or place end in aplicar, while a new
 * month is passed on through the cambioMes signal. The peak box picks the month itself and locks
 * the month buttons while it is ticked.
 */
#include "PaginaCargasDia.h"

#include "GrupoRadio.h"
#include "VistaGrafico.h"
#include "platform/qt/TextoQt.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QListWidget>

PaginaCargasDia::PaginaCargasDia(const std::vector<const char*>& tipos, const std::vector<const char*>& filas,
                                 int mesMaximo, QWidget* padre)
    : QWidget(padre), mesMaximo_(mesMaximo) {
    grafico = new VistaGrafico(this);
    rgMes = new GrupoRadio("", {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sept", "Oct", "Nov", "Dic"},
                           12, this);
    rgSitio = new GrupoRadio("", {"Local", "Ventilaci\xF3n", "Total(Bateria)"}, 1, this);
    rgTipo = new GrupoRadio("", tipos, 1, this);
    cbSeries = new QListWidget(this);
    for (const char* titulo : filas) {
        auto* fila = new QListWidgetItem(aUnicode(titulo), cbSeries);
        fila->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        // The rows are ticked before itemChanged is connected, so building the list does not
        // trigger aplicar.
        fila->setCheckState(Qt::Checked);
    }
    cbMaximo = new QCheckBox(aUnicode("Mostrar M\xE1ximo"), this);
    auto* disposicion = new QGridLayout(this);
    disposicion->addWidget(rgMes, 0, 0, 1, 2);
    // The chart spans rows 1 to 5 beside the controls, which use rows 1 to 4 of the second column;
    // row 5 there is left for ponUltimaFila.
    disposicion->addWidget(grafico, 1, 0, 5, 1);
    disposicion->addWidget(rgSitio, 1, 1);
    disposicion->addWidget(rgTipo, 2, 1);
    disposicion->addWidget(cbSeries, 3, 1);
    disposicion->addWidget(cbMaximo, 4, 1);
    disposicion->setColumnStretch(0, 1);
    cbSeries->setMaximumWidth(200);
    connect(rgMes, &GrupoRadio::clicado, this, &PaginaCargasDia::cambioMes);
    connect(cbSeries, &QListWidget::itemChanged, this, &PaginaCargasDia::cbSeriesClick);
    connect(rgTipo, &GrupoRadio::clicado, this, &PaginaCargasDia::cbSeriesClick);
    connect(rgSitio, &GrupoRadio::clicado, this, &PaginaCargasDia::rgSitioClick);
    connect(cbMaximo, &QCheckBox::clicked, this, &PaginaCargasDia::cbMaximoClick);
}

void PaginaCargasDia::ponUltimaFila(QWidget* control) {
    // The cast holds because the constructor installs a QGridLayout; replacing the layout type
    // would break it.
    static_cast<QGridLayout*>(layout())->addWidget(control, 5, 1);
}

// fila must be the position of an existing row, since item() returns null for any other and the
// result is used unchecked.
bool PaginaCargasDia::filaMarcada(int fila) const { return cbSeries->item(fila)->checkState() == Qt::Checked; }

int PaginaCargasDia::mes() const { return rgMes->indice(); }

void PaginaCargasDia::ponMes(int mes) { rgMes->ponIndice(mes); }

void PaginaCargasDia::cbSeriesClick() { aplicar(); }

// Type and series can only be chosen for the first place, "Local"; for the other two the controls
// are greyed out but keep their state.
void PaginaCargasDia::rgSitioClick() {
    const bool local = rgSitio->indice() == 0;
    rgTipo->setEnabled(local);
    cbSeries->setEnabled(local);
    aplicar();
}

// Ticked: the month of the peak, the days refilled and the month radio locked.
void PaginaCargasDia::cbMaximoClick() {
    if (cbMaximo->isChecked()) {
        // A negative mesMaximo_ means there is no month to jump to, and the current one stays.
        if (mesMaximo_ >= 0)
            ponMes(mesMaximo_);
        // ponMes sends no clicado, so the change has to be announced here.
        emit cambioMes();
    }
    // Unticking unlocks the months but stays on the peak month and sends no signal.
    rgMes->setEnabled(!cbMaximo->isChecked());
}
