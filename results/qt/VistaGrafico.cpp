/*
 * Displays a chart built from a Grafico description and keeps that description, from which the
 * exported pictures are redrawn instead of being captured from the screen. mostrar and vaciar
 * replace the chart and the description together, so the two agree. The mouse handlers use the
 * tooltip as the value hint, and the three menu entries all take their picture from dameImagen.
 */
#include "VistaGrafico.h"

#include "ImagenResultado.h"
#include "TforVentanaImagen.h"
#include "platform/qt/TextoQt.h"
#include "reports/graficos/ListaImagenes.h"
#include "results/ResEdificio.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QValueAxis>

using namespace QtCharts;

namespace {
constexpr int altoEtiquetas = 300;   // the label size of a chart this high
}

VistaGrafico::VistaGrafico(QWidget* padre) : QChartView(padre), menu_(new QMenu(this)) {
    setRenderHint(QPainter::Antialiasing);
    connect(menu_->addAction(aUnicode("Guardar Imagen")), &QAction::triggered, this,
            &VistaGrafico::GuardarImagen1Click);
    // The literal is cut after \xF1 because the "a" that follows would be read as another
    // hexadecimal digit.
    connect(menu_->addAction(aUnicode("A\xF1" "adir a Lista de Im\xE1genes")), &QAction::triggered, this,
            &VistaGrafico::AadiraListadeImgenes1Click);
    connect(menu_->addAction(aUnicode("Visualizar en Ventana")), &QAction::triggered, this,
            &VistaGrafico::VisualizarenVentana1Click);
    vaciar();
}

void VistaGrafico::mostrar(const Grafico& grafico) {
    grafico_ = grafico;
    QChart* nuevo = grafico.crear(altoEtiquetas);
    // setChart hands the previous chart back to the caller, so it is deleted here, and only once
    // the view has let go of it.
    QChart* anterior = chart();
    setChart(nuevo);   // the view owns the new chart
    delete anterior;
    setToolTip(QString());
    conectarBarras();
}

// Runs after each change of chart, since the connections belong to the series and disappear with
// the old ones.
void VistaGrafico::conectarBarras() {
    for (QAbstractSeries* serie : chart()->series())
        if (auto* barras = qobject_cast<QBarSeries*>(serie))
            connect(barras, &QBarSeries::clicked, this, [this](int indice, QBarSet* conjunto) {
                ponPista(conjunto->at(indice));
            });
}

void VistaGrafico::ponPista(double valor) { setToolTip(aUnicode(formatoFijo(valor, 2))); }

void VistaGrafico::mousePressEvent(QMouseEvent* evento) {
    // Only a press inside the plot area of a chart with a value axis, whose first series is not of
    // bars, reads a value; the first series supplies the coordinate mapping.
    if (grafico_ && grafico_->dameSeries().size() > 0 && dameEjeY() &&
        chart()->plotArea().contains(evento->pos()) && !chart()->series().isEmpty() &&
        !qobject_cast<QBarSeries*>(chart()->series().first())) {
        const QPointF valor = chart()->mapToValue(evento->pos(), chart()->series().first());
        ponPista(valor.y());
    } else {
        setToolTip(QString());   // a bar clicked sets it again
    }
    // The base class comes last, so a hint set by a bar's click is not wiped by the clearing
    // above.
    QChartView::mousePressEvent(evento);
}

void VistaGrafico::mouseDoubleClickEvent(QMouseEvent* evento) {
    QChartView::mouseDoubleClickEvent(evento);
    emit dobleClic();
}

void VistaGrafico::leaveEvent(QEvent* evento) {
    setToolTip(QString());
    QChartView::leaveEvent(evento);
}

void VistaGrafico::vaciar() {
    grafico_.reset();
    QChart* anterior = chart();
    auto* vacio = new QChart;
    vacio->setBackgroundRoundness(0);
    setChart(vacio);
    delete anterior;
}

QValueAxis* VistaGrafico::dameEjeY() const {
    for (QAbstractAxis* eje : chart()->axes(Qt::Vertical))
        if (auto* valor = qobject_cast<QValueAxis*>(eje))
            return valor;
    return nullptr;
}

QImage VistaGrafico::dameImagen() const {
    // A size with a zero side, such as 0 x 200, cannot be drawn on, so 640 x 360 is used.
    const QSize tamano = size().isEmpty() ? QSize(640, 360) : size();
    if (!grafico_)
        return imagenEnBlanco(tamano);
    return grafico_->dibujar(tamano.width(), tamano.height());
}

void VistaGrafico::contextMenuEvent(QContextMenuEvent* evento) {
    // Position 1 is the second entry added in the constructor, so reordering the menu means
    // changing this index. It is evaluated at each opening because the list can be set later.
    menu_->actions().at(1)->setEnabled(listaImagenes_ != nullptr);
    menu_->popup(evento->globalPos());
}

void VistaGrafico::GuardarImagen1Click() { guardarImagenDialogo(this, dameImagen()); }

void VistaGrafico::AadiraListadeImgenes1Click() {
    // The slot is public and can be called without the menu, so it checks the list itself.
    if (listaImagenes_)
        listaImagenes_->anadirImagen(dameImagen(), tituloImagen_);
}

void VistaGrafico::VisualizarenVentana1Click() {
    TforVentanaImagen::mostrarImagen(window(), dameImagen(), tituloImagen_);
}
