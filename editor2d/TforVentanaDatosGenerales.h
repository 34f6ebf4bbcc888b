#pragma once

#include "FormularioQt.h"

// The general data form: space height and orientation; name, locality, day and month
// are carried in hidden controls.
class TforVentanaDatosGenerales : public FormularioQt {
    Q_OBJECT
public:
    explicit TforVentanaDatosGenerales(QWidget* padre = nullptr);
};
