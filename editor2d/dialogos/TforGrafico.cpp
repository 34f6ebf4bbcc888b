/*
 * Builds a separate window whose one child view sits in a layout without margins, so the chart
 * follows the window's size.
 */
#include "editor2d/dialogos/TforGrafico.h"

#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QVBoxLayout>

using namespace QtCharts;

TforGrafico::TforGrafico(QWidget* padre) : QWidget(padre, Qt::Window) {
    setObjectName("forGrafico");
    setWindowTitle(QStringLiteral(u"Gráfico"));
    auto* grafico = new QChart;
    grafico->setTitle(QString());
    grafico->legend()->setAlignment(Qt::AlignBottom);
    // The view takes ownership of the chart, and the window owns the view.
    chartGrafico_ = new QChartView(grafico, this);
    chartGrafico_->setObjectName("chartGrafico");
    auto* caja = new QVBoxLayout(this);
    caja->setContentsMargins(0, 0, 0, 0);
    caja->addWidget(chartGrafico_);
}
