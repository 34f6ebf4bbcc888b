#pragma once

#include <QDialog>

class ElementoSombra;
class QLineEdit;
class QPushButton;

// The dialog of a remote obstacle or of a rectangle-form building shade ("Obstáculo
// Remoto - " and its name): name, base corner, height, width, tilt and azimuth. "Aceptar"
// applies the values through the element's own checks; closing otherwise changes nothing.
class TforVentanaSombra : public QDialog {
    Q_OBJECT
public:
    explicit TforVentanaSombra(QWidget* padre = nullptr);

    // Fills the dialog from the element (values "0.00", coloured by their states).
    void mostrar(ElementoSombra& elemento);

    QLineEdit *edNombre, *edX, *edY, *edZ, *edAltura, *edAnchura, *edInclinacion, *edAzimuth;
    QLineEdit *edtReflec, *edtTransmi;
    QPushButton* btAceptar;

public slots:
    void btAceptarClick();

private:
    ElementoSombra* elemento_ = nullptr;
};
