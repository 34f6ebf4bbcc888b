#include "TforResEspacio.h"

#include "GrupoRadio.h"
#include "PaginaDia.h"
#include "PaginaMaximos.h"
#include "RejillaBalance.h"
#include "TablaResultados.h"
#include "VistaGrafico.h"
#include "platform/qt/TextoQt.h"
#include "results/MaxMin.h"
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/UnionResEspacio.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const ListaTextos meses = {"Ene", "Feb", "Mar", "Abr", "May", "Jun", "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};

// Concept colours by row: blue, red, green, fuchsia, aqua, yellow, purple, maroon.
const int coloresConceptos[8][3] = {{0, 0, 255},   {255, 0, 0},   {0, 128, 0},   {255, 0, 255},
                                    {0, 255, 255}, {255, 255, 0}, {128, 0, 128}, {128, 0, 0}};

// Heading over a grid: "Calefacción" and "Refrigeración" over their three columns.
QWidget* cabeceraEstaciones(QWidget* padre) {
    auto* w = new QWidget(padre);
    auto* d = new QHBoxLayout(w);
    d->addWidget(new QLabel(aUnicode("kWh/m\xB2"), w));
    d->addWidget(new QLabel(aUnicode("Calefacci\xF3n"), w), 0, Qt::AlignCenter);
    d->addWidget(new QLabel(aUnicode("Refrigeraci\xF3n"), w), 0, Qt::AlignCenter);
    return w;
}

Grafico graficoMes(const char* serie, const std::array<float, 12>& valores, float factor, int r, int g, int b,
                   double minimo, double maximo) {
    Grafico grafico("", Grafico::Tipo::barras);
    grafico.ponCategorias(meses);
    std::vector<double> v;
    for (float x : valores)
        v.push_back(static_cast<double>(x) * factor);
    grafico.anadirSerie({serie, v, r, g, b});
    grafico.ponRangoY(minimo, maximo);
    return grafico;
}

}  // namespace

TforResEspacio::TforResEspacio(QWidget* padre) : QWidget(padre) {
    setWindowTitle(aUnicode("Resultados de Espacios"));
    PageControl1 = new QTabWidget(this);
    PageControl1->addTab(crearDemanda(), aUnicode("Demanda"));
    PageControl1->addTab(crearPuntas(0), aUnicode("Carga Punta a T Var."));
    PageControl1->addTab(crearPuntas(1), aUnicode("Carga Punta a T Cte."));
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(PageControl1);
}

QWidget* TforResEspacio::crearDemanda() {
    pcDemanda = new QTabWidget(PageControl1);
    auto* mensuales = new QWidget(pcDemanda);
    ChartCal = new VistaGrafico(mensuales);
    ChartRef = new VistaGrafico(mensuales);
    Label4 = new QLabel(aUnicode("Demanda mensual ( KWh/m\xB2)"), mensuales);
    rgUnidades = new GrupoRadio("Unidades", {"Kwh/m\xB2", "Kwh"}, 1, mensuales);
    connect(rgUnidades, &GrupoRadio::clicado, this, &TforResEspacio::rgUnidadesClick);
    connect(ChartRef, &VistaGrafico::dobleClic, this, [this] {
        ChartRef->AadiraListadeImgenes1Click();
        emit mostrarListaImagenes();
    });
    auto* dm = new QGridLayout(mensuales);
    dm->addWidget(Label4, 0, 0);
    dm->addWidget(ChartCal, 1, 0);
    dm->addWidget(ChartRef, 2, 0);
    dm->addWidget(rgUnidades, 1, 1, Qt::AlignTop);
    pcDemanda->addTab(mensuales, aUnicode("Mensuales"));

    auto* grafico = new QWidget(pcDemanda);
    CheckConceptos = new QListWidget(grafico);
    CheckConceptos->setMaximumWidth(200);
    connect(CheckConceptos, &QListWidget::itemChanged, this, &TforResEspacio::CheckConceptosClick);
    chartGrafico = new VistaGrafico(grafico);
    auto* dg = new QHBoxLayout(grafico);
    dg->addWidget(CheckConceptos);
    dg->addWidget(chartGrafico, 1);
    pcDemanda->addTab(grafico, aUnicode("Conceptos Gr\xE1" "fico"));

    auto* tabla = new QWidget(pcDemanda);
    sgConceptos = crearRejillaConceptos(tabla);
    QHBoxLayout* filaTotal = crearFilaTotales(tabla, totales);
    auto* dt = new QVBoxLayout(tabla);
    dt->addWidget(cabeceraEstaciones(tabla));
    dt->addWidget(sgConceptos);
    dt->addLayout(filaTotal);
    dt->addStretch(1);
    pcDemanda->addTab(tabla, aUnicode("Conceptos  Tabla"));

    auto* componentes = new QWidget(pcDemanda);
    sgComponentes = crearRejillaBalance(0, componentes);
    auto* dc = new QVBoxLayout(componentes);
    dc->addWidget(cabeceraEstaciones(componentes));
    dc->addWidget(sgComponentes);
    dc->addStretch(1);
    pcDemanda->addTab(componentes, aUnicode("Componentes  "));
    // A page kept with its tab hidden; nothing fills its chart.
    Chart1 = new VistaGrafico(pcDemanda);
    pcDemanda->setTabVisible(pcDemanda->addTab(Chart1, aUnicode("Gr\xE1" "fico 2")), false);
    return pcDemanda;
}

