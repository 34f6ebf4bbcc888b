#pragma once

#include <memory>

#include "FormularioQt.h"

class EditarPlanta;
class Planta;

// The floor properties form: name, previous floor, space height and level shown; the
// multiplier edited.
class TforVentanaEditarPlanta : public FormularioQt {
    Q_OBJECT
public:
    TforVentanaEditarPlanta(QWidget* padre, Planta& planta);
    ~TforVentanaEditarPlanta() override;

    void reject() override;

private:
    std::unique_ptr<EditarPlanta> edicion;
};
