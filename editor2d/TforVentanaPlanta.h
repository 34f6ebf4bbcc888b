#pragma once

#include <memory>

#include "editor2d/FormularioQt.h"
#include "editor2d/nucleo/VistaPlanta.h"

// "Propiedades de la Planta": a new floor's name, previous floor, multiplier, space
// height and level, the floor it repeats and what to take over from the floor below.
class TforVentanaPlanta : public FormularioQt {
    Q_OBJECT
public:
    TforVentanaPlanta(QWidget* padre, Planta& planta, VistaPlanta::Listas listas);
    ~TforVentanaPlanta() override;

    VistaPlanta& dameVista() { return *vistaPlanta; }
    void reject() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    std::unique_ptr<VistaPlanta> vistaPlanta;
};

// The dialog shown modally for a new floor; false when it was cancelled.
bool pedirPropiedadesPlanta(Planta& planta, const VistaPlanta::Listas& listas, QWidget* padre = nullptr);
