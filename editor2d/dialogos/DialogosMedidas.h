#pragma once

#include <QDialog>

#include <optional>
#include <string>

class Planta;
class QLineEdit;

// The small modal dialogs of both editors, each made by its caller for one use with
// references to what it edits. A box that is no number is refilled and the dialog stays
// open, except in "Altura de la Planta", which names the box in a message and keeps it as
// typed.

// "Distancia Real": the real length of a distance measured on a plan; `resultado` gets a
// tenth of it over the measured length. Enter in the box accepts.
class TforVentanaCalibrar : public QDialog {
public:
    TforVentanaCalibrar(QWidget* padre, float medida, float& resultado);
    // False (the box corrected, the dialog open) when the text is no number.
    bool btnAceptarClick();
    QLineEdit* dameEdit() const { return edtDistancia_; }

private:
    float medida_;
    float& resultado_;
    QLineEdit* edtDistancia_;
};

// "Cota": the levels of a line's two ends. A bad box stops the acceptance there; the
// levels before it are already written.
class TforVentanaCota : public QDialog {
public:
    TforVentanaCota(QWidget* padre, float& cota1, float& cota2);
    bool btnAceptarClick();
    QLineEdit* dameEdit(int i) const { return i == 1 ? edtCota1_ : edtCota2_; }

private:
    float &cota1_, &cota2_;
    QLineEdit *edtCota1_, *edtCota2_;
};

// "Nombre": the name of a new element. An empty box does nothing; the project counts as
// changed from the moment the dialog is made. Enter in the box accepts.
class TforVentanaNombre : public QDialog {
public:
    TforVentanaNombre(QWidget* padre, std::string& nombre);
    bool btnAceptarClick();
    QLineEdit* dameEdit() const { return edtNombre_; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    std::string& nombre_;
    QLineEdit* edtNombre_;
};

// "Altura de la Planta": the floor's height and its spaces' height, through the floor's
// own setters. A box that is no number is told to the user and nothing is written.
class TforVentanaAlturaPlanta : public QDialog {
public:
    TforVentanaAlturaPlanta(QWidget* padre, Planta& planta);
    void btnAceptarClick();
    QLineEdit* dameEdit(int i) const { return i == 1 ? edtAPlanta_ : edtAEspacio_; }

private:
    Planta& planta_;
    QLineEdit *edtAPlanta_, *edtAEspacio_;
};

// Places a window in the middle of the screen it is on.
void centrarEnPantalla(QWidget& ventana);

// Entry points: each shows its dialog modally.
// The calibration's result for a measured length; none when closed without "Aceptar".
std::optional<float> pedirCalibracion(float medida, QWidget* padre = nullptr);
// True when accepted; both levels written then (the first may be written either way).
bool pedirCotas(float& cota1, float& cota2, QWidget* padre = nullptr);
// True when a name was accepted into `nombre`; opening it marks the project changed.
bool pedirNombre(std::string& nombre, QWidget* padre = nullptr);
void pedirAlturasPlanta(Planta& planta, QWidget* padre = nullptr);
