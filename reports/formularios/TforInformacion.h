#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class VistaInformacion;

// The information form: a caption line over a read-only list of lines, closed by
// "Aceptar".
class TforInformacion : public QDialog {
    Q_OBJECT
public:
    explicit TforInformacion(VistaInformacion& vista, QWidget* padre = nullptr);

    QLabel* lbInformacion;
    QPlainTextEdit* ListaErrores;
    QPushButton* Aceptar;

private slots:
    void AceptarClick();

private:
    VistaInformacion& vista_;
};
