#pragma once

#include <QDialog>

#include "usage/VistaGuardarHD.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;

// The dialog "Guardar Horario Diario": a name and the day schedules of HDiario.bin by
// type; "Aceptar" saves the 24 values under the name through VistaGuardarHD.
class TforVentanaGuardarHD : public QDialog {
    Q_OBJECT
public:
    TforVentanaGuardarHD(const std::string& tipo, const std::array<float, 24>& valores, const std::string& nombre,
                         QWidget* padre = nullptr);

    QLineEdit* edtNombre = nullptr;
    QTreeWidget* Arbol = nullptr;
    QPushButton* btnAceptar = nullptr;
    QPushButton* Button1 = nullptr;   // "Cancelar"

private:
    VistaGuardarHD vista_;
};
