#pragma once

#include "FormularioQt.h"

// The space form: "Propiedades" (kind, condition, multiplier, pillars, measures, sun
// sharing, humidity regime, air changes) and "Iluminación" (lighting) tabs.
class TforVentanaEspacio : public FormularioQt {
    Q_OBJECT
public:
    explicit TforVentanaEspacio(QWidget* padre = nullptr);

private:
    QWidget* crearPropiedades();
    QWidget* crearIluminacion();
    QWidget* crearGrupos();
};
