#pragma once

#include "FormularioQt.h"

// The obstacle form: name, base corner, height, width, tilt and azimuth with their units;
// the reflectivity and transmissivity boxes are there but hidden.
class TforVentanaSombra : public FormularioQt {
    Q_OBJECT
public:
    explicit TforVentanaSombra(QWidget* padre = nullptr);
};
