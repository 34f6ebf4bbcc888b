#pragma once

#include "common/ObjetoBase.h"

#include <QImage>

#include <string>
#include <vector>

namespace QtCharts {
class QAbstractAxis;
class QBarCategoryAxis;
class QChart;
class QValueAxis;
}  // namespace QtCharts

// A chart of a report or a result form over Qt Charts: bars by category or lines, one
// colour per series, drawn offscreen into a picture. Texts are Windows-1252 bytes.
class Grafico {
public:
    enum class Tipo { barras, lineas };
    struct Serie {
        std::string nombre;
        std::vector<double> valores;   // one per category
        int rojo, verde, azul;         // 0 ... 255
        bool enLeyenda = true;         // lines only: shown in the chart's legend
    };

    Grafico(std::string titulo, Tipo tipo);

    void ponCategorias(const ListaTextos& categorias) { categorias_ = categorias; }
    const ListaTextos& dameCategorias() const { return categorias_; }
    const std::vector<Serie>& dameSeries() const { return series_; }
    void ponTituloEjeY(const std::string& titulo) { tituloEjeY_ = titulo; }
    void ponTituloEjeX(const std::string& titulo) { tituloEjeX_ = titulo; }
    void anadirSerie(Serie serie) { series_.push_back(std::move(serie)); }
    // A fixed value axis instead of one fitted to the series.
    void ponRangoY(double minimo, double maximo) {
        rangoFijo_ = true;
        minimoY_ = minimo;
        maximoY_ = maximo;
    }

    // The chart itself, for a view that shows it live (the caller owns it); its labels
    // are sized for a chart `alto` pixels high.
    QtCharts::QChart* crear(int alto) const;
    QImage dibujar(int ancho, int alto) const;
    // Saved as JPEG; false when it cannot be written.
    bool guardarJPEG(const std::string& ruta, int ancho, int alto) const;

private:
    QtCharts::QBarCategoryAxis* ejeCategorias() const;
    QtCharts::QValueAxis* ejeValores() const;
    void ponFuentes(QtCharts::QChart* grafico, QtCharts::QAbstractAxis* ejeX, QtCharts::QAbstractAxis* ejeY,
                    int alto) const;
    void anadirBarras(QtCharts::QChart* grafico, QtCharts::QAbstractAxis* ejeX, QtCharts::QAbstractAxis* ejeY) const;
    void anadirLineas(QtCharts::QChart* grafico, QtCharts::QAbstractAxis* ejeY) const;

    std::string titulo_;
    Tipo tipo_;
    ListaTextos categorias_;
    std::string tituloEjeY_, tituloEjeX_;
    std::vector<Serie> series_;
    bool rangoFijo_ = false;
    double minimoY_ = 0, maximoY_ = 0;
};
