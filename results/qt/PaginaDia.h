#pragma once

#include "SeriesDia.h"

#include <QWidget>

class GrupoRadio;
class QCheckBox;
class QListWidget;
class VistaGrafico;

// One design-day page of the space results form (heating or cooling, at variable or
// constant temperature): the hourly chart, the month radio, the site, kind and criterion
// radios, the series check list and "Mostrar Máximo".
class PaginaDia : public QWidget {
    Q_OBJECT
public:
    // `refrigeracion`: cooling pages have the kind "Total" and the coil criterion "Total
    // Batería".
    PaginaDia(bool refrigeracion, QWidget* padre);

    // The series of the day and the axis of the chart; what is shown follows the controls.
    void ponSeries(const SeriesCargas& series, double minimo, double maximo);
    const std::array<bool, 48>& dameVisibles() const { return visibles_; }

    int mes() const;
    void ponMes(int mes);
    Criterio criterio() const;
    // The month "Mostrar Máximo" goes to.
    void ponMesMaximo(int mes) { mesMaximo_ = mes; }
    int dameMesMaximo() const { return mesMaximo_; }

    VistaGrafico* grafico;
    GrupoRadio* rgMes;
    GrupoRadio* rgSitio;
    GrupoRadio* rgTipo;
    GrupoRadio* rgCriterio;
    QListWidget* cbSeries;
    QCheckBox* cbMaximo;

signals:
    // The month changed: the form refills the page's day.
    void cambioMes();

public slots:
    void cbSeriesClick();
    void rgSitioClick();
    void cbMaximoClick();

private:
    void aplicar();

    SeriesCargas series_{};
    std::array<bool, 48> visibles_{};
    double minimo_ = 0, maximo_ = 0;
    int mesMaximo_ = 0;
};