QWidget* TforResEspacio::crearPuntas(int t) {
    auto* paginas = new QTabWidget(PageControl1);
    tsPunta[t] = paginas;
    paginaCal[t] = new PaginaDia(false, paginas);
    paginaRef[t] = new PaginaDia(true, paginas);
    maximosCal[t] = new PaginaMaximos(false, paginas);
    maximosRef[t] = new PaginaMaximos(true, paginas);
    paginas->addTab(paginaCal[t], aUnicode("Calefacci\xF3n"));
    paginas->addTab(paginaRef[t], aUnicode("Refrigeraci\xF3n"));
    paginas->addTab(maximosCal[t], aUnicode("Cargas M\xE1ximas Calefacci\xF3n"));
    paginas->addTab(maximosRef[t], aUnicode("Cargas M\xE1ximas Refrigeraci\xF3n"));
    // The temperature chart: filled with the day, on a page nothing shows.
    ChartTemp1[t] = new VistaGrafico(paginas);
    ChartTemp1[t]->hide();
    const Temperatura temperatura = t == 0 ? Temperatura::variable : Temperatura::constante;
    for (PaginaDia* p : {paginaCal[t], paginaRef[t]})
        connect(p, &PaginaDia::cambioMes, this, [this, temperatura] { mostrarDia(temperatura); });
    return paginas;
}

void TforResEspacio::ponOpciones(bool calPunta, const std::string& rutaTempera) {
    calPunta_ = calPunta;
    rutaTempera_ = rutaTempera;
}

void TforResEspacio::ponListaImagenes(ListaImagenes* lista) {
    for (VistaGrafico* g : {ChartCal, ChartRef, chartGrafico, ChartTemp1[0], ChartTemp1[1]})
        g->ponListaImagenes(lista);
    for (int t = 0; t < 2; ++t)
        for (PaginaDia* p : {paginaCal[t], paginaRef[t]})
            p->grafico->ponListaImagenes(lista);
}

void TforResEspacio::mostrarEnFormulario(ResEspacio& espacio, const MaxMin& maxMin) {
    resultadoEspacio = &espacio;
    esAgrupacion = false;
    maxMin_ = &maxMin;
    setWindowTitle(aUnicode("Resultados del espacio - " + espacio.dameNombre()));
    const BalanceEspacio& b = espacio.dameBalance();
    std::vector<std::array<float, 6>> valores;
    std::vector<std::string> nombres;
    for (const FilaBalance& f : b.conceptos) {
        valores.push_back(f.valores);
        nombres.push_back(f.nombre);
    }
    mostrarConceptos(valores, nombres);
    mostrarComponentes(b.componentes);
    mostrar(espacio.dameNombre(), espacio.dameSuperficie());
}

void TforResEspacio::mostrarEnFormulario(UnionResEspacio& grupo, const MaxMin& maxMin) {
    resultadoAgrupacion = &grupo;
    esAgrupacion = true;
    maxMin_ = &maxMin;
    setWindowTitle(aUnicode("Resultados de la agrupaci\xF3n - " + grupo.dameNombre()));
    std::vector<std::array<float, 6>> valores(9);
    std::vector<std::string> nombres;
    for (int f = 0; f < 9; ++f) {
        nombres.push_back(grupo.dameNombreConcepto(f));
        for (int c = 0; c < 6; ++c)
            valores[static_cast<std::size_t>(f)][static_cast<std::size_t>(c)] = grupo.dameValorConcepto(f, c);
    }
    mostrarConceptos(valores, nombres);
    mostrarComponentes(grupo.listarComponentes());
    mostrar(grupo.dameNombre(), grupo.dameSuperficie());
}

void TforResEspacio::olvidarResultados() {
    resultadoEspacio = nullptr;
    resultadoAgrupacion = nullptr;
    esAgrupacion = false;
    maxMin_ = nullptr;
}

// What a space and a group share once their tables are filled: the monthly charts, the
// months of "Mostrar Máximo" and the day pages.
void TforResEspacio::mostrar(const std::string& titulo, float superficie) {
    nombreResultado = titulo;
    superficie_ = superficie;
    titularImagenes();
    mostrarMensuales();
    for (int t = 0; t < 2; ++t)
        PageControl1->setTabVisible(t + 1, calPunta_);
    if (!calPunta_)
        return;
    for (Temperatura t : {Temperatura::variable, Temperatura::constante}) {
        ponMesesMaximos(t);
        mostrarDia(t);
    }
}

