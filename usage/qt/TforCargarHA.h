#pragma once

#include <QDialog>

#include "usage/VistaCargarHA.h"

class QListWidget;
class QPushButton;

// The dialog "Cargar Horario Anual": the annual schedules of HAnual.bin of one type;
// "Aceptar" copies the selected one into the project through VistaCargarHA.
class TforCargarHA : public QDialog {
    Q_OBJECT
public:
    TforCargarHA(const std::string& tipo, const std::string& grupo, QWidget* padre = nullptr);

    void actualizarFormulario();
    const std::string& dameNombreElegido() const { return vista_.dameNombreElegido(); }

    QListWidget* ListaHA = nullptr;
    QPushButton* btnAceptar = nullptr;
    QPushButton* btnCancelar = nullptr;

public slots:
    void btnAceptarClick();

private:
    VistaCargarHA vista_;
};
