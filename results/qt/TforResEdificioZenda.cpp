#include "TforResEdificioZenda.h"

#include "TablaResultados.h"
#include "VistaGrafico.h"
#include "platform/qt/TextoQt.h"
#include "reports/graficos/GraficosInformeQt.h"
#include "results/ResEdificio.h"
#include "results/ResEdificioZenda.h"

#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int altoFila = 25;
constexpr int filasSinBarra = 12;   // 325 px from 13 rows on
constexpr int altoMaximo = 325;

QLabel* etiqueta(const char* texto, QWidget* padre) { return new QLabel(aUnicode(texto), padre); }

void cabecera(QTableWidget& t, int fila, int columna, const char* texto, int columnas = 1) {
    auto* celda = new QTableWidgetItem(aUnicode(texto));
    celda->setTextAlignment(Qt::AlignCenter);
    celda->setFlags(Qt::ItemIsEnabled);
    celda->setBackground(t.palette().button());
    t.setItem(fila, columna, celda);
    if (columnas > 1)
        t.setSpan(fila, columna, 1, columnas);
}

}  // namespace

TforResEdificioZenda::TforResEdificioZenda(QWidget* padre) : QWidget(padre) {
    setWindowTitle(aUnicode("Resultados Edificio"));
    pcEdificio = new QTabWidget(this);
    pcEdificio->addTab(crearGlobal(), aUnicode("Global  "));
    pcEdificio->addTab(crearZonas(), aUnicode("Por espacios "));
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(pcEdificio);
}

QWidget* TforResEdificioZenda::crearGlobal() {
    auto* pagina = new QWidget(pcEdificio);
    lbCumple = new QLabel(pagina);
    lbCumple->setAlignment(Qt::AlignCenter);
    QFont letra = lbCumple->font();
    letra.setPixelSize(19);
    letra.setBold(true);
    lbCumple->setFont(letra);
    edCalObj = crearCaja(pagina);
    edRefObj = crearCaja(pagina);
    edCalRef = crearCaja(pagina);
    edRefRef = crearCaja(pagina);
    auto* linea = new QFrame(pagina);
    linea->setFrameShape(QFrame::HLine);
    auto* anual = new QGridLayout;
    anual->addWidget(etiqueta("Demanda anual ", pagina), 0, 0, 1, 3);
    anual->addWidget(linea, 1, 0, 1, 3);
    anual->addWidget(etiqueta("Calefacci\xF3n", pagina), 2, 1, Qt::AlignCenter);
    anual->addWidget(etiqueta("Refrigeraci\xF3n", pagina), 2, 2, Qt::AlignCenter);
    anual->addWidget(etiqueta("% de la demanda de Referencia", pagina), 3, 0);
    anual->addWidget(edCalObj, 3, 1);
    anual->addWidget(edRefObj, 3, 2);
    anual->addWidget(etiqueta("Proporci\xF3n relativa calefacci\xF3n refrigeraci\xF3n", pagina), 4, 0);
    anual->addWidget(edCalRef, 4, 1);
    anual->addWidget(edRefRef, 4, 2);
    anual->setColumnStretch(3, 1);
    charGrafico2 = new VistaGrafico(pagina);
    lbCondensaciones = etiqueta("Otras limitaciones ", pagina);
    bvCondensaciones = new QFrame(pagina);
    bvCondensaciones->setFrameShape(QFrame::HLine);
    mmCondensaciones = new QPlainTextEdit(pagina);
    mmCondensaciones->setReadOnly(true);
    mmCondensaciones->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (QWidget* w : {static_cast<QWidget*>(lbCondensaciones), static_cast<QWidget*>(bvCondensaciones),
                       static_cast<QWidget*>(mmCondensaciones)})
        w->hide();
    auto* disposicion = new QVBoxLayout(pagina);
    disposicion->addWidget(lbCumple);
    disposicion->addLayout(anual);
    disposicion->addWidget(charGrafico2, 2);
    disposicion->addWidget(lbCondensaciones);
    disposicion->addWidget(bvCondensaciones);
    disposicion->addWidget(mmCondensaciones, 1);
    return pagina;
}

QWidget* TforResEdificioZenda::crearZonas() {
    auto* pagina = new QWidget(pcEdificio);
    sgEspacios = new QTableWidget(filasCabecera, columnas, pagina);
    sgEspacios->horizontalHeader()->hide();
    sgEspacios->verticalHeader()->hide();
    prepararRejilla(*sgEspacios);
    sgEspacios->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgEspacios->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgEspacios->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int total = 0;
    for (int c = 0; c < columnas; ++c) {
        sgEspacios->setColumnWidth(c, c == 0 ? 122 : 80);
        total += sgEspacios->columnWidth(c);
    }
    sgEspacios->setFixedWidth(total + 10);
    auto* disposicion = new QVBoxLayout(pagina);
    disposicion->addWidget(sgEspacios);
    disposicion->addStretch(1);
    return pagina;
}

void TforResEdificioZenda::ponListaImagenes(ListaImagenes* lista) { charGrafico2->ponListaImagenes(lista); }