void TforResEspacio::titularImagenes() {
    const std::pair<VistaGrafico*, const char*> titulos[] = {
        {chartGrafico, "Desglose "},
        {ChartTemp1[0], "Temperaturas "},
        {paginaRef[0]->grafico, "C. Ref. Ext. "},
        {paginaCal[0]->grafico, "C. Cal. Ext. "},
        {ChartCal, "D. Cal. "},
        {ChartRef, "D. Ref. "},
        {ChartTemp1[1], "Temperaturas T=cte "},
        {paginaRef[1]->grafico, "C. Ref. Ext. T=cte "},
        {paginaCal[1]->grafico, "C. Cal. Ext. T=cte "}};
    for (const auto& [grafico, prefijo] : titulos)
        grafico->ponTituloImagen(prefijo + nombreResultado);
}

void TforResEspacio::mostrarConceptos(const std::vector<std::array<float, 6>>& valores,
                                      const std::vector<std::string>& nombres) {
    conceptos_ = valores;
    nombresConceptos_ = nombres;
    vaciarCeldas(*sgConceptos);
    const QSignalBlocker bloqueo(CheckConceptos);
    CheckConceptos->clear();
    for (int i = 0; i < 8; ++i) {
        const std::size_t f = static_cast<std::size_t>(i);
        ponerCelda(*sgConceptos, i, 0, nombres[f]);
        for (int c = 0; c < 6; ++c)
            ponerCelda(*sgConceptos, i, c + 1, formatoFijo(valores[f][static_cast<std::size_t>(c)], 2));
        ajustarColumnaNombres(*sgConceptos, nombres[f]);
        auto* fila = new QListWidgetItem(aUnicode(nombres[f]), CheckConceptos);
        fila->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        fila->setCheckState(Qt::Checked);
    }
    pintarBandas(*sgConceptos);
    for (int c = 0; c < 6; ++c)
        totales[static_cast<std::size_t>(c)]->setText(textoRegional(formatoFijo(valores[8][static_cast<std::size_t>(c)], 2)));
    CheckConceptosClick();
}

// The concept bars of the ticked rows; the total row is never charted.
void TforResEspacio::CheckConceptosClick() {
    if (conceptos_.size() < 8)
        return;
    Grafico g("", Grafico::Tipo::barras);
    // The category axis needs distinct names: the cooling ones carry a trailing blank.
    g.ponCategorias({"Ganancias", "P\xE9rdidas", "Neto", "Ganancias ", "P\xE9rdidas ", "Neto "});
    for (int i = 0; i < 8 && i < CheckConceptos->count(); ++i) {
        if (CheckConceptos->item(i)->checkState() != Qt::Checked)
            continue;
        const auto& v = conceptos_[static_cast<std::size_t>(i)];
        g.anadirSerie({nombresConceptos_[static_cast<std::size_t>(i)], std::vector<double>(v.begin(), v.end()),
                       coloresConceptos[i][0], coloresConceptos[i][1], coloresConceptos[i][2]});
    }
    chartGrafico->mostrar(g);
}

void TforResEspacio::mostrarComponentes(const std::vector<FilaBalance>& filas) {
    mostrarComponentesBalance(*sgComponentes, filas);
}

// The months in the unit the radio shows. A space's charts share one symmetric scale
// across every space; a group's follow the ranges of the spaces kind by kind, the heating
// axis 5 % beyond the most negative month so that no bar is cut.
void TforResEspacio::mostrarMensuales() {
    const float factor = rgUnidades->indice() == 1 ? superficie_ : 1.0f;
    std::array<float, 12> cal{}, ref{};
    for (int m = 0; m < 12; ++m) {
        const std::size_t i = static_cast<std::size_t>(m);
        cal[i] = esAgrupacion ? resultadoAgrupacion->dameDemandaMensualCal(m) : resultadoEspacio->dameDemandaMensualCal()[i];
        ref[i] = esAgrupacion ? resultadoAgrupacion->dameDemandaMensualRef(m) : resultadoEspacio->dameDemandaMensualRef()[i];
    }
    double calMin, calMax, refMin, refMax;
    if (esAgrupacion) {
        const MaxMin::Rango inv = maxMin_->dameEjeHorario("EspMInv"), ver = maxMin_->dameEjeHorario("EspMVer");
        calMin = factor * inv.minimo, calMax = factor * inv.maximo;
        refMin = factor * ver.minimo, refMax = factor * ver.maximo;
    } else {
        const double L = 1.05 * factor * maxMin_->dameLimiteMensual();
        calMin = -L, calMax = 0, refMin = 0, refMax = L;
    }
    ChartCal->mostrar(graficoMes("Calefacci\xF3n", cal, factor, 255, 0, 0, calMin, calMax));
    ChartRef->mostrar(graficoMes("Refrigeraci\xF3n", ref, factor, 0, 0, 255, refMin, refMax));
    unidadesMostradas = rgUnidades->indice();
}

