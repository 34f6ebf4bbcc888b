#pragma once

#include <QtCharts/QBarSet>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

#include <utility>
#include <vector>

// The bar chart of the schedule editor: 24 grey bars labelled "1" to "24", edited with
// the mouse. A press on a bar records it and reports the pointer's height; moves with the
// button held report again for that bar until the button is released.
class GraficoHorario : public QtCharts::QChartView {
    Q_OBJECT
public:
    explicit GraficoHorario(QWidget* padre = nullptr);

    void ponValores(const float* valores);   // 24 values
    void ponValor(int hora, float valor);
    void ponEje(float maximo, float minimo, float paso);
    // For a narrow chart: the hours "1" .. "24" drawn whole under their bars.
    void ponEtiquetasCompactas();
    QtCharts::QAbstractAxis* dameEjeHoras() const { return ejeX_; }
    // Where each hour's label is drawn (scene coordinates) and its text, with compact labels.
    std::vector<std::pair<QRectF, QString>> etiquetasHoras() const;
    QFont letraHoras() const;
    QtCharts::QBarSet* dameBarras() const { return barras_; }
    // Centre of bar `hora` in the view's coordinates, at height fraction `f` of the plot.
    QPoint puntoDeBarra(int hora, double f) const;

signals:
    // Pointer at height y of a chart `alto` pixels high over bar `hora`.
    void barraPulsada(int hora, double y, double alto, bool arrastrando);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void drawForeground(QPainter* pintor, const QRectF& zona) override;

private:
    int barraEn(const QPoint& p) const;

    QtCharts::QBarSet* barras_ = nullptr;
    QtCharts::QAbstractAxis* ejeX_ = nullptr;
    QtCharts::QValueAxis* ejeY_ = nullptr;
    bool horasPropias_ = false;
    bool ratonEnGrafico_ = false;
    int barraPulsada_ = -1;
};
