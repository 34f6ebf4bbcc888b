#pragma once

#include <QWidget>

namespace QtCharts {
class QChartView;
}

// "Gráfico": a form with an empty chart filling it, made with the other forms at start-up.
class TforGrafico : public QWidget {
public:
    explicit TforGrafico(QWidget* padre = nullptr);
    QtCharts::QChartView* dameGrafico() const { return chartGrafico_; }

private:
    QtCharts::QChartView* chartGrafico_;
};
