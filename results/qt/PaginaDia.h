#pragma once

#include "PaginaCargasDia.h"
#include "SeriesDia.h"

// One design-day page of the space results form (heating or cooling, at variable or
// constant temperature): the shared day controls and the criterion radio.
class PaginaDia : public PaginaCargasDia {
    Q_OBJECT
public:
    // `refrigeracion`: cooling pages have the kind "Total" and the coil criterion "Total
    // Batería".
    PaginaDia(bool refrigeracion, QWidget* padre);

    // The series of the day and the axis of the chart; what is shown follows the controls.
    void ponSeries(const SeriesCargas& series, double minimo, double maximo);
    const VisiblesDia& dameVisibles() const { return visibles_; }
    Criterio criterio() const;

    GrupoRadio* rgCriterio;

private:
    void aplicar() override;

    SeriesCargas series_{};
    VisiblesDia visibles_{};
    double minimo_ = 0, maximo_ = 0;
};
