#pragma once

#include "FormularioQt.h"

// The interior partition form: closure and partition kind.
class TforVentanaParedInterior : public FormularioQt {
    Q_OBJECT
public:
    explicit TforVentanaParedInterior(QWidget* padre = nullptr);
};

// The ground-contact wall form: closure, the picture and the depth (shown only).
class TforVentanaParedContactoTerreno : public FormularioQt {
    Q_OBJECT
public:
    explicit TforVentanaParedContactoTerreno(QWidget* padre = nullptr);
};

// The Trombe wall form: closure, glazing, kind with its picture, air flow.
class TforVentanaParedTrombe : public FormularioQt {
    Q_OBJECT
public:
    explicit TforVentanaParedTrombe(QWidget* padre = nullptr);
};
