/*
 * Shows a building's results: yearly and monthly demand, a table of its spaces and the design-day
 * charts of its group. The constructor builds the pages without data; mostrarEnFormulario fills
 * them and keeps a pointer to the building's group. From then on the radios of the day pages go
 * back to that group: rgMaximoClick sets how the peaks are joined, ponMesesMaximos moves the
 * months and mostrarDias redraws both days. The pointer is not owned here, so the building must
 * outlive its use by the form.
 */
#include "TforResEdificio.h"

#include "GrupoRadio.h"
#include "PaginaPuntaEdificio.h"
#include "TablaResultados.h"
#include "VistaGrafico.h"
#include "platform/qt/TextoQt.h"
#include "reports/graficos/InformeResultados.h"
#include "results/ResEdificio.h"
#include "results/UnionResEspacio.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Seven rows take 7 × 25 = 175 pixels without a bar; from the eighth on the grid stays at 200 and
// scrolls.
constexpr int filasSinBarra = 7;
constexpr int altoFila = 25;
constexpr int altoMaximo = 200;

QLabel* etiqueta(const char* texto, QWidget* padre) { return new QLabel(aUnicode(texto), padre); }

}  // namespace

TforResEdificio::TforResEdificio(QWidget* padre) : QWidget(padre) {
    setWindowTitle(aUnicode("Resultados Edificio"));
    PageControl1 = new QTabWidget(this);
    // Must exist before crearGlobal and crearEspacios run, since both make it the parent of their
    // page.
    pcDemanda = new QTabWidget(PageControl1);
    pcDemanda->addTab(crearGlobal(), aUnicode("Global  "));
    pcDemanda->addTab(crearEspacios(), aUnicode("Nivel de espacios "));
    PageControl1->addTab(pcDemanda, aUnicode("Demanda"));
    PageControl1->addTab(crearPuntas(), aUnicode("Carga Punta a T Var."));
    tsPuntaCte = new QWidget(PageControl1);
    PageControl1->addTab(tsPuntaCte, aUnicode("Cargar Punta a T Cte."));
    // Tabs are hidden by index, so the order of the addTab calls counts: 0 is the demand, 1 and 2
    // the peak pages. Page 1 is built and filled even while hidden.
    PageControl1->setTabVisible(1, false);
    PageControl1->setTabVisible(2, false);
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(PageControl1);
}

// The peak pages: heating and cooling days of the group of all spaces.
QWidget* TforResEdificio::crearPuntas() {
    tsPunta = new QWidget(PageControl1);
    pcPunta = new QTabWidget(tsPunta);
    paginaCal = new PaginaPuntaEdificio(pcPunta);
    paginaCal->grafico->ponTituloImagen("Carga Punta Cal.");
    paginaRef = new PaginaPuntaEdificio(pcPunta);
    paginaRef->grafico->ponTituloImagen("Carga Punta Ref.");
    pcPunta->addTab(paginaCal, aUnicode("Calefacci\xF3n"));
    pcPunta->addTab(paginaRef, aUnicode("Refrigeraci\xF3n"));
    pcPunta->setVisible(false);
    // Both pages share the handlers: a new month on either redraws the two days, and the maximum
    // chosen on one is copied to the other.
    for (PaginaPuntaEdificio* p : {paginaCal, paginaRef}) {
        connect(p, &PaginaPuntaEdificio::cambioMes, this, &TforResEdificio::mostrarDias);
        connect(p->rgMaximo, &GrupoRadio::clicado, this, &TforResEdificio::rgMaximoClick);
    }
    auto* disposicion = new QVBoxLayout(tsPunta);
    disposicion->addWidget(pcPunta);
    return tsPunta;
}