void TforResEdificioZenda::mostrarEnFormulario(ResEdificioZenda& edificio) {
    mostrarResultados(edificio, {});
    setWindowTitle(aUnicode("Resultado Edificio - " + edificio.dameNombre()));
}

void TforResEdificioZenda::mostrarPlanta(ResEdificioZenda& edificio, const std::string& planta,
                                         const std::vector<std::string>& espacios) {
    mostrarResultados(edificio, espacios);
    setWindowTitle(aUnicode("Resultado Planta - " + planta));
    pcEdificio->setCurrentIndex(1);
}

void TforResEdificioZenda::mostrarResultados(ResEdificioZenda& edificio, const std::vector<std::string>& espacios) {
    resultado_ = &edificio;
    const std::vector<std::string> p = edificio.damePorcentajes();
    edCalObj->setText(textoRegional(p[0]));
    edRefObj->setText(textoRegional(p[1]));
    edCalRef->setText(textoRegional(p[2]));
    edRefRef->setText(textoRegional(p[3]));
    charGrafico2->mostrar(GraficosInformeQt::graficoEdificio(edificio));
    mostrarTabla(edificio, espacios);
    mostrarAvisos(edificio);
    lbCumple->setText(edificio.calcularCumplimiento() ? "CUMPLE" : "NO CUMPLE");
}

void TforResEdificioZenda::mostrarAvisos(const ResEdificioZenda& edificio) {
    const bool visibles = edificio.avisosVisibles();
    for (QWidget* w : {static_cast<QWidget*>(lbCondensaciones), static_cast<QWidget*>(bvCondensaciones),
                       static_cast<QWidget*>(mmCondensaciones)})
        w->setVisible(visibles);
    mmCondensaciones->clear();
    for (const std::string& l : edificio.dameLineasAvisos())
        mmCondensaciones->appendPlainText(aUnicode(l));
}

void TforResEdificioZenda::mostrarTabla(const ResEdificioZenda& edificio, const std::vector<std::string>& espacios) {
    const auto todas = edificio.dameTablaEspacios();
    const BloqueEdificio& o = edificio.dameObjeto();
    auto celda = [](float v) { return formatoFijo(std::fabs(v), 1) + "  "; };
    // Each row with the space's own demands (kWh/m²) before its percentages.
    std::vector<std::vector<std::string>> filas;
    float area = 0;
    for (std::size_t i = 0; i < todas.size(); ++i) {
        const auto& t = todas[i];
        if (!espacios.empty() && std::find(espacios.begin(), espacios.end(), t[0]) == espacios.end()) continue;
        filas.push_back({t[0], t[1], t[2], celda(o.filas[i].calefaccion), t[3], t[4], celda(o.filas[i].refrigeracion),
                         t[5], t[6]});
        area += o.filas[i].area * static_cast<float>(o.filas[i].multiplicador);
    }
    const int n = static_cast<int>(filas.size());
    sgEspacios->clearSpans();
    sgEspacios->clearContents();
    dimensionarTabla(*sgEspacios, n + 3, altoFila, filasSinBarra, altoMaximo);
    sgEspacios->setRowHeight(1, 40);
    // 25 px a row plus 25 for the taller heading row, up to the cap.
    if (n + 3 <= filasSinBarra)
        sgEspacios->setFixedHeight(altoFila * (n + 3) + 25 + 2 * sgEspacios->frameWidth());
    cabecera(*sgEspacios, 0, 0, "", 3);
    cabecera(*sgEspacios, 0, 3, "Calefacci\xF3n", 3);
    cabecera(*sgEspacios, 0, 6, "Refrigeraci\xF3n", 3);
    const char* titulos[] = {"Espacios", "m\xB2", "n\xBA espacios iguales", "kWh/m\xB2", "% de max", "% de ref",
                             "kWh/m\xB2", "% de max", "% de ref"};
    for (int c = 0; c < columnas; ++c)
        cabecera(*sgEspacios, 1, c, titulos[c]);
    for (int i = 0; i < n; ++i) {
        const auto& fila = filas[static_cast<std::size_t>(i)];
        for (int c = 0; c < columnas; ++c)
            ponerCelda(*sgEspacios, i + filasCabecera, c, fila[static_cast<std::size_t>(c)]);
        ajustarColumnaNombres(*sgEspacios, fila[0]);
    }
    ponerCelda(*sgEspacios, n + filasCabecera, 0, "Total");
    // The building's own row, or the floor's area.
    if (espacios.empty() && !o.filas.empty()) {
        ponerCelda(*sgEspacios, n + filasCabecera, 1, formatoFijo(o.filas.back().area, 1) + "  ");
        ponerCelda(*sgEspacios, n + filasCabecera, 3, celda(o.anualCal));
        ponerCelda(*sgEspacios, n + filasCabecera, 6, celda(o.anualRef));
    } else if (!espacios.empty()) {
        ponerCelda(*sgEspacios, n + filasCabecera, 1, formatoFijo(area, 1) + "  ");
    }
    pintarBandas(*sgEspacios, filasCabecera);
}
