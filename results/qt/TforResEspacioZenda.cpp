/*
 * Builds a two-tab form, concepts and components, and fills it from the balance of one space
 * result. The result is kept by pointer after filling, because the export button later writes its
 * text from it, so olvidarResultados has to run before that result is destroyed. The export also
 * depends on a selection test supplied from outside: until one is set, a click does nothing.
 */
#include "TforResEspacioZenda.h"

#include "RejillaBalance.h"
#include "TablaResultados.h"
#include "platform/qt/LanzadorFicheros.h"
#include "platform/qt/TextoQt.h"
#include "results/ResEdificio.h"
#include "results/ResultadosZenda.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

TforResEspacioZenda::TforResEspacioZenda(const Directorios& directorios, QWidget* padre)
    : TforResEspacioZenda(directorios, false, padre) {}

TforResEspacioZenda::TforResEspacioZenda(const Directorios& directorios, bool chile, QWidget* padre)
    : QWidget(padre), directorios_(directorios), bandas_(!chile),
      abrir_([](const std::string& ruta) { ejecutarFichero("notepad.exe", ruta, "", SW_SHOW); }) {
    setWindowTitle(aUnicode("Resultados de Espacios"));
    paginas = new QTabWidget(this);
    auto* conceptos = new QWidget(paginas);
    sgConceptos = crearRejillaConceptos(conceptos);
    QHBoxLayout* filaTotal = crearFilaTotales(conceptos, totales);
    auto* dc = new QVBoxLayout(conceptos);
    dc->addWidget(new QLabel(aUnicode("kWh/m\xB2       Calefacci\xF3n / Refrigeraci\xF3n"), conceptos));
    dc->addWidget(sgConceptos);
    dc->addLayout(filaTotal);
    btnExportar = new QPushButton(aUnicode("Exportar a archivo"), this);
    // Adding the button to this layout moves it from the form into the concepts page, so it shows
    // on that tab only. Otherwise it is placed below the tabs once the form's own layout exists.
    if (chile)
        dc->addWidget(btnExportar, 0, Qt::AlignLeft);
    dc->addStretch(1);
    paginas->addTab(conceptos, aUnicode("Conceptos  "));
    auto* componentes = new QWidget(paginas);
    sgComponentes = crearRejillaBalance(0, componentes);
    auto* dm = new QVBoxLayout(componentes);
    dm->addWidget(sgComponentes);
    dm->addStretch(1);
    paginas->addTab(componentes, aUnicode("Componentes  "));
    connect(btnExportar, &QPushButton::clicked, this, &TforResEspacioZenda::btnExportarClick);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(paginas, 1);
    if (!chile)
        disposicion->addWidget(btnExportar, 0, Qt::AlignLeft);
}

void TforResEspacioZenda::mostrarEnFormulario(ResEspacioZenda& espacio) {
    resultado_ = &espacio;
    setWindowTitle(aUnicode("Resultados del espacio - " + espacio.dameNombre()));
    const BalanceEspacio& b = espacio.dameBalance();
    vaciarCeldas(*sgConceptos);
    // Concepts 0 to 7 fill the grid rows and concept 8, the total, goes to the six labels under
    // the grid, so the balance must hold at least nine.
    for (int i = 0; i < 8; ++i)
        rellenarFilaBalance(*sgConceptos, i, b.conceptos[static_cast<std::size_t>(i)]);
    if (bandas_)
        pintarBandas(*sgConceptos);
    for (int c = 0; c < 6; ++c)
        totales[c]->setText(textoRegional(formatoFijo(b.conceptos[8].valores[static_cast<std::size_t>(c)], 2)));
    mostrarComponentesBalance(*sgComponentes, b.componentes, bandas_);
}

// Only while the selected tree node carries this form and a space is held.
void TforResEspacioZenda::btnExportarClick() {
    if (!resultado_ || !seleccionado_ || !seleccionado_())
        return;
    const std::string ruta = resultado_->exportarTexto(directorios_);
    // An empty path leaves nothing to open. With an empty opener the text is still exported, just
    // not shown.
    if (!ruta.empty() && abrir_)
        abrir_(ruta);
}