QWidget* TforResEdificio::crearGlobal() {
    auto* pagina = new QWidget(pcDemanda);
    edCalObj = crearCaja(pagina, false);
    edCalRef = crearCaja(pagina, false);
    chartGraficoCal = new VistaGrafico(pagina);
    chartGraficoCal->ponTituloImagen("Demanda Anual Cal.");
    chartGrafico = new VistaGrafico(pagina);
    chartGrafico->ponTituloImagen("Demanda Anual Ref.");
    auto* anual = new QGridLayout;
    anual->addWidget(etiqueta("Demanda anual ", pagina), 0, 0);
    anual->addWidget(etiqueta("Calefacci\xF3n", pagina), 0, 1);
    anual->addWidget(edCalObj, 0, 2);
    anual->addWidget(etiqueta("Refrigeraci\xF3n", pagina), 0, 3);
    anual->addWidget(edCalRef, 0, 4);
    anual->addWidget(etiqueta("(kWh/m\xB2 Edificio)", pagina), 0, 5);
    anual->setColumnStretch(6, 1);
    auto* disposicion = new QVBoxLayout(pagina);
    disposicion->addLayout(anual);
    disposicion->addWidget(etiqueta("Demanda mensual", pagina));
    disposicion->addWidget(chartGraficoCal, 1);
    disposicion->addWidget(chartGrafico, 1);
    return pagina;
}

QWidget* TforResEdificio::crearEspacios() {
    auto* pagina = new QWidget(pcDemanda);
    sgEspacios = new QTableWidget(0, 7, pagina);
    sgEspacios->setHorizontalHeaderLabels({aUnicode("Espacios"), aUnicode("m\xB2"),
                                           aUnicode("N\xBA espacios iguales"), aUnicode("Calefacci\xF3n"), "",
                                           aUnicode("Refrigeraci\xF3n"), ""});
    sgEspacios->verticalHeader()->hide();
    prepararRejilla(*sgEspacios);
    sgEspacios->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgEspacios->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int anchos[] = {120, 74, 92, 74, 70, 74, 70};
    int total = 0;
    for (int c = 0; c < 7; ++c) {
        // No heading is cut.
        sgEspacios->setColumnWidth(c, std::max(anchos[c], sgEspacios->horizontalHeader()->sectionSizeHint(c)));
        // The width is read back, so a heading wider than its entry in `anchos` counts. With none
        // wider the sum is 574 and the grid 584 pixels.
        total += sgEspacios->columnWidth(c);
    }
    // A fixed width is also what makes ajustarColumnaNombres widen the grid together with its name
    // column.
    sgEspacios->setFixedWidth(total + 10);
    stM2 = new QLabel(pagina);
    stCalefaccion = new QLabel(pagina);
    stRefrigeracion = new QLabel(pagina);
    auto* totales = new QHBoxLayout;
    totales->addWidget(etiqueta("Total:", pagina));
    totales->addWidget(stM2);
    totales->addWidget(stCalefaccion);
    totales->addWidget(stRefrigeracion);
    totales->addWidget(etiqueta("kWh/m\xB2 Edificio)", pagina));
    totales->addStretch(1);
    auto* disposicion = new QVBoxLayout(pagina);
    disposicion->addWidget(etiqueta("(kWh/m\xB2 Espacio)", pagina), 0, Qt::AlignRight);
    disposicion->addWidget(sgEspacios);
    disposicion->addLayout(totales);
    disposicion->addStretch(1);
    return pagina;
}

void TforResEdificio::ponListaImagenes(ListaImagenes* lista) {
    for (VistaGrafico* g : {chartGraficoCal, chartGrafico, paginaCal->grafico, paginaRef->grafico})
        g->ponListaImagenes(lista);
}

void TforResEdificio::mostrarDias() {
    // The month radios work before a building is shown; there is then no group to ask.
    if (!resultadoAgrupacion)
        return;
    // The cooling month goes first and the heating month second. Both are plain ints, so a swap
    // would still compile.
    const CargasDia dia = resultadoAgrupacion->mostrarCargasHorariasEdificio(paginaRef->mes(), paginaCal->mes());
    paginaCal->ponSeries(aSeriesEdificio(dia.calefaccion));
    paginaRef->ponSeries(aSeriesEdificio(dia.refrigeracion));
}

// "Máximo de la suma" has the group search the peaks of its summed loads.
void TforResEdificio::rgMaximoClick(int indice) {
    paginaCal->rgMaximo->ponIndice(indice);
    paginaRef->rgMaximo->ponIndice(indice);
    if (!resultadoAgrupacion)
        return;
    // The type belongs to the group, not to a page, which is why both radios were set alike above.
    // Only index 1 asks for a new search of the peaks.
    resultadoAgrupacion->ponTipoUnion(indice);
    if (indice == 1)
        resultadoAgrupacion->calcularPuntasDiasTipo();
    // Months come first: mostrarDias reads them from the radios, and the other order would draw
    // the days of the old months.
    ponMesesMaximos();
    mostrarDias();
}

