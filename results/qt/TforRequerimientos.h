#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class VistaRequerimientos;

// The minimum-requirements window "Requerimientos mínimos": the failing elements of the
// engine's log grouped by requirement, or nothing when the log shows none.
class TforRequerimientos : public QDialog {
    Q_OBJECT
public:
    explicit TforRequerimientos(QWidget* padre = nullptr);

    // Reads the log through the view and fills the list.
    void actualizarFormulario(VistaRequerimientos& vista);
    // actualizarFormulario, then the window shown modally.
    void mostrar(VistaRequerimientos& vista);

    QLabel* lbCondensaciones;
    QFrame* bvCondensaciones;
    QPlainTextEdit* mmCondensaciones;
    QPushButton* btnAceptar;

private slots:
    void btnAceptarClick();
};
