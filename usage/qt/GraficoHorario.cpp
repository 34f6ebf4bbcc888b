/*
 * Draws 24 hourly values as bars and turns mouse presses and drags into a signal carrying the bar
 * and the pointer's height. It never changes a value from the mouse itself: whoever receives the
 * signal works out the new value and sends it back through ponValor or ponValores. Bar positions
 * are computed from the plot area divided into 24 equal columns, and the hit test, the test point
 * and the compact labels share that division.
 */
#include "GraficoHorario.h"

#include <QMouseEvent>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <algorithm>
#include <cmath>

using namespace QtCharts;

// The view is made with its chart: one set later releases the view's default chart
// without deleting it, and it leaked with every view.
GraficoHorario::GraficoHorario(QWidget* padre) : QChartView(new QChart(), padre) {
    QChart* grafico = chart();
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
    ejeX_ = ejeX;
    ejeY_ = new QValueAxis(grafico);
    grafico->addAxis(ejeY_, Qt::AlignLeft);
    serie->attachAxis(ejeY_);
    ponEje(100, 0, 20);
    setRenderHint(QPainter::Antialiasing, false);
}

// Qt Charts cuts a label short when it is wider than its category less a fixed padding,
// so on a narrow chart the hours are drawn by the view itself, centred under their bars.
void GraficoHorario::ponEtiquetasCompactas() {
    horasPropias_ = true;
    ejeX_->setLabelsVisible(false);
    chart()->setMargins(QMargins(0, 0, 0, QFontMetrics(ejeX_->labelsFont()).height() + 2));
}

// The axis font, made smaller when "24" is wider than a bar.
QFont GraficoHorario::letraHoras() const {
    QFont letra = ejeX_->labelsFont();
    const double ancho = chart()->plotArea().width() / 24;
    const int necesario = QFontMetrics(letra).horizontalAdvance(QStringLiteral("24")) + 2;
    // The size shrinks in proportion and stops at 5 points. With a 9 point font, "24" needing 16
    // pixels and a column of 12, the result is 9 * 12 / 16 = 6.75 points. An empty plot area,
    // before layout, keeps the font.
    if (necesario > ancho && ancho > 0) letra.setPointSizeF(std::max(5.0, letra.pointSizeF() * ancho / necesario));
    return letra;
}

std::vector<std::pair<QRectF, QString>> GraficoHorario::etiquetasHoras() const {
    const QRectF area = chart()->plotArea();
    const double ancho = area.width() / 24;
    const double alto = QFontMetrics(letraHoras()).height();
    std::vector<std::pair<QRectF, QString>> r;
    for (int i = 0; i < 24; ++i)
        r.emplace_back(chart()->mapRectToScene(QRectF(area.left() + i * ancho, area.bottom() + 3, ancho, alto)),
                       QString::number(i + 1));
    return r;
}

void GraficoHorario::drawForeground(QPainter* pintor, const QRectF& zona) {
    QChartView::drawForeground(pintor, zona);
    if (!horasPropias_) return;
    pintor->save();
    pintor->setFont(letraHoras());
    pintor->setPen(ejeX_->labelsBrush().color());
    for (const auto& [caja, texto] : etiquetasHoras()) pintor->drawText(caja, Qt::AlignHCenter | Qt::AlignTop, texto);
    pintor->restore();
}

void GraficoHorario::ponValores(const float* valores) {
    for (int i = 0; i < 24; ++i) barras_->replace(i, double(valores[i]));
}

// The hour is an index from 0 to 23, one less than the label under the bar.
void GraficoHorario::ponValor(int hora, float valor) { barras_->replace(hora, double(valor)); }

void GraficoHorario::ponEje(float maximo, float minimo, float paso) {
    ejeY_->setRange(double(minimo), double(maximo));
    // Ticks count both ends: a range of 0 to 100 in steps of 20 gives 5 intervals and 6 ticks. The
    // step must not be zero, and rounding absorbs float error in the division.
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
    // With a plot 480 wide, a point 50 from its left edge gives 50 * 24 / 480 = 2.5, so bar 2. The
    // area includes its right edge, where the result is 24 and the range check below turns it into
    // -1.
    const int i = int((q.x() - area.left()) * 24.0 / area.width());
    return i >= 0 && i < 24 ? i : -1;
}

void GraficoHorario::mousePressEvent(QMouseEvent* e) {
    ratonEnGrafico_ = true;
    barraPulsada_ = barraEn(e->pos());
    if (barraPulsada_ >= 0) emit barraPulsada(barraPulsada_, e->pos().y(), height(), false);
}

void GraficoHorario::mouseMoveEvent(QMouseEvent* e) {
    // The bar is the one pressed, not the one now under the pointer, so a drag that strays
    // sideways keeps editing the same hour.
    if (ratonEnGrafico_ && barraPulsada_ >= 0) emit barraPulsada(barraPulsada_, e->pos().y(), height(), true);
}

void GraficoHorario::mouseReleaseEvent(QMouseEvent*) {
    ratonEnGrafico_ = false;
    barraPulsada_ = -1;
}