// "Mostrar Máximo" ticked: the month radio on the group's yearly peak, locked.
void TforResEdificio::ponMesesMaximos() {
    // resultadoAgrupacion is used below without a test, so a caller must have set it:
    // rgMaximoClick checks it and mostrarEnFormulario assigns it.
    const std::pair<PaginaPuntaEdificio*, Estacion> paginas[] = {{paginaCal, Estacion::calefaccion},
                                                                {paginaRef, Estacion::refrigeracion}};
    for (const auto& [pagina, estacion] : paginas) {
        const int mes = resultadoAgrupacion->damePico(Temperatura::variable, estacion, Criterio::local).mesPuntaAnual;
        // Handed over even when the box is not ticked, so that the page has the month if it is
        // ticked later.
        pagina->ponMesMaximo(mes);
        // A negative month means there is no peak: the radio keeps its month, though a ticked box
        // still locks it.
        if (pagina->cbMaximo->isChecked() && mes >= 0)
            pagina->ponMes(mes);
        pagina->rgMes->setEnabled(!pagina->cbMaximo->isChecked());
    }
}

void TforResEdificio::mostrarEnFormulario(ResEdificio& edificio) {
    setWindowTitle(aUnicode("Resultado Edificio " + edificio.dameNombre()));
    resultadoAgrupacion = &edificio.dameAgrupacionEdificio();
    const BloqueEdificio& b = edificio.dameBloque();
    edCalObj->setText(textoRegional(formatoFijo(b.anualCal, 2)));
    edCalRef->setText(textoRegional(formatoFijo(b.anualRef, 2)));
    chartGraficoCal->mostrar(graficoMensualEdificio(edificio, true));
    chartGrafico->mostrar(graficoMensualEdificio(edificio, false));
    mostrarTablaEspacios(edificio);
    // The radios take the type the group already has; no new search of the peaks is asked for
    // here.
    paginaCal->rgMaximo->ponIndice(resultadoAgrupacion->dameTipoUnion());
    paginaRef->rgMaximo->ponIndice(resultadoAgrupacion->dameTipoUnion());
    ponMesesMaximos();
    mostrarDias();
    // The building's group titles the form.
    setWindowTitle(aUnicode("Resultados del Edificio"));
}

void TforResEdificio::mostrarTablaEspacios(const ResEdificio& edificio) {
    const BloqueEdificio& b = edificio.dameBloque();
    sgEspacios->clearContents();
    // Rows follow numEspacios and not filas.size(), since the last entry of `filas` supplies the
    // totals below. `filas` must hold at least numEspacios entries.
    dimensionarTabla(*sgEspacios, b.numEspacios, altoFila, filasSinBarra, altoMaximo);
    for (int i = 0; i < b.numEspacios; ++i) {
        const FilaEspacio& f = b.filas[static_cast<std::size_t>(i)];
        ponerCelda(*sgEspacios, i, 0, f.nombre);
        ponerCelda(*sgEspacios, i, 1, formatoFijo(f.area, 2));
        ponerCelda(*sgEspacios, i, 2, std::to_string(f.multiplicador));
        // Columns 4 and 6 get no text; pintarBandas gives them empty items, so the bands run the
        // full width.
        ponerCelda(*sgEspacios, i, 3, formatoFijo(f.calefaccion, 2));
        ponerCelda(*sgEspacios, i, 5, formatoFijo(f.refrigeracion, 2));
        ajustarColumnaNombres(*sgEspacios, f.nombre);
    }
    pintarBandas(*sgEspacios);
    // back() must not be called on an empty vector, so without entries the total labels are left
    // blank.
    const bool conTotal = !b.filas.empty();
    stM2->setText(conTotal ? textoRegional(formatoFijo(b.filas.back().area, 2)) : QString());
    stCalefaccion->setText(conTotal ? textoRegional(formatoFijo(b.filas.back().calefaccion, 2)) : QString());
    stRefrigeracion->setText(conTotal ? textoRegional(formatoFijo(b.filas.back().refrigeracion, 2)) : QString());
}
