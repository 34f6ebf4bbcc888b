#include "Grafico.h"

#include "platform/qt/TextoQt.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFont>
#include <QGraphicsScene>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>

using namespace QtCharts;

namespace {

// The chart laid out at the picture's size and painted on white.
QImage pintar(QChart* grafico, int ancho, int alto) {
    QGraphicsScene escena;
    escena.addItem(grafico);   // the scene owns the chart from here
    grafico->setGeometry(0, 0, ancho, alto);
    escena.setSceneRect(0, 0, ancho, alto);

    QImage imagen(ancho, alto, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    escena.render(&pintor, QRectF(0, 0, ancho, alto), QRectF(0, 0, ancho, alto));
    return imagen;
}

}  // namespace

Grafico::Grafico(std::string titulo, Tipo tipo) : titulo_(std::move(titulo)), tipo_(tipo) {}

QChart* Grafico::crear(int alto) const {
    auto* grafico = new QChart;
    grafico->setTitle(aUnicode(titulo_));
    grafico->setAnimationOptions(QChart::NoAnimation);
    grafico->setBackgroundRoundness(0);
    auto* ejeX = ejeCategorias();
    auto* ejeY = ejeValores();
    ponFuentes(grafico, ejeX, ejeY, alto);
    grafico->addAxis(ejeX, Qt::AlignBottom);
    grafico->addAxis(ejeY, Qt::AlignLeft);
    if (tipo_ == Tipo::barras)
        anadirBarras(grafico, ejeX, ejeY);
    else
        anadirLineas(grafico, ejeY);
    return grafico;
}

QImage Grafico::dibujar(int ancho, int alto) const {
    return pintar(crear(alto), ancho, alto);   // the scene owns the chart
}

QBarCategoryAxis* Grafico::ejeCategorias() const {
    QStringList categorias;
    for (const auto& c : categorias_)
        categorias << aUnicode(c);
    auto* ejeX = new QBarCategoryAxis;
    ejeX->append(categorias);
    ejeX->setTitleText(aUnicode(tituloEjeX_));
    return ejeX;
}

// The value axis spans the fixed range, or zero and every value with some headroom.
QValueAxis* Grafico::ejeValores() const {
    auto* ejeY = new QValueAxis;
    ejeY->setTitleText(aUnicode(tituloEjeY_));
    double minimo = 0, maximo = 0;
    for (const auto& s : series_)
        for (double v : s.valores) {
            minimo = std::min(minimo, v);
            maximo = std::max(maximo, v);
        }
    if (rangoFijo_ && maximoY_ > minimoY_) {
        ejeY->setRange(minimoY_, maximoY_);
    } else {
        ejeY->setRange(minimo, maximo > minimo ? maximo * 1.05 : minimo + 1);
        ejeY->applyNiceNumbers();
    }
    return ejeY;
}

// Labels small enough that twelve month names or 25 hours fit the picture's width.
void Grafico::ponFuentes(QChart* grafico, QAbstractAxis* ejeX, QAbstractAxis* ejeY, int alto) const {
    QFont fuente;
    fuente.setPixelSize(std::max(9, alto / 30));
    QFont fuenteX = fuente;
    if (categorias_.size() > 12)
        fuenteX.setPixelSize(std::max(7, fuente.pixelSize() * 12 / static_cast<int>(categorias_.size()) + 2));
    ejeX->setLabelsFont(fuenteX);
    ejeY->setLabelsFont(fuente);
    ejeX->setTitleFont(fuente);
    ejeY->setTitleFont(fuente);
    grafico->legend()->setFont(fuente);
}

void Grafico::anadirBarras(QChart* grafico, QAbstractAxis* ejeX, QAbstractAxis* ejeY) const {
    auto* barras = new QBarSeries;
    for (const auto& s : series_) {
        auto* conjunto = new QBarSet(aUnicode(s.nombre));
        for (double v : s.valores)
            *conjunto << v;
        conjunto->setColor(QColor(s.rojo, s.verde, s.azul));
        conjunto->setBorderColor(QColor(s.rojo, s.verde, s.azul));
        barras->append(conjunto);
    }
    grafico->addSeries(barras);
    barras->attachAxis(ejeX);
    barras->attachAxis(ejeY);
}

void Grafico::anadirLineas(QChart* grafico, QAbstractAxis* ejeY) const {
    for (const auto& s : series_) {
        auto* lineas = new QLineSeries;
        lineas->setName(aUnicode(s.nombre));
        for (std::size_t i = 0; i < s.valores.size(); ++i)
            lineas->append(static_cast<double>(i), s.valores[i]);
        lineas->setPen(QPen(QColor(s.rojo, s.verde, s.azul), 2));
        grafico->addSeries(lineas);
        if (!s.enLeyenda)
            for (auto* marca : grafico->legend()->markers(lineas))
                marca->setVisible(false);
        lineas->attachAxis(ejeY);
        // Points sit at the category indices; the category axis spans them.
        auto* ejeIndices = new QValueAxis;
        ejeIndices->setRange(-0.5, std::max<double>(0.5, s.valores.size() - 0.5));
        ejeIndices->setVisible(false);
        grafico->addAxis(ejeIndices, Qt::AlignBottom);
        lineas->attachAxis(ejeIndices);
    }
}

bool Grafico::guardarJPEG(const std::string& ruta, int ancho, int alto) const {
    return dibujar(ancho, alto).save(QString::fromLocal8Bit(ruta.c_str()), "JPG", 95);
}
