#pragma once

#include "FormularioQt.h"

// The opening form "Hueco": properties of the opening, side fins and overhang, louvres.
class TforVentanaVentana : public FormularioQt {
    Q_OBJECT
public:
    explicit TforVentanaVentana(QWidget* padre = nullptr);

private:
    QWidget* crearPropiedades();
    QWidget* crearSalientes();
    QWidget* crearLamas();
};
