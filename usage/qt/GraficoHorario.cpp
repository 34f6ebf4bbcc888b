#include "GraficoHorario.h"

#include <QMouseEvent>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <cmath>

using namespace QtCharts;

GraficoHorario::GraficoHorario(QWidget* padre) : QChartView(padre) {
    auto* grafico = new QChart();
    grafico->setTitle(QStringLiteral("Valores horarios"));
    grafico->legend()->hide();
    auto* serie = new QBarSeries(grafico);
    barras_ = new QBarSet(QString());
    barras_->setColor(QColor(0x808080));
    barras_->setBorderColor(QColor(0x808080));
    QStringList etiquetas;
    for (int i = 0; i < 24; ++i) {
        *barras_ << 100;
        etiquetas << QString::number(i + 1);
    }
    serie->append(barras_);
    serie->setBarWidth(0.8);
    grafico->addSeries(serie);
    auto* ejeX = new QBarCategoryAxis(grafico);
    ejeX->append(etiquetas);
    grafico->addAxis(ejeX, Qt::AlignBottom);
    serie->attachAxis(ejeX);
    ejeY_ = new QValueAxis(grafico);
    grafico->addAxis(ejeY_, Qt::AlignLeft);
    serie->attachAxis(ejeY_);
    ponEje(100, 0, 20);
    setChart(grafico);
    setRenderHint(QPainter::Antialiasing, false);
}

void GraficoHorario::ponValores(const float* valores) {
    for (int i = 0; i < 24; ++i) barras_->replace(i, double(valores[i]));
}

void GraficoHorario::ponValor(int hora, float valor) { barras_->replace(hora, double(valor)); }

void GraficoHorario::ponEje(float maximo, float minimo, float paso) {
    ejeY_->setRange(double(minimo), double(maximo));
    ejeY_->setTickCount(int(std::lround((maximo - minimo) / paso)) + 1);
    ejeY_->setLabelFormat(QStringLiteral("%.0f"));
}

QPoint GraficoHorario::puntoDeBarra(int hora, double f) const {
    const QRectF area = chart()->plotArea();
    const double x = area.left() + (hora + 0.5) * area.width() / 24.0;
    const double y = area.bottom() - f * area.height();
    return mapFromScene(chart()->mapToScene(QPointF(x, y)));
}

int GraficoHorario::barraEn(const QPoint& p) const {
    const QPointF q = chart()->mapFromScene(mapToScene(p));
    const QRectF area = chart()->plotArea();
    if (!area.contains(q)) return -1;
    const int i = int((q.x() - area.left()) * 24.0 / area.width());
    return i >= 0 && i < 24 ? i : -1;
}

void GraficoHorario::mousePressEvent(QMouseEvent* e) {
    ratonEnGrafico_ = true;
    barraPulsada_ = barraEn(e->pos());
    if (barraPulsada_ >= 0) emit barraPulsada(barraPulsada_, e->pos().y(), height(), false);
}

void GraficoHorario::mouseMoveEvent(QMouseEvent* e) {
    if (ratonEnGrafico_ && barraPulsada_ >= 0) emit barraPulsada(barraPulsada_, e->pos().y(), height(), true);
}

void GraficoHorario::mouseReleaseEvent(QMouseEvent*) {
    ratonEnGrafico_ = false;
    barraPulsada_ = -1;
}