void TforResEspacio::rgUnidadesClick(int indice) {
    if (indice == unidadesMostradas || !maxMin_ || (esAgrupacion ? !resultadoAgrupacion : !resultadoEspacio))
        return;
    Label4->setText(aUnicode(indice == 1 ? "Demanda Mensual (KWh)" : "Demanda Mensual (KWh/m\xB2)"));
    mostrarMensuales();
}

const PicoCarga& TforResEspacio::pico(Temperatura t, Estacion e, Criterio c) const {
    return esAgrupacion ? resultadoAgrupacion->damePico(t, e, c) : resultadoEspacio->damePico(t, e, c);
}

// "Mostrar Máximo" ticked: the month radio on the yearly peak of the page's criterion, locked.
void TforResEspacio::ponMesesMaximos(Temperatura t) {
    const int i = static_cast<int>(t);
    const std::pair<PaginaDia*, Estacion> paginas[] = {{paginaCal[i], Estacion::calefaccion},
                                                      {paginaRef[i], Estacion::refrigeracion}};
    for (const auto& [pagina, estacion] : paginas) {
        pagina->ponMesMaximo(pico(t, estacion, pagina->criterio()).mesPuntaAnual);
        if (pagina->cbMaximo->isChecked() && pagina->dameMesMaximo() >= 0)
            pagina->ponMes(pagina->dameMesMaximo());
        pagina->rgMes->setEnabled(!pagina->cbMaximo->isChecked());
    }
}

void TforResEspacio::mostrarDia(Temperatura t) {
    if (!maxMin_ || (esAgrupacion ? !resultadoAgrupacion : !resultadoEspacio))
        return;
    const int i = static_cast<int>(t);
    PaginaDia& cal = *paginaCal[i];
    PaginaDia& ref = *paginaRef[i];
    CargasDia dia;
    if (esAgrupacion)
        dia = t == Temperatura::variable
                  ? resultadoAgrupacion->mostrarCargasHorariasTVar(ref.mes(), cal.mes(), ref.criterio(), cal.criterio())
                  : resultadoAgrupacion->mostrarCargasHorariasTCte(ref.mes(), cal.mes(), ref.criterio(), cal.criterio());
    else
        dia = resultadoEspacio->calcularDia(t, ref.mes(), cal.mes(), ref.criterio(), cal.criterio(), rutaTempera_);
    // Each chart spans its own day: a scale shared with other spaces, or left by a group's
    // search, put the loads off the chart.
    const RangoSeries inv = ejeCargas(dia.calefaccion), ver = ejeCargas(dia.refrigeracion);
    cal.ponSeries(dia.calefaccion, inv.minimo, inv.maximo);
    ref.ponSeries(dia.refrigeracion, ver.minimo, ver.maximo);
    Grafico temperaturas("", Grafico::Tipo::lineas);
    ListaTextos horas;
    for (int h = 0; h < 24; ++h)
        horas.push_back(std::to_string(h));
    temperaturas.ponCategorias(horas);
    const char* titulos[] = {"Temp. Zona Invierno", "Temp. Zona Verano", "Temp. ext Invierno", "Temp. ext Verano"};
    const int colores[4][3] = {{255, 0, 0}, {0, 0, 255}, {0, 128, 0}, {0, 255, 255}};
    for (int s = 0; s < 4; ++s) {
        const auto& v = dia.temperaturas[static_cast<std::size_t>(s)];
        temperaturas.anadirSerie({titulos[s], std::vector<double>(v.begin(), v.end()), colores[s][0], colores[s][1],
                                  colores[s][2]});
    }
    const MaxMin::Rango temp = maxMin_->dameRango("Temp");
    temperaturas.ponRangoY(temp.minimo, temp.maximo);
    ChartTemp1[i]->mostrar(temperaturas);
    const float sup = esAgrupacion ? resultadoAgrupacion->dameSuperficie() : resultadoEspacio->dameSuperficie();
    // "Suma de los máximos": each member peaks at its own hour and month.
    const bool conMomento = !esAgrupacion || resultadoAgrupacion->dameTipoUnion() != 0;
    maximosCal[i]->mostrar(pico(t, Estacion::calefaccion, Criterio::local),
                           pico(t, Estacion::calefaccion, Criterio::bateria), sup, conMomento);
    maximosRef[i]->mostrar(pico(t, Estacion::refrigeracion, Criterio::local),
                           pico(t, Estacion::refrigeracion, Criterio::bateria), sup, conMomento);
}
