#pragma once

#include <QDialog>

#include <array>

#include "usage/VistaCargarHD.h"

class GraficoHorario;
class QListWidget;
class QPushButton;

// The dialog "Cargar Horario Diario": the day schedules of HDiario.bin of one type, the
// one selected drawn as 24 bars. After it closes, a selected name means it was chosen.
class TforVentanaCargarHD : public QDialog {
    Q_OBJECT
public:
    TforVentanaCargarHD(const std::string& tipo, QWidget* padre = nullptr);

    // The chosen name and its 24 values; false when nothing was chosen.
    bool dameElegido(std::string& nombre, std::array<float, 24>& valores) const;

    QListWidget* ListaHD = nullptr;
    GraficoHorario* grafico = nullptr;
    QPushButton* Button1 = nullptr;   // "Aceptar"
    QPushButton* Button2 = nullptr;   // "Cancelar"

protected:
    // Each activation maximises the dialog.
    void changeEvent(QEvent* evento) override;

private:
    void ListaHDClick();

    VistaCargarHD vista_;
};
