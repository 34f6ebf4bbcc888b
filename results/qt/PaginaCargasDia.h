#pragma once

#include <QWidget>

#include <vector>

class GrupoRadio;
class QCheckBox;
class QListWidget;
class VistaGrafico;

// What every design-day page of the result forms shares: the hourly chart, the month
// radio, the site and kind radios, the series check list (all ticked) and "Mostrar
// Máximo", laid out with the page's own last radio under them. A page redraws its chart
// in `aplicar` whenever one of these controls changes.
class PaginaCargasDia : public QWidget {
    Q_OBJECT
public:
    int mes() const;
    void ponMes(int mes);
    // The month "Mostrar Máximo" goes to; -1: none.
    void ponMesMaximo(int mes) { mesMaximo_ = mes; }
    int dameMesMaximo() const { return mesMaximo_; }

    VistaGrafico* grafico;
    GrupoRadio* rgMes;
    GrupoRadio* rgSitio;
    GrupoRadio* rgTipo;
    QListWidget* cbSeries;
    QCheckBox* cbMaximo;

signals:
    // The month changed: the form refills the page's days.
    void cambioMes();

public slots:
    void cbSeriesClick();
    void rgSitioClick();
    void cbMaximoClick();

protected:
    PaginaCargasDia(const std::vector<const char*>& tipos, const std::vector<const char*>& filas, int mesMaximo,
                    QWidget* padre);
    // Puts the page's own radio in the last row of the side column.
    void ponUltimaFila(QWidget* control);
    bool filaMarcada(int fila) const;
    virtual void aplicar() = 0;

private:
    int mesMaximo_;
};
