#include "VistaGrafico.h"

#include "ImagenResultado.h"
#include "TforVentanaImagen.h"
#include "platform/qt/TextoQt.h"
#include "reports/graficos/ListaImagenes.h"

#include <QChart>
#include <QContextMenuEvent>
#include <QMenu>
#include <QValueAxis>

using namespace QtCharts;

namespace {
constexpr int altoEtiquetas = 300;   // the label size of a chart this high
}

VistaGrafico::VistaGrafico(QWidget* padre) : QChartView(padre), menu_(new QMenu(this)) {
    setRenderHint(QPainter::Antialiasing);
    connect(menu_->addAction(aUnicode("Guardar Imagen")), &QAction::triggered, this,
            &VistaGrafico::GuardarImagen1Click);
    connect(menu_->addAction(aUnicode("A\xF1" "adir a Lista de Im\xE1genes")), &QAction::triggered, this,
            &VistaGrafico::AadiraListadeImgenes1Click);
    connect(menu_->addAction(aUnicode("Visualizar en Ventana")), &QAction::triggered, this,
            &VistaGrafico::VisualizarenVentana1Click);
    vaciar();
}

void VistaGrafico::mostrar(const Grafico& grafico) {
    grafico_ = grafico;
    QChart* nuevo = grafico.crear(altoEtiquetas);
    QChart* anterior = chart();
    setChart(nuevo);   // the view owns the new chart
    delete anterior;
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
    const QSize tamano = size().isEmpty() ? QSize(640, 360) : size();
    if (!grafico_)
        return imagenEnBlanco(tamano);
    return grafico_->dibujar(tamano.width(), tamano.height());
}

void VistaGrafico::contextMenuEvent(QContextMenuEvent* evento) {
    menu_->actions().at(1)->setEnabled(listaImagenes_ != nullptr);
    menu_->popup(evento->globalPos());
}

void VistaGrafico::GuardarImagen1Click() { guardarImagenDialogo(this, dameImagen()); }

void VistaGrafico::AadiraListadeImgenes1Click() {
    if (listaImagenes_)
        listaImagenes_->anadirImagen(dameImagen(), tituloImagen_);
}

void VistaGrafico::VisualizarenVentana1Click() {
    TforVentanaImagen::mostrarImagen(window(), dameImagen(), tituloImagen_);
}
