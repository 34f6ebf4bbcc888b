#pragma once

#include "SeriesDia.h"

#include <QWidget>

class GrupoRadio;
class QCheckBox;
class QListWidget;
class VistaGrafico;

// One design-day page of the building form's peaks (heating or cooling) over the group
// of all spaces: the hourly chart of the 45 series, the month radio, the site and kind
// radios, the series check list, "Mostrar Máximo" and the group's peak method.
class PaginaPuntaEdificio : public QWidget {
    Q_OBJECT
public:
    PaginaPuntaEdificio(QWidget* padre);

    void ponSeries(const SeriesEdificio& series);
    const std::array<bool, 45>& dameVisibles() const { return visibles_; }

    int mes() const;
    void ponMes(int mes);
    // The month "Mostrar Máximo" goes to; -1: the group has no peak.
    void ponMesMaximo(int mes) { mesMaximo_ = mes; }

    VistaGrafico* grafico;
    GrupoRadio* rgMes;
    GrupoRadio* rgSitio;
    GrupoRadio* rgTipo;
    QListWidget* cbSeries;
    QCheckBox* cbMaximo;
    GrupoRadio* rgMaximo;

signals:
    // The month changed: the form refills both days.
    void cambioMes();

public slots:
    void cbSeriesClick();
    void rgSitioClick();
    void cbMaximoClick();

private:
    void aplicar();

    SeriesEdificio series_{};
    std::array<bool, 45> visibles_{};
    int mesMaximo_ = -1;
};
