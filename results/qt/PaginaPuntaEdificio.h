#pragma once

#include "PaginaCargasDia.h"
#include "SeriesDia.h"

// One design-day page of the building form's peaks (heating or cooling) over the group
// of all spaces: the shared day controls over the series and the group's peak method.
class PaginaPuntaEdificio : public PaginaCargasDia {
    Q_OBJECT
public:
    PaginaPuntaEdificio(QWidget* padre);

    void ponSeries(const SeriesEdificio& series);
    const VisiblesEdificio& dameVisibles() const { return visibles_; }

    GrupoRadio* rgMaximo;

private:
    void aplicar() override;

    SeriesEdificio series_{};
    VisiblesEdificio visibles_{};
};
