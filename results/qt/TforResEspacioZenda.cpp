#include "TforResEspacioZenda.h"

#include "TablaResultados.h"
#include "platform/qt/TextoQt.h"
#include "results/ResEdificio.h"
#include "results/ResultadosZenda.h"

#include <QDesktopServices>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int altoFila = 25;
constexpr int filasSinBarra = 8;   // 225 px from 9 components on
constexpr int altoMaximo = 225;

QTableWidget* crearRejilla(int filas, QWidget* padre) {
    auto* t = new QTableWidget(filas, 7, padre);
    t->setHorizontalHeaderLabels({"", aUnicode("Ganancias"), aUnicode("P\xE9rdidas"), aUnicode("Neto"),
                                  aUnicode("Ganancias"), aUnicode("P\xE9rdidas"), aUnicode("Neto")});
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    prepararRejilla(*t);
    t->setColumnWidth(0, 160);
    for (int c = 1; c < 7; ++c)
        t->setColumnWidth(c, 80);
    return t;
}

void rellenarFila(QTableWidget& t, int fila, const FilaBalance& f) {
    ponerCelda(t, fila, 0, f.nombre);
    for (int c = 0; c < 6; ++c)
        ponerCelda(t, fila, c + 1, formatoFijo(f.valores[static_cast<std::size_t>(c)], 2));
    ajustarColumnaNombres(t, f.nombre);
}

}  // namespace

TforResEspacioZenda::TforResEspacioZenda(const Directorios& directorios, QWidget* padre)
    : QWidget(padre), directorios_(directorios),
      abrir_([](const std::string& ruta) { QDesktopServices::openUrl(QUrl::fromLocalFile(aUnicode(ruta))); }) {
    setWindowTitle(aUnicode("Resultados de Espacios"));
    paginas = new QTabWidget(this);
    auto* conceptos = new QWidget(paginas);
    sgConceptos = crearRejilla(8, conceptos);
    sgConceptos->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dimensionarTabla(*sgConceptos, 8, altoFila, 8, 8 * altoFila);
    auto* filaTotal = new QHBoxLayout;
    filaTotal->addWidget(new QLabel(aUnicode("Total:"), conceptos));
    for (auto& t : totales) {
        t = new QLabel(conceptos);
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->setMinimumWidth(70);
        filaTotal->addWidget(t);
    }
    filaTotal->addStretch(1);
    auto* dc = new QVBoxLayout(conceptos);
    dc->addWidget(new QLabel(aUnicode("kWh/m\xB2       Calefacci\xF3n / Refrigeraci\xF3n"), conceptos));
    dc->addWidget(sgConceptos);
    dc->addLayout(filaTotal);
    dc->addStretch(1);
    paginas->addTab(conceptos, aUnicode("Conceptos  "));
    auto* componentes = new QWidget(paginas);
    sgComponentes = crearRejilla(0, componentes);
    auto* dm = new QVBoxLayout(componentes);
    dm->addWidget(sgComponentes);
    dm->addStretch(1);
    paginas->addTab(componentes, aUnicode("Componentes  "));
    btnExportar = new QPushButton(aUnicode("Exportar a archivo"), this);
    connect(btnExportar, &QPushButton::clicked, this, &TforResEspacioZenda::btnExportarClick);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(paginas, 1);
    disposicion->addWidget(btnExportar, 0, Qt::AlignLeft);
}

void TforResEspacioZenda::mostrarEnFormulario(ResEspacioZenda& espacio) {
    resultado_ = &espacio;
    setWindowTitle(aUnicode("Resultados del espacio - " + espacio.dameNombre()));
    const BalanceEspacio& b = espacio.dameBalance();
    vaciarCeldas(*sgConceptos);
    for (int i = 0; i < 8; ++i)
        rellenarFila(*sgConceptos, i, b.conceptos[static_cast<std::size_t>(i)]);
    pintarBandas(*sgConceptos);
    for (int c = 0; c < 6; ++c)
        totales[c]->setText(textoRegional(formatoFijo(b.conceptos[8].valores[static_cast<std::size_t>(c)], 2)));
    sgComponentes->clearContents();
    const int n = static_cast<int>(b.componentes.size());
    dimensionarTabla(*sgComponentes, n, altoFila, filasSinBarra, altoMaximo);
    for (int i = 0; i < n; ++i)
        rellenarFila(*sgComponentes, i, b.componentes[static_cast<std::size_t>(i)]);
    pintarBandas(*sgComponentes);
}

// Only while the selected tree node carries this form and a space is held.
void TforResEspacioZenda::btnExportarClick() {
    if (!resultado_ || !seleccionado_ || !seleccionado_())
        return;
    const std::string ruta = resultado_->exportarTexto(directorios_);
    if (!ruta.empty() && abrir_)
        abrir_(ruta);
}
