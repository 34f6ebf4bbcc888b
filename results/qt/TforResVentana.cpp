/*
 * Shows one window's hourly design-day charts and its temperatures, with six check boxes that
 * filter the series of both day charts. The filter lives in visibles_, which a click updates one
 * entry at a time before both day charts are redrawn; the temperature chart is drawn only when a
 * window is shown. The window is held by pointer between clicks, so olvidarResultados must be
 * called before it is deleted.
 */
#include "TforResVentana.h"

#include "VistaGrafico.h"
#include "platform/qt/TextoQt.h"
#include "reports/graficos/InformeResultados.h"
#include "results/ResVentana.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

struct Casilla {
    const char* texto;
    QColor fondo;
    QColor letra;
};
// The position in this table ties a check box to its entry in visibles_, which is handed to the
// chart builder as it is. Reordering the rows alone would make a box switch a series other than
// the one it names.
const Casilla casillasSeries[] = {
    {"Antes Obs. Remot.", Qt::red, Qt::black},    {"Tras Obs. Remotos", Qt::blue, Qt::black},
    {"Tras Obs. Fachada", QColor(0, 128, 0), Qt::black}, {"Tras Vidrio", Qt::cyan, Qt::black},
    {"Ganancia Vidrio", Qt::yellow, Qt::black},   {"Ganancia Marco", Qt::black, Qt::white},
};

}  // namespace

TforResVentana::TforResVentana(QWidget* padre) : QWidget(padre) {
    setWindowTitle(aUnicode("Resultados de Ventanas"));
    paginas = new QTabWidget(this);
    paginas->addTab(crearHorarios(), aUnicode("Horarios"));
    ChartTemp1 = new VistaGrafico(paginas);
    ChartTemp1->ponTituloImagen("Temperaturas");
    paginas->addTab(ChartTemp1, aUnicode("Temperaturas"));
    // The form opens on the temperatures page, although the hourly page is the first tab.
    paginas->setCurrentWidget(ChartTemp1);
    crearPaginasOcultas();
    auto* disposicion = new QVBoxLayout(this);
    disposicion->addWidget(paginas);
}

void TforResVentana::crearPaginasOcultas() {
    Chart1 = new VistaGrafico(paginas);
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the "f" of "fico" would become part of the character code.
    paginas->setTabVisible(paginas->addTab(Chart1, aUnicode("Gr\xE1" "fico 2")), false);
    auto* mensuales = new QWidget(paginas);
    auto* disposicion = new QHBoxLayout(mensuales);
    // The loop variable is a reference to the pointer, so each new chart is stored in the member
    // array and not in a copy.
    for (VistaGrafico*& grafico : ChartMensual) {
        grafico = new VistaGrafico(mensuales);
        disposicion->addWidget(grafico, 1);
    }
    lbCasos = new QListWidget(mensuales);
    lbCasos->addItems({"Caso 1", "Caso 2"});
    disposicion->addWidget(lbCasos);
    paginas->setTabVisible(paginas->addTab(mensuales, aUnicode("Mensuales")), false);
}

QWidget* TforResVentana::crearHorarios() {
    auto* pagina = new QWidget(this);
    HorarioC1Ver = new VistaGrafico(pagina);
    HorarioC1Ver->ponTituloImagen("Carga Punta Ref.");
    HorarioC1Inv = new VistaGrafico(pagina);
    HorarioC1Inv->ponTituloImagen("Carga Punta Cal.");
    auto* panel = new QHBoxLayout;
    for (std::size_t k = 0; k < casillas.size(); ++k) {
        auto* c = new QCheckBox(aUnicode(casillasSeries[k].texto), pagina);
        c->setChecked(true);
        // Without this the widget does not paint its Window colour, and the series colour set
        // below would not appear behind the text.
        c->setAutoFillBackground(true);
        QPalette paleta = c->palette();
        paleta.setColor(QPalette::Window, casillasSeries[k].fondo);
        paleta.setColor(QPalette::WindowText, casillasSeries[k].letra);
        c->setPalette(paleta);
        connect(c, &QCheckBox::clicked, this, &TforResVentana::CheckBoxClick);
        casillas[k] = c;
        panel->addWidget(c);
    }
    auto* disposicion = new QVBoxLayout(pagina);
    disposicion->addWidget(new QLabel(aUnicode("Resultados Horarios de D\xED" "as Extremos (W/m\xB2)"), pagina));
    disposicion->addWidget(new QLabel(aUnicode("Verano"), pagina));
    disposicion->addWidget(HorarioC1Ver, 1);
    disposicion->addWidget(new QLabel(aUnicode("Invierno"), pagina));
    disposicion->addWidget(HorarioC1Inv, 1);
    disposicion->addLayout(panel);
    return pagina;
}

void TforResVentana::ponListaImagenes(ListaImagenes* lista) {
    for (VistaGrafico* g : {HorarioC1Ver, HorarioC1Inv, ChartTemp1})
        g->ponListaImagenes(lista);
}

void TforResVentana::mostrarEnFormulario(const ResVentana& ventana) {
    setWindowTitle(aUnicode("Resultados de ventana - " + ventana.dameNombre()));
    ventana_ = &ventana;
    // Only the filter is reset; the boxes keep their ticks. A box left clear for the previous
    // window stays clear while its series is drawn, until it is clicked.
    visibles_.fill(true);
    redibujarDias();
    ChartTemp1->mostrar(graficoTemperaturasVentana(ventana));
}

void TforResVentana::CheckBoxClick() {
    // The slot is shared by the six boxes, so the sender tells which entry to change; the other
    // entries stay as they were.
    for (std::size_t k = 0; k < casillas.size(); ++k)
        if (casillas[k] == sender())
            visibles_[k] = casillas[k]->isChecked();
    redibujarDias();
}

void TforResVentana::redibujarDias() {
    // With no window held, a click still updates the filter but leaves the charts as they are.
    if (!ventana_)
        return;
    HorarioC1Ver->mostrar(graficoDiaVentana(*ventana_, true, visibles_));
    HorarioC1Inv->mostrar(graficoDiaVentana(*ventana_, false, visibles_));
}
